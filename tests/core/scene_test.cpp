/*
 * Checks the store version comparison, the channels of the music player, and how the application
 * answers the back key and a return from the background. Each case builds its own Game, acts
 * through the program's globals or simulated input, and reads the resulting state.
 */
#include "core/gate.hpp"
#include "core/music_player.hpp"
#include "core/request.hpp"
#include "core/settings.hpp"
#include "platform/device.hpp"
#include "tests/support/game.hpp"

namespace torva {
namespace {

using namespace testing;

TEST(Gate, AStoreVersionIsNewerOnlyByThePartsBothHave) {
    Game game;
    setting().AppVersion = "1.0.6";
    // The last part must be compared as a number: as text, 1.0.10 would sort below 1.0.6.
    const std::pair<const char*, bool> versions[] = {{"1.0.10", true},   {"1.0.6", false}, {"1.1", false},
                                                     {"1.0.6.1", false}, {"0.9.9", false}, {"2", false}};
    for (const auto& [store, newer] : versions) {
        APPMASTERS() = Record::map({{"ver_android", store}});
        EXPECT_EQ(checkVersion(), newer) << store;
    }
}

TEST(Music, EachChangeTakesTheNextOfTenChannelsAndTheSamePieceIsNotRestarted) {
    Game game;
    const std::string pieces[] = {"sound/document/bgm/title.mp3", "sound/document/bgm/bgm_scenario_normal.mp3"};
    bgm().stop(1);
    bgm().free();
    std::vector<int> channels;
    for (int change = 0; change < 11; ++change) {
        // The pieces alternate because asking for the current piece again would keep its channel.
        ASSERT_TRUE(bgm().loadPlay(pieces[change % 2]));
        channels.push_back(bgm().channel());
    }
    EXPECT_THAT(channels, ElementsAre(2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2));
    // The eleventh change, with index 10, loaded pieces[0], so this asks for the piece that is
    // already current.
    EXPECT_TRUE(bgm().loadPlay(pieces[0]));
    EXPECT_EQ(bgm().channel(), 2);
    EXPECT_FALSE(bgm().loadPlay("sound/document/bgm/none.mp3"));
    EXPECT_EQ(bgm().channel(), 2);
}

TEST(Application, TheBackKeyAsksBeforeQuitting) {
    Game game;
    game.key("back");
    game.settle();
    game.press("いいえ");
    EXPECT_FALSE(Runtime::current().exitRequested());
    game.key("back");
    game.settle();
    game.press("はい");
    EXPECT_TRUE(Runtime::current().exitRequested());
}

TEST(Application, OnlyALongAbsenceOrAClockSetBackEndsThePlay) {
    // Exactly thirty minutes, 1800 seconds, still keep the play; 1801 end it, and -1 is a clock
    // set back.
    const std::pair<Timestamp, bool> absences[] = {
        {30 * secondsPerMinute, false}, {30 * secondsPerMinute + 1, true}, {-1, true}};
    for (const auto& [seconds, ends] : absences) {
        Game game;
        (void)game.requests();
        game.system(SystemEvent::Suspend);
        game.skipTime(seconds);
        game.system(SystemEvent::Resume);
        game.step();
        EXPECT_EQ(game.shows("タイトルへ戻ります"), ends) << seconds;
        EXPECT_THAT(game.requests(), ElementsAre(fmt::format("reqcode@104&uid@{}&type@1", *UID())));
    }
}

} // namespace
} // namespace torva
