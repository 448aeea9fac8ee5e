#pragma once

#include "localserver/player/player.hpp"
#include "localserver/player/stages.hpp"
#include "tests/support/game.hpp"

namespace torva::quest {

/// A game whose battles run at full speed, with the moves that the quest screens have in common.
class QuestGame : public Game {
public:
    explicit QuestGame(GameOptions options = {.account = Account::Veteran}) : Game(hurried(std::move(options))) {}

    void openPage(std::string_view view, Record post = Record::map()) {
        post.set("currentView", view);
        open("mode_quest", post);
    }

    void clearOnServer(std::initializer_list<int> stages) {
        server().withPlayer(uid(), [&](server::Player& player) {
            for (const int no : stages)
                markCleared(player, no);
        });
    }

    /// The next reply to that request is a success with those fields.
    void answer(int code, std::string_view fields) {
        server().setFault(code, {.body = R"({"code":0,)" + std::string(fields) + "}", .times = 1});
    }

    [[nodiscard]] bool onHub() const { return scene() == "mode_quest" && findName("mainStage").alive(); }
    [[nodiscard]] bool reaches(std::string_view name) {
        return until([&] { return scene() == name; });
    }

    /// From the team picker, through the battle and its windows.
    void fight() {
        press("出撃");
        finishBattle();
    }

    void finishBattle() {
        ASSERT_TRUE(reaches("mode_battle"));
        for (int second = 0; second < 400 && scene() == "mode_battle"; ++second) {
            wait(1000);
            if (scene() == "mode_battle") findText("確認").alive() ? tap("確認") : tap(Point{282, 20});
        }
        settle();
    }

private:
    static GameOptions hurried(GameOptions options) {
        options.files["battleSpeed"] = "3";
        return options;
    }
};

} // namespace torva::quest
