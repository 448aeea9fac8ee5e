#pragma once

#include "core/game_state.hpp"
#include "localserver/handler.hpp"
#include "tests/support/game.hpp"
#include "toolkit/gauge.hpp"

namespace torva::team {

/// A new account, which owns character 101 and the base classes at level 1, with 10000 coins and five small records.
class GrowthGame : public testing::Test {
protected:
    void edit(const std::function<void(server::Player&)>& change) {
        ASSERT_TRUE(game.server().withPlayer(game.uid(), change));
        game.reload();
    }

    void grant(const std::vector<server::Goods>& goods) {
        edit([&](server::Player& player) { player.grant(goods); });
    }

    void chooseItem(int no) {
        game.pressName("itemSlot");
        game.pressName("item" + std::to_string(no));
    }

    void raiseCount(int times) {
        for (int i = 0; i < times; ++i)
            game.pressImage("image/ui/volume_plus.png");
    }

    void decide() {
        game.pressName("decide");
        game.press("はい");
    }

    /// Waits for a celebration and taps it away.
    void dismiss() {
        game.wait(500);
        game.press(Point{20, 20});
    }

    [[nodiscard]] std::string textOf(std::string_view name) const { return TextNode(game.findName(name).id()).text(); }
    [[nodiscard]] double fillOf(std::string_view name) const { return WipeGauge(game.findName(name).id()).progress(); }
    void TearDown() override { EXPECT_THAT(game.missing(), testing::IsEmpty()); }

    Game game;
};

} // namespace torva::team
