#include "base/disk.hpp"
#include "base/strings.hpp"
#include "tools/art/build.hpp"
#include "tools/art/catalog.hpp"
#include "tools/art/paint/sheet.hpp"
#include "tools/art/pattern.hpp"
#include "tools/art/styles.hpp"

#include <array>
#include <cairo.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

/// Fontconfig keeps its configuration until the program ends, behind offsets that the leak checker cannot follow.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig";
}

namespace torva::art {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

Recipe recipeOf(std::string_view line) {
    return parseRecipe(splitWords(line).value()).value();
}

/// The picture of a recipe's line as the build writes it into its PNG file, read back from the file.
class Drawn {
public:
    explicit Drawn(std::string_view line) {
        const disk::ScratchFolder scratch;
        const fs::path file = scratch.path() / "a.png";
        EXPECT_TRUE(disk::replace(file, render("a.png", recipeOf(line)).value()));
        image_ = cairo_image_surface_create_from_png(file.c_str());
    }
    Drawn(const Drawn&) = delete;
    Drawn& operator=(const Drawn&) = delete;
    ~Drawn() { cairo_surface_destroy(image_); }

    [[nodiscard]] int height() const { return cairo_image_surface_get_height(image_); }

    /// Premultiplied ARGB.
    [[nodiscard]] std::uint32_t at(int x, int y) const {
        const int stride = cairo_image_surface_get_stride(image_) / 4;
        return reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(image_))[y * stride + x];
    }

private:
    cairo_surface_t* image_ = nullptr;
};

class AssetBuild : public testing::Test {
protected:
    void write(const std::string& name, std::string_view text) {
        fs::create_directories((content_ / name).parent_path());
        ASSERT_TRUE(disk::replace(content_ / name, text));
    }

    int build(std::uint64_t generatorVersion = 1) {
        report_ = {};
        return buildAssets(readCatalog(content_, report_), assets_, generatorVersion, report_);
    }

    std::optional<std::string> built(const std::string& name) const { return disk::read(assets_ / name); }

    Record pack(std::string_view name) const {
        for (const Record& listed : Record::parse(built("packs/index.json").value()).values())
            if (listed["name"].is(name)) return listed;
        return {};
    }

    disk::ScratchFolder scratch_;
    fs::path content_ = scratch_.path() / "content";
    fs::path assets_ = scratch_.path() / "assets";
    Report report_;
};

TEST(Pattern, StandsForRangesListsAndMasterRows) {
    const Tables tables{{"item", Record::parse(R"([{"no": 7, "type": 1, "art": "a"}, {"no": 8, "type": 2, "art": "a"},
                                                   {"no": 9, "type": 2}])")
                                     .values()}};
    const std::pair<const char*, const char*> cases[] = {{"{08..10,x}.png", "08.png 09.png 10.png x.png"},
                                                         {"{1,2}/{=1}_{a,b}", "1/1_a 1/1_b 2/2_a 2/2_b"},
                                                         {"{@item.no:3?type=2}", "008 009"},
                                                         {"{@~none}", ""},
                                                         {"{@item.art}_{=no}", "a_7"}};
    for (const auto& [pattern, expected] : cases) {
        std::vector<std::string> paths;
        for (const Match& match : expand(pattern, tables).matches)
            paths.push_back(match.path);
        EXPECT_EQ(join(paths, " "), expected);
    }
    EXPECT_EQ(expand("{@item}_{x,y}", tables).matches.at(3).fill("text=first|{2}{type}"), "text=y2");
}

TEST_F(AssetBuild, PutsEveryFileInItsPlaceAndRealArtFirst) {
    write("town/art.json", R"({"image/ui/a.png": "4 fill", "image/document/bg/{b,real}.png": "4 fill",
                               "sound/document/se/c.wav": "sound ship group=9", "image/fx/": "4 glow frames=2"})");
    write("town/resources/image/document/bg/real.png", "painted");
    write("town/resources/ui/town_ui", "layout");
    write("town/masters/farm.json", "[]");
    write("town/server/rules/a.json", "{}");
    build();

    EXPECT_THAT(report_.errors, IsEmpty());
    for (const char* name : {"shipped/image/ui/a.png", "shipped/image/fx/001.png", "shipped/ui/town_ui",
                             "downloads/image/document/bg/b.png", "shipped/sound/document/se/c.wav",
                             "server/town/masters/farm.json", "server/town/rules/a.json"})
        EXPECT_TRUE(built(name)) << name;
    EXPECT_FALSE(built("shipped/image/document/bg/b.png"));
    EXPECT_EQ(built("downloads/image/document/bg/real.png"), "painted");
    const std::string zip = built("packs/pack1_image_bg.zip").value();
    EXPECT_THAT(zip, AllOf(HasSubstr("image/document/bg/real.png"), HasSubstr("painted")));
    EXPECT_TRUE(pack("pack1_image_bg.zip")["size"].is(zip.size()));
    EXPECT_TRUE(pack("pack9_sound_se.zip")["type"].is(9));
}

TEST_F(AssetBuild, RedoesOnlyWhatChangedAndDatesItsPack) {
    write("town/art.json", R"({"image/document/{bg,icon}/a.png": "4 fill", "image/old/a.png": "4 fill"})");
    EXPECT_EQ(build(), 5);
    EXPECT_EQ(build(), 0);
    const Record backgrounds = pack("pack1_image_bg.zip");
    const Record icons = pack("pack1_image_icon.zip");

    write("town/art.json", R"({"image/document/{bg,icon}/a.png": "4 fill|slot"})");
    EXPECT_EQ(build(), 2);
    EXPECT_FALSE(fs::exists(assets_ / "shipped/image/old"));
    EXPECT_EQ(pack("pack1_image_bg.zip"), backgrounds);
    EXPECT_EQ(pack("pack1_image_icon.zip")["id"], icons["id"]);
    EXPECT_GT(pack("pack1_image_icon.zip")["modified"].number(), icons["modified"].number());

    fs::remove(assets_ / "downloads/image/document/bg/a.png");
    EXPECT_EQ(build(), 1);
    EXPECT_EQ(build(2), 4);
}

// A glyph named "/" makes a path with two slashes in a row. Its file went missing on the next run, so that a pack made
// again in that run could not hold it.
TEST_F(AssetBuild, KeepsWhatAPathOfAnotherSpellingMade) {
    write("town/art.json", R"({"image/font/{/,x}.png": "4 digit '{1}'", "image/document/bg/{/,x}.png": "4 fill"})");
    EXPECT_EQ(build(), 5);

    write("town/art.json",
          R"({"image/font/{/,x}.png": "4 digit '{1}'", "image/document/bg/{/,x}.png": "4 fill|plate"})");
    EXPECT_EQ(build(), 2);
    EXPECT_THAT(report_.errors, IsEmpty());
    EXPECT_TRUE(built("shipped/image/font/.png"));
    EXPECT_THAT(built("packs/pack1_image_bg.zip").value(), HasSubstr("image/document/bg/.png"));
    EXPECT_EQ(build(), 0);
}

// Each would take the other's unfinished files for strays and remove them.
TEST_F(AssetBuild, TwoBuildsOfOneFolderTakeTurns) {
    write("town/art.json", R"({"image/a.png": "4 fill"})");
    fs::create_directories(assets_);
    const int otherBuild = open((assets_ / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_EQ(flock(otherBuild, LOCK_EX), 0);
    std::jthread waiting([this] { build(); });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(built("shipped/image/a.png"));
    close(otherBuild);
    waiting.join();
    EXPECT_THAT(report_.errors, IsEmpty());
    EXPECT_TRUE(built("shipped/image/a.png"));
}

TEST_F(AssetBuild, SaysWhyAFileCannotBeWritten) {
    write("town/art.json", R"({"image/document/bg/a.png": "4 fill"})");
    fs::create_directories(assets_ / "packs/pack1_image_bg.zip");
    build();
    EXPECT_THAT(report_.errors, ElementsAre(testing::MatchesRegex("cannot write .*/packs/pack1_image_bg.zip: .+"),
                                            "cannot write the pack index"));
}

/// A file that two entries make, alike or not, is named with both; the shared one wins.
TEST_F(AssetBuild, SharedEntriesWinWithAWarningAndFallbacksYield) {
    write("world/art.json", R"({"{a,b}.png": "1 fill", "c.png": "1 fill fallback", "fx/": "1 glow frames=1"})");
    write("battle/art.json", R"({"{a,b,c}.png": "1|2|2 fill", "fx/": "1 glow frames=2"})");
    const Catalog catalog = readCatalog(content_, report_);

    EXPECT_THAT(report_.errors, IsEmpty());
    EXPECT_THAT(report_.warnings, ElementsAre(AllOf(HasSubstr("content/battle/art.json"),
                                                    HasSubstr("a.png is already made by content/world")),
                                              HasSubstr("b.png is already made by content/world"), HasSubstr("fx/")));
    EXPECT_EQ(catalog.game.at("b.png").recipe.width, 1);
    EXPECT_EQ(catalog.game.at("c.png").recipe.width, 2);
    EXPECT_FALSE(catalog.game.contains("fx/001.png"));
}

TEST_F(AssetBuild, WordsInTraditionalChineseMakeATwinOfTheSamePicture) {
    write("town/art.json", R"({"{shop,gift}.png": "8 button 'ショップ|ギフト' tw='商店|禮物'",
                               "fx/": "8 typing 'WIN' subtw=x frames=2", "plain.png": "8 button 'OK'"})");
    const Catalog catalog = readCatalog(content_, report_);
    EXPECT_THAT(report_.errors, IsEmpty());
    const Recipe& japanese = catalog.game.at("gift.png").recipe;
    const Recipe& chinese = catalog.game.at("gift_tw.png").recipe;
    EXPECT_EQ(japanese.text("text"), "ギフト");
    EXPECT_EQ(chinese.text("text"), "禮物");
    EXPECT_EQ(chinese.text("seed"), japanese.text("seed")) << "one picture in both languages";
    EXPECT_FALSE(japanese.has("tw") || chinese.has("tw"));
    EXPECT_EQ(catalog.game.at("shop_tw.png").recipe.text("text"), "商店");
    EXPECT_EQ(catalog.game.at("fx_tw/001.png").recipe.text("sub"), "x");
    EXPECT_FALSE(catalog.game.contains("plain_tw.png"));
}

TEST_F(AssetBuild, NamesTheManifestAndEntryOfAFault) {
    const std::array<std::string, 3> cases[] = {
        {"a.png", "4 pannel", "no style pannel"},     {"a.mp3", "4 panel", "no style panel"},
        {"a.png", "panel", "needs a size"},           {"a.png", "0x4 panel", "expected"},
        {"a.png", "4 panel 'open", "quote"},          {"a.png", "4 panel colour=red", "no option colour"},
        {"a.png", "4 panel color=mud", "no colour"},  {"a.png", "4 item glyph=yak", "no glyph"},
        {"a.png", "4 scene kind=moon", "no kind"},    {"../a.png", "4 fill", "leaves"},
        {"{@none}.png", "4 fill", "no master table"}, {"{5..1}.png", "4 fill", "bad range"}};
    for (const auto& [path, recipe, message] : cases) {
        write("town/art.json", Record::map({{path, recipe}}).json());
        build();
        EXPECT_THAT(report_.errors,
                    ElementsAre(AllOf(HasSubstr("content/town/art.json: \"" + path), HasSubstr(message))));
    }
}

TEST(Styles, PngKeepsColourAndTransparency) {
    const Drawn image("20x10 fill kind=circle color=#ff0000 alpha=0.2");
    ASSERT_EQ(image.height(), 10);
    EXPECT_EQ(image.at(0, 0), 0U);
    EXPECT_EQ(image.at(10, 5), 0x33330000U);
}

/// A panel lets a little of what lies behind it through; an opaque one, such as the speech box that stands over its
/// own speaker, lets nothing through.
TEST(Styles, AnOpaquePanelHidesWhatLiesBehindIt) {
    for (const auto& [line, alpha] : {std::pair{"60x30 panel", 0xf2U}, {"60x30 panel opaque", 0xffU}})
        EXPECT_EQ(Drawn(line).at(30, 15) >> 24, alpha) << line;
}

TEST(Styles, AFillWithAnEdgeHasADarkerRimOfItsColour) {
    const Drawn image("20x20 fill color=#ff0000 edge=4");
    EXPECT_EQ(image.at(10, 10), 0xffff0000U);
    const std::uint32_t rim = image.at(1, 10);
    EXPECT_EQ(rim >> 24, 0xffU);
    EXPECT_NEAR((rim >> 16) & 0xff, 0xff * 0.55, 8) << std::hex << rim;
}

/// A face that stands for a thing of the person's (their data) is the person's own face, marked in its top right
/// corner only, where the game writes no count.
TEST(Styles, AFaceWithAGlyphIsThePersonsFaceMarkedInItsCorner) {
    const Drawn plain("64 face seed=2016");
    const Drawn marked("64 face seed=2016 glyph=chip");
    int cornerDiffers = 0, elsewhereDiffers = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            if (plain.at(x, y) != marked.at(x, y)) ++(x >= 32 && y < 32 ? cornerDiffers : elsewhereDiffers);
    EXPECT_GT(cornerDiffers, 40);
    EXPECT_EQ(elsewhereDiffers, 0);
}

TEST(Styles, EveryKindOfEveryStyleDrawsSomething) {
    const auto blank = render("a.png", recipeOf("64x48 fill alpha=0"));
    for (const auto family : {surfaceStyles(), markStyles(), sceneryStyles(), portraitStyles(), machineStyles(),
                              effectStyles(), helpStyles()}) {
        for (const ImageStyle& style : family) {
            for (const auto& kind : explode(" ", style.kinds)) {
                const auto line = fmt::format("64x48 {} 'A' glyph=tank kind={}", style.name, kind);
                EXPECT_THAT(render("a.png", recipeOf(line)), testing::Optional(testing::Ne(*blank))) << line;
            }
        }
    }
}

/// The opaque runs of a row of a picture, and whether a row is clear, of a monster drawn 100 pixels square.
class MonsterShape {
public:
    explicit MonsterShape(std::string_view kind) {
        const Drawn image(fmt::format("100 monster kind={}", kind));
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x)
                opaque_[y][x] = (image.at(x, y) >> 24) > 0x80;
    }

    [[nodiscard]] int runs(int y) const {
        int count = 0;
        for (int x = 0; x < 100; ++x)
            if (opaque_[y][x] && (x == 0 || !opaque_[y][x - 1])) ++count;
        return count;
    }
    [[nodiscard]] bool clear(int y) const { return runs(y) == 0; }
    /// The lowest row of the figure above its shadow on the ground.
    [[nodiscard]] int lowest() const {
        for (int y = 86; y > 0; --y)
            if (!clear(y)) return y;
        return 0;
    }

private:
    std::array<std::array<bool, 100>, 100> opaque_{};
};

/// The enemies look like what they are named: a drone hovers over its shadow on four rotors, a dog stands on four
/// legs, a dragon raises its wings high above its back.
TEST(Styles, EachKindOfMonsterHasTheShapeOfItsName) {
    const MonsterShape drone("drone"), dog("dog"), dragon("dragon"), walker("walker");
    EXPECT_LT(drone.lowest(), 82) << "a drone floats clear of the ground";
    for (const MonsterShape* standing : {&dog, &dragon, &walker})
        EXPECT_GE(standing->lowest(), 85) << "it stands on the ground";
    const auto mostRuns = [](const MonsterShape& shape, int from, int to) {
        int most = 0;
        for (int y = from; y <= to; ++y)
            most = std::max(most, shape.runs(y));
        return most;
    };
    EXPECT_EQ(mostRuns(dog, 76, 86), 4) << "four legs";
    EXPECT_GE(mostRuns(drone, 20, 28), 4) << "rotors on four arms, two of them seen";
    EXPECT_FALSE(dragon.clear(6)) << "wings raised high above the back";
    EXPECT_TRUE(walker.clear(6));
}

/// A unit of the earlier generation is one person wherever it shows: the gacha's reveal draws its portrait and the
/// result its face, the home and the battle its standby art, face icons and skill button.
TEST(GameArt, AnEarlierUnitIsOnePersonInEveryPictureOfIt) {
    Report report;
    const Catalog catalog = readCatalog(TORVA_CONTENT, report);
    ASSERT_THAT(report.errors, IsEmpty());
    for (int no = 16; no <= 25; ++no) {
        const std::vector<std::string> pictures{
            fmt::format("image/document/chara/chr_{}.png", no),
            fmt::format("image/document/icon/role_{}.png", no),
            fmt::format("image/document/icon/R{:03}_Icon.png", no),
            fmt::format("image/document/live2d/{:03}/standby/000.png", no),
            fmt::format("image/document/iconFightSkill/fight_role_{}.png", no),
        };
        const auto person = [&](const std::string& path) {
            const auto found = catalog.game.find(path);
            if (found == catalog.game.end()) return std::string("none");
            const Recipe& recipe = found->second.recipe;
            return fmt::format("seed {} hair {} clothes {}", recipe.seed(), recipe.text("hair"), recipe.text("color"));
        };
        for (const std::string& path : pictures)
            EXPECT_EQ(person(path), person(pictures.front())) << path << " and " << pictures.front();
    }
}

/// Each of the game's files comes from one entry of one manifest, so that a build warns of nothing.
TEST(GameArt, EachFileIsMadeByOneEntry) {
    Report report;
    (void)readCatalog(TORVA_CONTENT, report);
    EXPECT_THAT(report.errors, IsEmpty());
    EXPECT_THAT(report.warnings, IsEmpty());
}

/// The recipe that the game's art gives a path, or none.
const Recipe* gameRecipe(const Catalog& catalog, const std::string& path) {
    const auto found = catalog.game.find(path);
    return found == catalog.game.end() ? nullptr : &found->second.recipe;
}

/// The skip of the gacha's door reads as every other skip of the game, whose words the game writes over its button.
TEST(GameArt, TheDoorsSkipReadsAsEverySkip) {
    Report report;
    const Catalog catalog = readCatalog(TORVA_CONTENT, report);
    for (const auto& [path, words] :
         {std::pair{"image/ui/adv/skip.png", "スキップ"}, {"image/ui/adv/skip_tw.png", "跳過"}}) {
        const Recipe* skip = gameRecipe(catalog, path);
        ASSERT_NE(skip, nullptr) << path;
        EXPECT_EQ(skip->text("text"), words) << path;
    }
}

/// An earlier item named a coin, the old gold coin among them, is drawn as a coin.
TEST(GameArt, AnEarlierCoinIsDrawnAsACoin) {
    Report report;
    const Catalog catalog = readCatalog(TORVA_CONTENT, report);
    const Record items = Record::parse(disk::read(fs::path(TORVA_CONTENT) / "old/masters/items.json").value());
    int coins = 0;
    for (const Record& item : items.values()) {
        const std::string name = item["name"].text();
        if (name.find("金貨") == std::string::npos && name != "コイン") continue;
        ++coins;
        // The earlier coin's number is the live free crystal's: its picture is the coin's of the shared folder.
        const std::string icon = item["no"].is(10001) ? "10000" : item["icon"].text();
        const Recipe* picture = gameRecipe(catalog, fmt::format("image/document/icon/{}.png", icon));
        ASSERT_NE(picture, nullptr) << name;
        EXPECT_EQ(picture->text("glyph"), "coin") << name;
    }
    EXPECT_EQ(coins, 2);
}

/// The earlier shop's carousel stands over every tab, that of a banner's link too: its words tell of the offer, not of
/// a way to a tab.
TEST(GameArt, TheEarlierShopsBannersTellOfTheirOffers) {
    Report report;
    const Catalog catalog = readCatalog(TORVA_CONTENT, report);
    for (const char* path : {"image/document/shop/old_banner_1.png", "image/document/shop/old_banner_2.png"}) {
        const Recipe* banner = gameRecipe(catalog, path);
        ASSERT_NE(banner, nullptr) << path;
        for (const char* words : {"text", "sub"})
            EXPECT_EQ(banner->text(words).find("タップで"), std::string::npos) << path << " " << banner->text(words);
    }
}

/// A help picture explains one screen: the kind names it, and each line after the title is a numbered part of it.
TEST(Styles, AHelpPictureDrawsTheScreenItNamesAndNumbersEachLine) {
    const auto help = [](std::string_view lines, std::string_view kind) {
        return render("a.png", recipeOf(fmt::format("280x360 help '{}' kind={}", lines, kind)));
    };
    const auto titled = help("バトル", "battle");
    EXPECT_NE(help("バトル", "home"), titled);
    EXPECT_NE(help("バトル\n残り時間", "battle"), titled);
    EXPECT_NE(help("バトル\n残り時間\nスキル", "battle"), help("バトル\n残り時間", "battle"));
    EXPECT_THAT(checkRecipe("a.png", recipeOf("280x360 help 'A' kind=lobby")), HasSubstr("no kind lobby"));
}

/// The equipment screen's help draws that screen: down the right its five slots, the frames of their pieces one
/// under another, where the screen stands them.
TEST(Styles, TheEquipmentHelpShowsTheScreensFiveSlots) {
    const Drawn image("560x640 help '装備\n1\n2\n3' kind=equip");
    // The miniature of a tall picture with three lines: the title takes a tenth, the miniature 61% of the rest, and
    // the screen stands in it at two by three, inset by a twentieth of its short side.
    const double top = 64 + 351.36 * 0.05, height = 351.36 * 0.9, width = height / 1.5, left = 280 - width / 2;
    const int x = static_cast<int>(left + 0.56 * width);
    constexpr std::uint32_t frame = 0xff000000U | 0x34485fU;
    int frames = 0, run = 0;
    for (int y = static_cast<int>(top + 0.1 * height); y < static_cast<int>(top + 0.85 * height); ++y) {
        run = image.at(x, y) == frame ? run + 1 : 0;
        if (run == 10) ++frames;
    }
    EXPECT_EQ(frames, 5);
}

} // namespace
} // namespace torva::art
