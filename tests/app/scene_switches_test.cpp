#include "platform/inspection.hpp"
#include "tests/support/game.hpp"

namespace torva {
namespace {

/// Scenes that open without a post, and the way between them that a player takes most.
constexpr std::string_view tour[] = {"mode_home",     "mode_quest", "mode_team",  "mode_gacha",
                                     "mode_shop",     "mode_guild", "mode_town",  "mode_farm",
                                     "mode_dispatch", "mode_craft", "mode_arena", "mode_event"};

/// What a scene leaves behind when it goes (objects, tweens, timers) would pile up over a long session.
TEST(SceneSwitches, LeaveNothingBehind) {
    Game game{{.account = Account::Veteran}};
    const auto visitAll = [&] {
        for (const std::string_view scene : tour) {
            game.open(scene);
            EXPECT_EQ(game.scene(), scene);
        }
        game.open("mode_quest");
        game.wait(1000);
    };
    // The first visits show their notices and fill caches once.
    visitAll();
    const inspection::Counts before = inspection::counts();
    for (int round = 0; round < 3; ++round)
        visitAll();
    const inspection::Counts after = inspection::counts();
    EXPECT_EQ(after.nodes, before.nodes);
    EXPECT_EQ(after.tweens, before.tweens);
    EXPECT_EQ(after.timers, before.timers);
    EXPECT_THAT(game.missing(), testing::IsEmpty());
}

} // namespace
} // namespace torva
