#include "base/disk.hpp"
#include "core/download_ledger.hpp"
#include "core/request_layer.hpp"
#include "core/saved_files.hpp"
#include "core/settings.hpp"
#include "localserver/frame/answer.hpp"
#include "localserver/frame/http_endpoint.hpp"
#include "localserver/frame/registry.hpp"
#include "platform/disk_writes.hpp"
#include "platform/zip.hpp"
#include "scenes/common/download/catch_game.hpp"
#include "scenes/common/download/downloader.hpp"
#include "tests/support/game.hpp"
#include "tests/support/zip_archive.hpp"

#include <mutex>

namespace torva {
namespace {

using namespace testing;

/// A file server of the test's own making, which the local server lists.
class Download : public Test {
protected:
    void SetUp() override { ASSERT_TRUE(endpoint_.start(0)); }

    void offer(const std::string& name, server::HttpReply reply, double listedSize = 1e6) {
        const std::lock_guard lock(mutex_);
        offered_[name] = std::move(reply);
        sizes_[name] = listedSize;
    }

    std::vector<std::string> takeFetched() {
        const std::lock_guard lock(mutex_);
        return std::exchange(fetched_, {});
    }

    /// Starts a run and says yes to its download.
    void agree() {
        APPMASTERS().set("resourceURL", endpoint_.packsUrl());
        networkFileDL(game.root(), DownloadKind::All, [this] { ++completions; });
        game.settle();
        game.tap("はい");
    }

    /// Runs up to the frame on which the first transfers have begun.
    void begin() {
        agree();
        ASSERT_TRUE(game.until([this] { return game.shows("%"); }));
    }

    static bool arrived(std::string_view name) { return files::exists(name, Folder::Documents); }

private:
    server::HttpReply serve(std::string_view name) {
        const std::lock_guard lock(mutex_);
        return offered_[fetched_.emplace_back(name)];
    }

    server::Answer list() {
        const std::lock_guard lock(mutex_);
        Record entries = Record::list();
        for (const auto& [name, reply] : offered_)
            entries.push(Record::map(
                {{"id", 9000 + entries.size()}, {"name", name}, {"modified", 5}, {"type", 1}, {"size", sizes_[name]}}));
        return {{"newFiles", entries}};
    }

    std::mutex mutex_;
    std::map<std::string, server::HttpReply> offered_;
    std::map<std::string, double> sizes_;
    std::vector<std::string> fetched_;
    server::HttpEndpoint endpoint_{{.download = [this](std::string_view name) { return serve(name); }}};

protected:
    Game game{{.handlers = [this](server::Registry& registry) {
        registry.handle(101, [this](server::Call&) { return list(); }, {.key = "conditions"});
    }}};
    int completions = 0;
};

TEST_F(Download, AsksAboutTheGroupsOfItsKind) {
    (void)game.requests();
    networkFileDL(game.root(), DownloadKind::All);
    game.settle();
    networkFileDL(game.root(), DownloadKind::Tutorial);
    game.settle();
    networkFileDL(game.root(), std::vector{5, 7});
    game.settle();
    networkFileDL(game.root(), DownloadKind::Sound, [this] { ++completions; });
    game.wait(1500);

    const auto stamp = [](int group) { return loadSavedText(fmt::format("loadfilesTime{}", group)); };
    std::vector<std::string> asked;
    std::ranges::copy_if(game.requests(), std::back_inserter(asked),
                         [](const std::string& request) { return request.starts_with("reqcode@101&"); });
    EXPECT_THAT(asked, ElementsAre(fmt::format("reqcode@101&conditions@1={},2={},9={},", stamp(1), stamp(2), stamp(9)),
                                   "reqcode@101&conditions@9=" + stamp(9), "reqcode@101&conditions@5=0,7=0,",
                                   "reqcode@101&conditions@"));
    EXPECT_EQ(completions, 1);
}

TEST_F(Download, GoesTwentyAtATimeAndAfterAKillFetchesOnlyTheRest) {
    for (int i = 0; i < 40; ++i)
        offer(fmt::format("loose{}.txt", i), {.body = "text"});
    for (int i = 0; i < 5; ++i)
        offer(fmt::format("pack{}.zip", i), {.body = zipArchive({{fmt::format("packed/{}.txt", i), "text"}})});

    // Noted in the journal as they come, and in the ledger's file from the next start.
    const auto recorded = [] {
        return loadSavedRecord("loadfilesCheck1").size() +
               static_cast<int>(std::ranges::count(loadSavedText("loadfilesJournal"), '\n'));
    };
    const int before = recorded();
    begin();
    ASSERT_TRUE(game.until([&] { return recorded() > before; }));
    EXPECT_EQ(recorded() - before, 20);

    game.restart();
    takeFetched();
    begin();
    ASSERT_TRUE(game.until([this] { return completions > 0; }));
    EXPECT_THAT(takeFetched(), SizeIs(25));
    EXPECT_TRUE(arrived("loose0.txt") && arrived("loose39.txt") && arrived("packed/4.txt"));
    EXPECT_FALSE(arrived("pack4.zip"));
    EXPECT_THAT(game.missing(), IsEmpty());
}

TEST_F(Download, AnErrorPageIsTriedTenTimesAndNeverKept) {
    offer("a.png", {.status = 404, .body = "<html>"});
    begin();
    game.settle();
    EXPECT_THAT(takeFetched(), SizeIs(10));
    EXPECT_FALSE(arrived("a.png"));
    game.press("ＯＫ");
    EXPECT_FALSE(game.shows("%"));
    EXPECT_EQ(completions, 0);
}

TEST_F(Download, ACutOffTransferIsTriedTenTimesAndLeavesNoFile) {
    offer("cut/a.png", {.dropsConnection = true});
    begin();
    game.settle();
    EXPECT_THAT(takeFetched(), SizeIs(10));
    EXPECT_THAT(files::list("cut", Folder::Documents), IsEmpty());
    EXPECT_TRUE(game.shows("ＯＫ"));
}

TEST_F(Download, ANameThatLeavesTheFolderFailsTheRun) {
    offer("../caches/planted", {.body = "text"});
    begin();
    game.settle();
    EXPECT_TRUE(game.shows("ＯＫ"));
    EXPECT_FALSE(files::exists("planted", Folder::Caches));
}

/// A link planted in the documents folder where a folder of the list would stand, pointing at another of the game's
/// folders: nothing is written through it.
TEST_F(Download, AFileBehindAPlantedLinkFailsTheRun) {
    const std::filesystem::path documents = files::pathOf("", Folder::Documents).value();
    const std::filesystem::path caches = files::pathOf("", Folder::Caches).value();
    std::filesystem::create_directories(documents);
    std::filesystem::create_directories(caches);
    std::filesystem::create_symlink(caches, documents / "planted");
    offer("planted/file", {.body = "text"});
    begin();
    game.settle();
    EXPECT_TRUE(game.shows("ＯＫ"));
    EXPECT_FALSE(files::exists("file", Folder::Caches));
}

/// Whatever their form: the earlier local database and its journal have a dot in their names.
constexpr const char* savedNames[] = {"uid_1", "localdb.sqlite", "localdb.sqlite-journal"};

TEST_F(Download, NoListedFileTakesTheNameOfASavedOne) {
    for (const char* name : savedNames) {
        dataSaveSys(name, "7");
        offer(name, {.body = "999"});
    }
    begin();
    game.settle();
    EXPECT_TRUE(game.shows("ＯＫ"));
    for (const char* name : savedNames)
        EXPECT_EQ(loadSavedText(name), "7") << name;
}

TEST_F(Download, NoPackEntryTakesTheNameOfASavedFile) {
    for (const char* name : savedNames) {
        SCOPED_TRACE(name);
        game.restart();
        const std::string kept = loadSavedText(name);
        dataSaveSys(name, "device");
        offer("pack.zip", {.body = zipArchive({{"image/first.txt", "text"}, {name, "stolen"}})});
        begin();
        ASSERT_TRUE(game.until([this] { return game.shows("インストールエラー"); }));
        EXPECT_EQ(loadSavedText(name), "device");
        EXPECT_FALSE(arrived("image/first.txt"));
        dataSaveSys(name, kept);
    }
}

/// A file that grows past its listed size is stopped there, fails as a cut transfer does and leaves nothing; one of
/// its listed size arrives.
TEST_F(Download, AFileThatPassesItsListedSizeIsStoppedAndNeverKept) {
    const std::string body(std::size_t{4} << 20U, 'x');
    offer("big.png", {.body = body}, static_cast<double>(body.size()));
    begin();
    game.settle();
    ASSERT_TRUE(arrived("big.png"));

    game.restart();
    DownloadLedger::reset();
    offer("big.png", {.body = body + "x"}, 7);
    begin();
    game.settle();
    EXPECT_THAT(takeFetched(), Contains("big.png"));
    EXPECT_TRUE(game.shows("ＯＫ"));
    EXPECT_EQ(files::read("big.png", Folder::Documents).value_or("").size(), body.size())
        << "the file that was there stays";
    EXPECT_THAT(files::list("", Folder::Documents), Not(Contains(HasSubstr(".part"))));
}

/// A pack listed at its own 27 KB that would unpack to 4 MB of zeros.
TEST_F(Download, APackThatUnpacksFarPastItsSizeIsAnInstallationErrorAndKeepsNothing) {
    const std::string bomb = zipOfZeros("image/zeros.bin", std::size_t{4} << 20U);
    offer("bomb.zip", {.body = bomb}, static_cast<double>(bomb.size()));
    offer("honest.zip", {.body = zipArchive({{"image/honest.txt", "text"}})});
    begin();
    ASSERT_TRUE(game.until([this] { return game.shows("インストールエラー"); }));
    EXPECT_TRUE(game.until([this] { return completions > 0; }));
    EXPECT_FALSE(arrived("image/zeros.bin"));
    EXPECT_FALSE(arrived("bomb.zip"));
    EXPECT_TRUE(arrived("image/honest.txt"));
    EXPECT_THAT(files::list("", Folder::Temporary), IsEmpty()) << "the unpacker keeps nothing of its own";
}

/// Room for the files as they come is not enough: the packs among them must fit as they unpack.
TEST_F(Download, ARunThatWouldNotFitOnTheDiskFetchesNothing) {
    const std::string pack = zipArchive({{"image/packed.txt", "text"}});
    offer("pack.zip", {.body = pack}, static_cast<double>(pack.size()));
    offer("loose.txt", {.body = "text"}, 4);
    files::pretendFreeBytes(pack.size() + 4);
    agree();
    game.settle();
    EXPECT_THAT(takeFetched(), IsEmpty());
    game.press("戻る");
    EXPECT_FALSE(arrived("loose.txt") || arrived("image/packed.txt"));
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(game.scene(), "mode_title");
}

/// A full disk is no network fault: the refusal tells what the run needs, rounded up, and what is free, rounded down,
/// in the player's language, and the retry measures again, refusing again until the room is there.
TEST_F(Download, ADiskWithoutRoomSaysSoAndIsTriedAgain) {
    struct Case {
        const char* language;
        const char* message;
        const char* retry;
    };
    const Case cases[] = {
        {"jp", "端末の空き容量が足りません。\nダウンロードには約86MBの空きが必要です。\n現在の空き容量：約42MB",
         "リトライ"},
        {"tw", "裝置的可用空間不足。\n下載需要約86MB的可用空間。\n目前可用空間：約42MB", "重試"},
    };
    offer("big.png", {.body = "picture"}, 85'300'000);
    for (const auto& [language, message, retry] : cases) {
        SCOPED_TRACE(language);
        setting().language = language;
        DownloadLedger::reset();
        files::pretendFreeBytes(42'700'000);
        const int before = completions;
        agree();
        game.settle();
        EXPECT_THAT(game.texts(), Contains(message));
        EXPECT_FALSE(game.shows("t2022") || game.shows(getServerErrorMessage()));
        game.press(retry);
        EXPECT_THAT(game.texts(), Contains(message)) << "still no room";
        EXPECT_THAT(takeFetched(), IsEmpty());

        files::pretendFreeBytes(86'000'000);
        game.tap(retry);
        ASSERT_TRUE(game.until([&] { return completions > before; }));
        EXPECT_THAT(takeFetched(), ElementsAre("big.png"));
    }
}

/// A disk that fills part of the way, as when another program takes the rest of it: the room question of the first
/// download, in the player's language, with the figures as they are then.
struct FillingCase {
    const char* language;
    /// ENOSPC for a full disk, EDQUOT for the player's share of it used up.
    int error;
    /// What the game may write beyond the row's starting point before the disk is full.
    std::uintmax_t after;
    std::uintmax_t freeThen;
    const char* message;
    const char* retry;
};

/// The disk fills a megabyte into a pack, after a loose file has arrived. The question tells what the rest needs (the
/// pack as listed and what it may unpack to) and what is free then; the pack is not tried again meanwhile and
/// nothing of it is kept, and the retry, once there is room, fetches only the pack.
TEST_F(Download, ADiskThatFillsAsAPackArrivesAsksForRoomAndTheRetryFetchesTheRest) {
    const FillingCase cases[] = {
        {"jp", ENOSPC, 1'000'000, 42'700'000,
         "端末の空き容量が足りません。\nダウンロードには約182MBの空きが必要です。\n現在の空き容量：約42MB", "リトライ"},
        {"tw", EDQUOT, 1'000'000, 900'000, "裝置的可用空間不足。\n下載需要約182MB的可用空間。\n目前可用空間：約0MB",
         "重試"},
    };
    const std::string pack = zipArchive({{"image/big.bin", std::string(3'000'000, 'p')}});
    offer("loose.txt", {.body = "text"}, 4);
    offer("big.zip", {.body = pack}, 60'000'000);
    for (const FillingCase& row : cases) {
        SCOPED_TRACE(row.language);
        setting().language = row.language;
        DownloadLedger::reset();
        files::remove("loose.txt", Folder::Documents);
        files::remove("image/big.bin", Folder::Documents);
        files::pretendFreeBytes(500'000'000);
        files::pretendDiskFills({.after = row.after, .freeThen = row.freeThen, .error = row.error});
        const int before = completions;
        agree();
        game.settle();
        EXPECT_THAT(game.texts(), Contains(row.message));
        EXPECT_FALSE(game.shows("t2022") || game.shows(getServerErrorMessage()));
        EXPECT_THAT(takeFetched(), UnorderedElementsAre("loose.txt", "big.zip"));
        EXPECT_TRUE(arrived("loose.txt"));
        EXPECT_FALSE(arrived("big.zip") || arrived("image/big.bin"));
        EXPECT_THAT(files::list("", Folder::Documents), Not(Contains(HasSubstr(".part"))));

        game.press(row.retry);
        EXPECT_THAT(game.texts(), Contains(row.message)) << "still no room";
        EXPECT_THAT(takeFetched(), IsEmpty());

        files::pretendFreeBytes(500'000'000);
        game.tap(row.retry);
        ASSERT_TRUE(game.until([&] { return completions > before; }));
        EXPECT_THAT(takeFetched(), ElementsAre("big.zip")) << "what arrived is kept";
        EXPECT_EQ(files::sizeOf("image/big.bin", Folder::Documents), 3'000'000U);
        EXPECT_FALSE(arrived("big.zip"));
    }
}

/// The disk fills as a pack unpacks over a file that it replaces, or so little room is left once the pack has arrived
/// that the unpacker refuses before it writes. The question tells what the pack may unpack to and what is free then;
/// the file replaced stands as it was, the pack stays for the retry, and the retry, once there is room, installs it.
TEST_F(Download, ADiskThatFillsAsAPackUnpacksAsksForRoomAndLosesNothing) {
    const std::string pack = zipArchive({{"image/new.bin", std::string(300'000, 'n')}, {"image/old.txt", "after"}});
    const FillingCase cases[] = {
        {"jp", ENOSPC, 150'000, 1'500'000,
         "端末の空き容量が足りません。\nダウンロードには約2MBの空きが必要です。\n現在の空き容量：約1MB", "リトライ"},
        {"tw", EDQUOT, 0, 100'000, "裝置的可用空間不足。\n下載需要約2MB的可用空間。\n目前可用空間：約0MB", "重試"},
    };
    offer("pack.zip", {.body = pack}, static_cast<double>(pack.size()));
    for (const FillingCase& row : cases) {
        SCOPED_TRACE(row.language);
        setting().language = row.language;
        DownloadLedger::reset();
        ASSERT_TRUE(files::write("image/old.txt", Folder::Documents, "before"));
        files::remove("image/new.bin", Folder::Documents);
        files::pretendFreeBytes(500'000'000);
        files::pretendDiskFills({.after = pack.size() + row.after, .freeThen = row.freeThen, .error = row.error});
        const int before = completions;
        agree();
        ASSERT_TRUE(game.until([&] { return game.shows(row.retry); }));
        EXPECT_THAT(game.texts(), Contains(row.message));
        EXPECT_FALSE(game.shows("インストールエラー"));
        EXPECT_EQ(files::read("image/old.txt", Folder::Documents), "before");
        EXPECT_FALSE(arrived("image/new.bin"));
        EXPECT_TRUE(arrived("pack.zip")) << "kept for the retry";
        EXPECT_THAT(files::list("", Folder::Temporary), IsEmpty()) << "the unpacker keeps nothing of its own";

        game.press(row.retry);
        EXPECT_THAT(game.texts(), Contains(row.message)) << "still no room";
        EXPECT_EQ(files::read("image/old.txt", Folder::Documents), "before");

        files::pretendFreeBytes(500'000'000);
        game.tap(row.retry);
        ASSERT_TRUE(game.until([&] { return completions > before; }));
        EXPECT_EQ(files::read("image/old.txt", Folder::Documents), "after");
        EXPECT_EQ(files::sizeOf("image/new.bin", Folder::Documents), 300'000U);
        EXPECT_FALSE(arrived("pack.zip"));
        EXPECT_THAT(takeFetched(), ElementsAre("pack.zip")) << "fetched once";
    }
}

/// A write that fails for another cause is no question of room: the transfer keeps the words of a failed one, and the
/// unpack those of a broken pack.
TEST_F(Download, AWriteThatFailsForAnotherCauseKeepsItsWords) {
    offer("a.png", {.body = "picture"}, 7);
    // The disk has room all the while.
    files::pretendDiskFills({.freeThen = 500'000'000, .error = EIO});
    agree();
    game.settle();
    EXPECT_TRUE(game.shows("t2022"));
    EXPECT_FALSE(game.shows("リトライ"));

    game.restart();
    DownloadLedger::reset();
    const std::string pack = zipArchive({{"image/packed.txt", std::string(10'000, 'x')}});
    offer("pack.zip", {.body = pack}, static_cast<double>(pack.size()));
    files::pretendDiskFills({.after = pack.size() + 5'000, .freeThen = 500'000'000, .error = EIO});
    agree();
    ASSERT_TRUE(game.until([this] { return game.shows("インストールエラー"); }));
    EXPECT_FALSE(game.shows("リトライ"));
    EXPECT_FALSE(arrived("image/packed.txt"));
}

/// A start on a full disk cannot write the ledger's files as it folds the journal into them: the journal keeps what
/// arrived until a fold is written.
TEST_F(Download, WhatArrivedStaysNotedThroughAStartOnAFullDisk) {
    const ResourceFile file{.path = "loose.txt", .id = "9001", .modified = 5, .group = 1, .size = 4};
    DownloadLedger{}.markFetched(file);
    files::pretendDiskFills({});
    EXPECT_FALSE(DownloadLedger{}.needsFetch(file)) << "as it folds";
    files::pretendFreeBytes(std::nullopt);
    EXPECT_FALSE(DownloadLedger{}.needsFetch(file));
    EXPECT_FALSE(DownloadLedger{}.needsFetch(file)) << "folded once there is room";
}

/// The packs unpack one at a time, each removed once unpacked: the disk must hold the files as listed and what the
/// largest pack may write beside itself, not every pack's bound at once.
TEST_F(Download, ARunThatFitsAsItsPacksUnpackInTurnIsFetched) {
    const std::string first = zipArchive({{"image/first.txt", std::string(40000, 'a')}});
    const std::string second = zipArchive({{"image/second.txt", std::string(30000, 'b')}});
    offer("first.zip", {.body = first}, static_cast<double>(first.size()));
    offer("second.zip", {.body = second}, static_cast<double>(second.size()));
    const std::uintmax_t listed = first.size() + second.size();
    files::pretendFreeBytes(listed + 2 * std::max(first.size(), second.size()) + (1U << 20U));
    agree();
    ASSERT_TRUE(game.until([this] { return completions > 0; }));
    EXPECT_TRUE(arrived("image/first.txt") && arrived("image/second.txt"));
}

/// A run killed as it unpacked left part of its pack in the unpacker's own folder; the next start clears it, and the
/// pack, still among the downloads, unpacks with the next download, though that has nothing to fetch.
TEST_F(Download, WhatAKilledUnpackLeftIsClearedAtTheNextStart) {
    const std::string pack = zipArchive({{"image/packed.txt", "text"}});
    ASSERT_TRUE(files::write("pack.zip", Folder::Documents, pack));
    const std::string unfinished = fmt::format("{}/0", zip::workFolder);
    ASSERT_TRUE(files::write(unfinished, Folder::Temporary, std::string(100'000, 'x')));
    game.restart();
    EXPECT_FALSE(files::exists(zip::workFolder, Folder::Temporary));

    networkFileDL(game.root(), DownloadKind::All, [this] { ++completions; });
    ASSERT_TRUE(game.until([this] { return completions > 0; }));
    EXPECT_TRUE(arrived("image/packed.txt"));
    EXPECT_FALSE(arrived("pack.zip"));
}

/// Killed as it unpacked, right after it set aside a file that its pack replaces, and the pack then damaged: the next
/// start puts the file back, and it stays through the failed installation and the start after.
TEST_F(Download, AFileThatAKilledUnpackSetAsideIsBackAfterTheNextStart) {
    ASSERT_TRUE(files::write("image/old.txt", Folder::Documents, "before"));
    const std::string pack = zipArchive({{"image/new.txt", "new"}, {"image/old.txt", "after"}});
    ASSERT_TRUE(files::write("pack.zip", Folder::Documents, pack));
    zip::pretendKilledAfterSettingAside(1);
    networkFileDL(game.root(), DownloadKind::All, [this] { ++completions; });
    game.wait(2000);
    ASSERT_FALSE(arrived("image/old.txt")) << "set aside, and killed before the pack's own took its place";
    ASSERT_TRUE(files::write("pack.zip", Folder::Documents, pack.substr(0, pack.size() / 2)));

    game.restart();
    EXPECT_EQ(files::read("image/old.txt", Folder::Documents), "before");
    networkFileDL(game.root(), DownloadKind::All, [this] { ++completions; });
    ASSERT_TRUE(game.until([this] { return game.shows("インストールエラー"); }));
    EXPECT_TRUE(game.until([this] { return completions > 0; }));
    game.restart();
    EXPECT_EQ(files::read("image/old.txt", Folder::Documents), "before");
    EXPECT_FALSE(arrived("pack.zip"));
    EXPECT_THAT(files::list("", Folder::Temporary), IsEmpty());
}

TEST_F(Download, APackThatFailsToUnpackIsFetchedAgain) {
    offer("good.txt", {.body = "text"});
    offer("pack.zip", {.body = "no archive"});
    begin();
    ASSERT_TRUE(game.until([this] { return game.shows("インストールエラー"); }));

    game.restart();
    takeFetched();
    offer("pack.zip", {.body = zipArchive({{"mended.txt", "text"}})});
    begin();
    game.wait(2000);
    EXPECT_THAT(takeFetched(), ElementsAre("pack.zip"));
    EXPECT_TRUE(arrived("mended.txt"));
}

/// The build's downloads are shared by the runs in parallel; each run writes over and removes only its own.
TEST_F(Download, WhatARunFetchesOrRemovesLeavesTheSharedDownloadsAlone) {
    const std::filesystem::path shared = disk::assetsFolder() / "downloads";
    std::string replaced;
    std::string removed;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(shared / "image"))
        if (entry.is_regular_file()) (replaced.empty() ? replaced : removed) = entry.path().lexically_relative(shared);
    const std::string original = disk::read(shared / replaced).value_or("");
    ASSERT_FALSE(original.empty());

    offer(replaced, {.body = "fetched"});
    offer("image/fetched_by_one_run.txt", {.body = "fetched"});
    offer("sound_pack.zip", {.body = zipArchive({{"sound/unpacked_by_one_run.txt", "unpacked"}})});
    begin();
    ASSERT_TRUE(game.until([this] { return completions > 0; }));
    ASSERT_TRUE(files::remove(removed, Folder::Documents));

    EXPECT_EQ(files::read(replaced, Folder::Documents), "fetched");
    EXPECT_TRUE(arrived("image/fetched_by_one_run.txt") && arrived("sound/unpacked_by_one_run.txt"));
    EXPECT_TRUE(disk::read(shared / replaced) == original) << "the shared " << replaced << " was written over";
    EXPECT_TRUE(std::filesystem::exists(shared / removed));
    EXPECT_FALSE(std::filesystem::exists(shared / "image/fetched_by_one_run.txt"));
    EXPECT_FALSE(std::filesystem::exists(shared / "sound/unpacked_by_one_run.txt"));

    game.restart();
    EXPECT_EQ(files::read(replaced, Folder::Documents), "fetched");
    EXPECT_TRUE(arrived(removed));
}

/// The earlier generation downloads on its portrait screen: the progress stands centred along that screen's foot, and
/// the game's counter inside its right edge.
TEST_F(Download, OnThePortraitScreenTheProgressStandsAlongItsFoot) {
    screen::setSize(screen::portrait);
    game.wait(50);
    offer("slow.txt", {.body = std::string(100'000, 'x')});
    begin();
    const std::vector<std::string> texts = game.texts();
    const auto shownPercent = std::ranges::find_if(texts, [](const std::string& text) { return text.ends_with("%"); });
    ASSERT_NE(shownPercent, texts.end());
    const Bounds percent = game.findText(*shownPercent).contentBounds();
    EXPECT_NEAR(percent.center().x, screen::portrait.width / 2, 1);
    EXPECT_GT(percent.top, screen::portrait.height - 72) << "on the bar along the foot";
    const Bounds counter = game.findText("個").contentBounds();
    EXPECT_LT(counter.right, screen::portrait.width);
    EXPECT_GT(counter.left, screen::portrait.width / 2);
    screen::setSize(screen::landscape);
}

TEST(CatchGame, ATapLiftsTheTankAndWhatItTouchesIsCounted) {
    Game game;
    makeCatchGame(newGroup(game.root()).at(screen::center));
    const Node tank = game.findName("player");
    game.wait(1000);
    const double landed = tank.y();
    EXPECT_GT(landed, 0) << "it has fallen to the ground";
    game.tap(Point{300, 200});
    game.wait(100);
    EXPECT_LT(tank.y(), landed - 10);

    EXPECT_THAT(game.texts(), Contains("0"));
    EXPECT_TRUE(game.until([&] { return std::ranges::count(game.texts(), "0") == 0; }, 20'000));
}

} // namespace
} // namespace torva
