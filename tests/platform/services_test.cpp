/*
 * Tries the unpacking of archives, sound, physics and the opening of web addresses against real
 * files in the test's own folders and a clock that moves when a test calls step(). The Zip tests
 * write an archive to the caches, unpack it into the documents and compare the result and the
 * folder's listing with what was there before. Tables of cases share one set of folders, so each
 * case must leave them as the next one needs them. The other tests start something, step a number
 * of frames and look at the state then, at about 60 steps to a second.
 */
#include "platform/audio.hpp"
#include "platform/device.hpp"
#include "platform/physics.hpp"
#include "platform/zip.hpp"
#include "tests/platform/display_fixture.hpp"
#include "tests/support/zip_archive.hpp"

namespace torva {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Zip : public DisplayFixture {
protected:
    // The unpacker reports through a callback, which writes to a local of this method, so it has
    // to end within the two steps. If it doesn't, value() throws and the test fails.
    zip::Result outcomeOf(const std::string& archive, zip::Limits limits = {}) {
        EXPECT_TRUE(files::write("pack.zip", Folder::Caches, archive));
        std::optional<zip::Result> result;
        zip::extract(
            Owner::application(), "pack.zip", Folder::Caches, Folder::Documents,
            [&](zip::Result ended) { result = ended; }, std::move(limits));
        step(2);
        return result.value();
    }

    // Failed and NoRoom both come out as false; a test that must tell them apart uses outcomeOf().
    bool extract(const std::string& archive, zip::Limits limits = {}) {
        return outcomeOf(archive, std::move(limits)) == zip::Result::Unpacked;
    }

    /// Empties the documents folder, for the next case of a table.
    static void clearDocuments() {
        for (const std::string& name : files::list("", Folder::Documents))
            files::remove(name, Folder::Documents);
    }

    /// What the documents folder holds, at every depth: its files, and its folders with a slash after them.
    [[nodiscard]] std::vector<std::string> written() const {
        std::vector<std::string> names;
        // Errors go into a code instead of being thrown, so a folder that doesn't exist counts as
        // empty. A link to a folder is listed with a slash, but what lies behind it is not, as the
        // iterator doesn't follow links.
        const std::filesystem::path documents = files::pathOf("", Folder::Documents).value();
        std::error_code error;
        for (std::filesystem::recursive_directory_iterator entry(documents, error), end; !error && entry != end;
             entry.increment(error))
            names.push_back(entry->path().lexically_relative(documents).string() + (entry->is_directory() ? "/" : ""));
        // A directory is walked in no fixed order, and the tests compare whole lists.
        std::ranges::sort(names);
        return names;
    }
};

TEST_F(Zip, KeepsThePathsInsideTheArchive) {
    EXPECT_TRUE(extract(zipArchive({{"image/a.txt", "first"}, {"b.txt", "second"}})));
    EXPECT_EQ(files::read("image/a.txt", Folder::Documents), "first");
    EXPECT_EQ(files::read("b.txt", Folder::Documents), "second");
}

TEST_F(Zip, AnEntryThatLeavesTheFolderFailsTheWholeArchive) {
    const std::filesystem::path outside = folder.path() / "escaped";
    // One name climbs out directly, one goes into a folder first and then climbs further than it
    // went in, and one is absolute. The harmless entry stands first, so an unpacker that dropped
    // nothing but the bad entry would leave it behind.
    for (const std::string& name : {std::string("../escaped"), std::string("a/../../escaped"), outside.string()}) {
        EXPECT_FALSE(extract(zipArchive({{"harmless", "x"}, {name, "x"}}))) << name;
        EXPECT_FALSE(std::filesystem::exists(outside)) << name;
        EXPECT_FALSE(files::exists("harmless", Folder::Documents)) << name;
    }
}

/// A damaged entry after sound ones leaves the files that they were to replace as they were.
TEST_F(Zip, ADamagedArchiveFailsAndKeepsNothingOfItself) {
    ASSERT_TRUE(files::write("kept.txt", Folder::Documents, "before"));
    std::string archive = zipArchive({{"kept.txt", "after"}, {"new/b.txt", "sound"}, {"a.txt", "content"}});
    // The cut archive is tried first, while its bytes are still whole otherwise.
    EXPECT_FALSE(extract(archive.substr(0, archive.size() / 2)));
    // The test archive holds its content as plain bytes, so the text can be found and changed in
    // place. Its checksum then no longer fits, while the two entries ahead of it stay sound.
    archive[archive.find("content")] = 'C';
    EXPECT_FALSE(extract(archive));
    EXPECT_EQ(files::read("kept.txt", Folder::Documents), "before");
    EXPECT_THAT(written(), ElementsAre("kept.txt"));
}

/// An entry that meets a file where it needs a folder, or a folder where it is a file, fails the archive after others
/// have taken their places: they give them back, and the folders that they made go.
TEST_F(Zip, AnArchiveThatFailsAsItPlacesItsEntriesLeavesNothingOfItself) {
    ASSERT_TRUE(files::write("image/old.png", Folder::Documents, "old"));
    ASSERT_TRUE(files::write("kept.txt", Folder::Documents, "before"));
    const std::vector<std::string> before = written();
    // In turn: a file where a folder is, a path through a file, a folder where a file is, and a
    // folder where an earlier entry of the same archive has put a file. The blocked entry stands
    // last, after new files, replaced files and a chain of new folders that all have to be undone.
    for (const char* blocked : {"image", "kept.txt/inner.txt", "kept.txt/", "new.txt/"}) {
        SCOPED_TRACE(blocked);
        EXPECT_FALSE(extract(zipArchive({{"deep/a/b/c/d/x.txt", "x"},
                                         {"kept.txt", "after"},
                                         {"new.txt", "new"},
                                         {"image/old.png", "new"},
                                         {blocked, ""}})));
        EXPECT_EQ(written(), before);
        EXPECT_EQ(files::read("kept.txt", Folder::Documents), "before");
        EXPECT_EQ(files::read("image/old.png", Folder::Documents), "old");
    }
    EXPECT_THAT(files::list("", Folder::Temporary), IsEmpty()) << "the unpacker keeps nothing of its own";
}

/// Entries are written under names of the unpacker's own making, which no entry's name can take.
TEST_F(Zip, AnEntryNamedLikeTheUnpackersOwnFilesIsAFileLikeAnyOther) {
    EXPECT_TRUE(extract(zipArchive({{"c.txt.1.unpacking", "first"},
                                    {"c.txt", "second"},
                                    {"c.txt.2.kept", "third"},
                                    {"d.txt", "fourth"},
                                    {"d.txt", "fifth"}})));
    EXPECT_EQ(files::read("c.txt.1.unpacking", Folder::Documents), "first");
    EXPECT_EQ(files::read("c.txt", Folder::Documents), "second");
    EXPECT_EQ(files::read("c.txt.2.kept", Folder::Documents), "third");
    EXPECT_EQ(files::read("d.txt", Folder::Documents), "fifth") << "the last of one name stands";
    // Five entries make four files, as the second "d.txt" takes the place of the first.
    EXPECT_THAT(written(), ElementsAre("c.txt", "c.txt.1.unpacking", "c.txt.2.kept", "d.txt"));
}

/// Some 4 MB of zeros deflated into 27 KB, against what the archive may unpack to and what the disk has free: the file
/// and the folder that it lies in.
TEST_F(Zip, AnArchivePastItsBoundOrTheFreeSpaceFailsBeforeWritingAnything) {
    // The 4 MiB of the file, which fill 1024 blocks exactly, and one block of 4096 bytes for its
    // folder.
    constexpr std::uint64_t unpacked = (4U << 20U) + 4096;
    const std::string archive = zipOfZeros("image/zeros.bin", 4U << 20U);
    struct Case {
        std::uint64_t mostBytes;
        std::optional<std::uintmax_t> freeBytes;
        zip::Result result;
    };
    // Past its bound on a small disk it is no honest archive, whatever room it lacks.
    for (const Case& test :
         {Case{unpacked - 1, std::nullopt, zip::Result::Failed}, Case{unpacked - 1, unpacked - 2, zip::Result::Failed},
          Case{unpacked * 10, unpacked - 1, zip::Result::NoRoom}, Case{unpacked, unpacked, zip::Result::Unpacked}}) {
        SCOPED_TRACE(fmt::format("at most {}, {} free", test.mostBytes, test.freeBytes.value_or(0)));
        files::pretendFreeBytes(test.freeBytes);
        EXPECT_EQ(outcomeOf(archive, {.mostBytes = test.mostBytes}), test.result);
        const std::vector<std::string> expected = test.result == zip::Result::Unpacked
                                                      ? std::vector<std::string>{"image/", "image/zeros.bin"}
                                                      : std::vector<std::string>{};
        EXPECT_EQ(written(), expected);
    }
}

// Makes entries that differ in their number alone: the pattern "d{}/f" gives "d0/f", "d1/f" and so
// on.
std::vector<std::pair<std::string, std::string>> entriesNamed(int count, const std::string& pattern,
                                                              const std::string& content = "") {
    std::vector<std::pair<std::string, std::string>> entries;
    for (int i = 0; i < count; ++i)
        entries.emplace_back(fmt::vformat(pattern, fmt::make_format_args(i)), content);
    return entries;
}

// The path of so many nested folders, with a slash at the end: a depth of 2 gives "d/d/".
std::string folderPath(int depth) {
    std::string path;
    for (int i = 0; i < depth; ++i)
        path += "d/";
    return path;
}

/// Each file takes whole blocks of 4 KiB, each folder one, however few bytes they hold; and an archive holds so many
/// entries and folders so deep at most.
TEST_F(Zip, AnArchiveOfManySmallEntriesOrDeepFoldersFailsBeforeWritingAnything) {
    constexpr std::uint64_t block = 4096;
    struct Case {
        std::string label;
        std::vector<std::pair<std::string, std::string>> entries;
        zip::Limits limits;
        bool unpacks;
    };
    // Most limits are tried at the exact need and one below it. A block and a byte take two
    // blocks, an empty file still takes one, 100 files in folders of their own take 200, and 100
    // files in one shared folder take 101. Depth counts the folders and not the file, so "a/b/f"
    // has a depth of 2. The last three cases use the default limits.
    const std::vector<Case> cases{
        {"300 files of a byte", entriesNamed(300, "f{}", "x"), {.mostBytes = 300 * block}, true},
        {"past their blocks", entriesNamed(300, "f{}", "x"), {.mostBytes = 300 * block - 1}, false},
        {"empty files", entriesNamed(300, "f{}"), {.mostBytes = 300 * block - 1}, false},
        {"a block and a byte", {{"f", std::string(block + 1, 'x')}}, {.mostBytes = 2 * block}, true},
        {"past two blocks", {{"f", std::string(block + 1, 'x')}}, {.mostBytes = 2 * block - 1}, false},
        {"folder entries", entriesNamed(100, "d{}/"), {.mostBytes = 100 * block - 1}, false},
        {"the folders above", entriesNamed(100, "d{}/f"), {.mostBytes = 200 * block - 1}, false},
        {"one folder shared", entriesNamed(100, "d/f{}"), {.mostBytes = 101 * block}, true},
        {"at most entries", entriesNamed(3, "f{}"), {.mostEntries = 3}, true},
        {"past most entries", entriesNamed(4, "f{}"), {.mostEntries = 3}, false},
        {"at most depth", {{"a/b/f", ""}, {"a/b/", ""}}, {.mostDepth = 2}, true},
        {"a file past it", {{"a/b/c/f", ""}}, {.mostDepth = 2}, false},
        {"a folder past it", {{"a/b/c/", ""}}, {.mostDepth = 2}, false},
        {"the game's limit of entries", entriesNamed(10'001, "f{}"), {}, false},
        {"the game's limit of depth", {{folderPath(17), ""}}, {}, false},
        {"at the game's limits", {{folderPath(16) + "f", ""}}, {}, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.label);
        EXPECT_EQ(extract(zipArchive(test.entries), test.limits), test.unpacks);
        // An archive that is refused must leave nothing, not even the entries that would still
        // have fitted.
        EXPECT_EQ(written().empty(), !test.unpacks);
        clearDocuments();
    }
}

/// A link planted among the files, pointing outside. Where a folder of the archive would stand it fails the archive,
/// which leaves everything as it was, the link too; where a file would stand it is replaced as a file is. Nothing is
/// written or replaced where it points.
TEST_F(Zip, NothingIsWrittenThroughALinkPlantedAmongTheFiles) {
    namespace fs = std::filesystem;
    const fs::path documents = files::pathOf("", Folder::Documents).value();
    const fs::path outside = folder.path() / "outside";
    struct Case {
        std::string label;
        // Where the link stands, within the documents.
        std::string link;
        // What it points at, within the folder outside.
        std::string pointsAt;
        std::vector<std::pair<std::string, std::string>> entries;
        bool unpacks;
    };
    const std::vector<Case> cases{
        {"a folder's place", "image", "", {{"image/new.txt", "new"}, {"image/old.txt", "replaced"}}, false},
        {"a folder's place below", "image/deep", "", {{"image/deep/new.txt", "new"}}, false},
        {"a folder entry's place", "image", "", {{"image/", ""}}, false},
        {"a file's place", "old.txt", "old.txt", {{"old.txt", "replaced"}}, true},
        {"a file's place, pointing at nothing", "gone.txt", "gone.txt", {{"gone.txt", "new"}}, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.label);
        // The folder outside is built anew for each case, with the one file that must come through
        // unchanged.
        fs::create_directories(outside);
        ASSERT_TRUE(disk::replace(outside / "old.txt", "outside"));
        ASSERT_TRUE(files::write("kept.txt", Folder::Documents, "before"));
        // The folder above the link has to exist before the link can be made, as for "image/deep".
        fs::create_directories((documents / test.link).parent_path());
        fs::create_symlink(outside / test.pointsAt, documents / test.link);
        const std::vector<std::string> before = written();

        // These two stand ahead of the case's own entries, so a failing archive has a replaced
        // file and a new folder to take back.
        std::vector<std::pair<std::string, std::string>> entries{{"kept.txt", "after"}, {"made/a.txt", "a"}};
        entries.insert(entries.end(), test.entries.begin(), test.entries.end());
        EXPECT_EQ(extract(zipArchive(entries)), test.unpacks);
        // A refused archive leaves the link; one that unpacks has put a plain file in its place,
        // which is then read by the same name.
        EXPECT_EQ(fs::is_symlink(documents / test.link), !test.unpacks);
        if (test.unpacks) {
            EXPECT_EQ(files::read(test.link, Folder::Documents), test.entries.back().second);
        } else {
            EXPECT_EQ(written(), before);
            EXPECT_EQ(files::read("kept.txt", Folder::Documents), "before");
        }
        std::vector<std::string> outsideNow;
        for (const fs::directory_entry& entry : fs::directory_iterator(outside))
            outsideNow.push_back(entry.path().filename());
        // Both the list and the content matter: a file written through the link that points at
        // nothing would turn up here as a second name.
        EXPECT_THAT(outsideNow, ElementsAre("old.txt"));
        EXPECT_EQ(disk::read(outside / "old.txt"), "outside");

        fs::remove_all(outside);
        clearDocuments();
    }
}

/// A link where the unpacker's own folder, or the temporary folder that holds it, would stand, or among what a killed
/// unpack left, goes as the game starts or an unpack begins; what it points at stays whole.
TEST_F(Zip, ClearingRemovesALinkAndNeverWhatItPointsAt) {
    namespace fs = std::filesystem;
    const fs::path temporary = files::pathOf("", Folder::Temporary).value();
    const fs::path elsewhere = folder.path() / "elsewhere";
    struct Case {
        std::string label;
        fs::path link;
        bool byAnUnpack;
    };
    const std::vector<Case> cases{
        {"the temporary folder, at the start", temporary, false},
        {"the temporary folder, as an unpack begins", temporary, true},
        {"the unpacker's folder, at the start", temporary / zip::workFolder, false},
        {"the unpacker's folder, as an unpack begins", temporary / zip::workFolder, true},
        {"a file of the unpacker's, at the start", temporary / zip::workFolder / "0", false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.label);
        // The folder that the link points at has a work folder and files of its own. Whichever
        // place the link takes, a clearing that went through it would find something there to
        // delete.
        fs::create_directories(elsewhere / zip::workFolder);
        ASSERT_TRUE(disk::replace(elsewhere / zip::workFolder / "a.txt", "a"));
        ASSERT_TRUE(disk::replace(elsewhere / "b.txt", "b"));
        // What the case before left goes first, as a link can't be made where something stands.
        // remove_all takes a link away without following it.
        fs::remove_all(temporary);
        fs::create_directories(test.link.parent_path());
        fs::create_symlink(elsewhere, test.link);

        if (test.byAnUnpack)
            extract(zipArchive({{"a.txt", "x"}}));
        else
            zip::clearUnfinished();
        EXPECT_EQ(disk::read(elsewhere / zip::workFolder / "a.txt"), "a");
        EXPECT_EQ(disk::read(elsewhere / "b.txt"), "b");
        if (!test.byAnUnpack) {
            EXPECT_FALSE(fs::is_symlink(test.link));
        }

        fs::remove_all(elsewhere);
        fs::remove_all(temporary);
        clearDocuments();
    }
}

class Audio : public DisplayFixture {
protected:
    /// Half a second of silence at 8,000 samples a second.
    static audio::Sound halfSecond() {
        using namespace std::string_literals;
        // The suffix makes a string of the literal's full length. Without it the text would end at
        // the first zero byte, early in the header.
        const std::string header = "RIFF\xc4\x0f\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0"
                                   "data\xa0\x0f\0\0"s;
        // One byte to a sample: 4,000 of them at 8,000 a second last half a second.
        files::write("half.wav", Folder::Documents, header + std::string(4000, '\x80'));
        return audio::loadSound("half.wav", Folder::Documents);
    }

    // Gives the options an onEnd that notes whether the sound was completed, in place of one they
    // may already have. It writes to the fixture, so the sound must end or be dropped before the
    // fixture goes.
    audio::PlayOptions noting(audio::PlayOptions options = {}) {
        options.onEnd = [this](bool completed) { ends.push_back(completed); };
        return options;
    }

    // One entry for each noted sound that has ended, in the order of their ends: true if it played
    // through, false if it was cut short.
    std::vector<bool> ends;
};

TEST_F(Audio, ASoundHoldsItsChannelForAllItsLoops) {
    // One loop means that the sound is heard twice, one second in all, or 60 steps. After 55 it
    // still holds the channel, and after 65 it has let go of it.
    const int channel = audio::play(halfSecond(), noting({.loops = 1}));
    step(55);
    EXPECT_TRUE(audio::isPlaying(channel));
    EXPECT_NE(audio::findFreeChannel(), channel);
    step(10);
    EXPECT_FALSE(audio::isPlaying(channel));
    EXPECT_THAT(ends, ElementsAre(true));
}

TEST_F(Audio, StoppedAndFadedSoundsEndIncomplete) {
    audio::stop(audio::play(halfSecond(), noting()));
    // With -1 the sound repeats without end, so it is the fade that ends it. Half of the 1000 ms
    // is over after 30 steps, hence the volume of 0.5, and after 65 the fade is past its end.
    const int fading = audio::play(halfSecond(), noting({.loops = -1, .volume = 1}));
    audio::fadeOut(fading, 1000);
    step(30);
    EXPECT_NEAR(audio::volume(fading), 0.5, 0.05);
    step(35);
    EXPECT_THAT(ends, ElementsAre(false, false));
}

TEST_F(Audio, ReservedChannelsAreNeverHandedOut) {
    // One channel is left, the last one. Channels count from 1, so its number equals the total,
    // and 0 tells that no channel was free.
    audio::reserveChannels(audio::totalChannels - 1);
    EXPECT_EQ(audio::play(halfSecond()), audio::totalChannels);
    EXPECT_EQ(audio::play(halfSecond()), 0);
}

using CorruptFiles = DisplayFixture;

TEST_F(CorruptFiles, LoadAsNothing) {
    const std::string whole = png(8, 8, [](int, int) { return white; });
    EXPECT_FALSE(picture("cut.png", whole.substr(0, whole.size() / 2)));
    EXPECT_FALSE(picture("empty.png", ""));

    files::write("noise.mp3", Folder::Documents, "ID3\3" + std::string(2000, '\x7f'));
    EXPECT_FALSE(audio::loadSound("noise.mp3", Folder::Documents));
    // The stream is handed to play() without a check of its own, and 0, the answer for a sound
    // that doesn't play, covers the damaged file.
    EXPECT_EQ(audio::play(audio::loadStream("noise.mp3", Folder::Documents)), 0);
}

using Physics = DisplayFixture;

TEST_F(Physics, ABodyFallsAndComesToRestOnTheGround) {
    const Node ground = newRect(stage(), 200, 10).at(100, 200);
    const Node crate = newRect(stage(), 20, 20).at(100, 100);
    physics::addBody(ground, {.type = physics::BodyType::Static, .boxes = {{.size = {200, 10}}}});
    physics::addBody(crate, {.boxes = {{.size = {20, 20}}}});
    step(180);
    // The ground's top is at 200 - 5 = 195, and the crate's middle rests half its height above it,
    // at 185.
    EXPECT_NEAR(crate.y(), 185, 1);

    // y grows downwards, so a negative speed throws the crate up. In 10 steps it would rise some
    // 33 units without gravity; 15 are asked for.
    physics::setVelocity(crate, {0, -200});
    step(10);
    EXPECT_LT(crate.y(), 170);
}

TEST_F(Physics, AContactMayRemoveBothBodies) {
    const Node basket = newGroup(stage()).at(100, 150);
    const Node coin = newGroup(stage()).at(100, 100);
    physics::addBody(coin, {.boxes = {{.size = {10, 10}}}});
    physics::addBody(basket, {.type = physics::BodyType::Static,
                              .boxes = {{.size = {40, 10}, .sensor = true}},
                              .onContact = [basket](Node other) {
                                  other.remove();
                                  basket.remove();
                              }});
    step(90);
    EXPECT_FALSE(coin.alive());
    EXPECT_FALSE(basket.alive());
}

using Device = DisplayFixture;

TEST_F(Device, OpensWebAddressesOnly) {
    // Files, scripts, something that looks like an option, and nothing at all must be dropped. The
    // web address has a semicolon in it and must come through whole.
    for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "-x", "", "https://torva.example/a;b"})
        device::openUrl(address);
    EXPECT_THAT(device::takeOpenedUrls(), ElementsAre("https://torva.example/a;b"));
}

} // namespace
} // namespace torva
