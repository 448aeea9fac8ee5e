/*
 * Runs the game through a Driver, sending it commands as JSON and checking the answers, the texts
 * and pictures on the screen, and what the files layer reports. A Driver keeps its state from one
 * command to the next, so the order of commands within a test matters: a scene is opened and
 * stepped before it is looked at. Tests build their own Driver; only the one about players shares
 * a data folder between several.
 */
#include "base/disk.hpp"
#include "base/utf8.hpp"
#include "platform/files.hpp"
#include "tools/driver/driver.hpp"

#include <cmath>
#include <fmt/format.h>
#include <gmock/gmock.h>

namespace torva {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr std::string_view returnToTitle = "タイトルへ戻ります";

/// The texts on the screen, as the driver gives them.
std::string textsOn(Driver& driver) {
    // The list is turned back into JSON text, so that one substring search covers every text on
    // the screen.
    return driver.answer(R"({"do":"texts"})")["texts"].json();
}

TEST(Driver, SecondsGivenWithASuspendOrAResumeAreTimeAway) {
    struct Case {
        std::vector<std::string> commands;
        // Whether the absence is long enough to bring up the message about going back to the
        // title.
        bool ends;
    };
    // The limit is bracketed from both sides: 1801 seconds away end the session, whichever of the
    // two commands carries them, and 1800 do not.
    const Case cases[] = {
        {{R"({"do":"system","type":"suspend","seconds":1801})", R"({"do":"system","type":"resume"})"}, true},
        {{R"({"do":"system","type":"suspend"})", R"({"do":"system","type":"resume","seconds":1801})"}, true},
        {{R"({"do":"system","type":"suspend","seconds":1800})", R"({"do":"system","type":"resume"})"}, false},
        // Time that passed before the suspend is no absence.
        {{R"({"do":"system","seconds":3600})", R"({"do":"system","type":"suspend"})",
          R"({"do":"system","type":"resume"})"},
         false},
    };
    for (const auto& [commands, ends] : cases) {
        // A new driver for each case, so that no time away carries over from the case before.
        Driver driver({});
        for (const std::string& command : commands)
            ASSERT_TRUE(driver.answer(command)["ok"].isSet()) << command;
        (void)driver.answer(R"({"do":"step"})");
        const std::string texts = textsOn(driver);
        if (ends)
            EXPECT_THAT(texts, HasSubstr(returnToTitle)) << commands[0];
        else
            EXPECT_THAT(texts, Not(HasSubstr(returnToTitle))) << commands[0];
    }
}

TEST(Driver, TellsTheGameHowMuchTheDiskHasFree) {
    Driver driver({});
    // Read before the command replaces the figure, to compare with at the end.
    const auto own = files::freeBytes(Folder::Documents);
    EXPECT_TRUE(driver.answer(R"({"do":"disk","free":170000000})")["ok"].isSet());
    EXPECT_EQ(files::freeBytes(Folder::Documents), 170'000'000U);
    EXPECT_FALSE(driver.answer(R"({"do":"disk","free":"full"})")["ok"].isSet());
    EXPECT_EQ(files::freeBytes(Folder::Documents), 170'000'000U) << "a refused command changes nothing";
    EXPECT_TRUE(driver.answer(R"({"do":"disk"})")["ok"].isSet());
    // Only whether there is a figure is compared, since the real free space can change between two
    // reads.
    EXPECT_EQ(files::freeBytes(Folder::Documents).has_value(), own.has_value());
}

TEST(Driver, EachPlayerOfADataFolderIsADeviceWithAnAccountOfItsOwn) {
    const disk::ScratchFolder folder;
    // The driver is gone when the call returns, so a later call with the same player can know its
    // account only by what outlasts a driver, such as the data folder.
    const auto accountOf = [&](std::string player) {
        Driver driver({.account = Account::Veteran, .data = folder.path(), .player = std::move(player)});
        EXPECT_FALSE(driver.problem()) << *driver.problem();
        return driver.answer(R"({"do":"look"})")["user"]["uid"].integer();
    };
    const int first = accountOf("");
    const int second = accountOf("b");
    // Both players exist before either comes back, so a second player that overwrote the first
    // would show below.
    EXPECT_NE(first, second);
    EXPECT_EQ(accountOf(""), first) << "the first player comes back to its own account";
    EXPECT_EQ(accountOf("b"), second);
}

/// A saved identifier of garbage bytes goes into the login's request string, which the driver reports.
TEST(Driver, EachLineIsUtf8WhateverTheSavedFilesHold) {
    // The bytes ff and fe occur nowhere in valid UTF-8.
    Driver driver({.account = Account::None, .files = {{"uuid_1", "\xff\xfe-garbled"}}});
    for (const char* command : {R"({"do":"scene","name":"mode_title"})", R"({"do":"step","frames":120})",
                                R"({"do":"tap","name":"start"})", R"({"do":"step","frames":30})"})
        ASSERT_THAT(driver.answerLine(command), HasSubstr(R"("ok":true)")) << command;
    const std::string line = driver.answerLine(R"({"do":"requests"})");
    EXPECT_TRUE(utf8::isValid(line));
    // Each bad byte becomes one replacement character, and the readable rest stays.
    EXPECT_THAT(line, HasSubstr("oudid@\uFFFD\uFFFD-garbled"));
}

/// The first picture of that path that the driver's look lists.
Record pictureOf(const Record& look, std::string_view path) {
    for (const Record& image : look["images"].values())
        if (image["path"].text() == path) return image;
    // An empty record, which callers tell from a found picture by present().
    return {};
}

// A stray's finger at the shop's back button, in the lower right corner, is turned towards the middle of the screen:
// the look gives its turn, and its tip, where a tap goes back; a tap at the tip of the unturned finger landed above
// the button.
TEST(Driver, ALookGivesEachPictureItsTurnAndALessonsFingerThePointThatItTouches) {
    Driver driver({.tutorialState = 70});
    ASSERT_TRUE(
        driver.answer(R"({"do":"open","name":"mode_shop","post":{"shopType":"glow","backScene":"mode_home"}})")["ok"]
            .isSet());
    (void)driver.answer(R"({"do":"step","frames":30})");
    // Finger and button are both taken from this one look, so their places belong to the same
    // moment.
    const Record look = driver.answer(R"({"do":"look"})");
    const Record finger = pictureOf(look, "image/ui/Search_tap_finger.png");
    ASSERT_TRUE(finger.present()) << look["images"].json();
    EXPECT_EQ(finger["rotation"].number(), 90);
    const Record back = pictureOf(look, "image/ui/back.png");
    EXPECT_EQ(back["rotation"].number(), 0);
    EXPECT_FALSE(back["tip"].present()) << "a picture that points at nothing has no tip";

    const Record tip = finger["tip"];
    ASSERT_TRUE(tip.present()) << finger.json();
    // A picture's x and y are taken as its middle: a button 100 wide at x 500 accepts a tip from
    // 450 to 550.
    EXPECT_LE(std::abs(tip["x"].number() - back["x"].number()), back["w"].number() / 2) << tip.json();
    EXPECT_LE(std::abs(tip["y"].number() - back["y"].number()), back["h"].number() / 2) << tip.json();
    (void)driver.answer(fmt::format(R"({{"do":"press","x":{},"y":{}}})", tip["x"].number(), tip["y"].number()));
    // The shop was opened with mode_home as its backScene, so arriving there shows that the press
    // reached the back button.
    EXPECT_EQ(driver.answer(R"({"do":"look"})")["scene"].text(), "mode_home");
}

} // namespace
} // namespace torva
