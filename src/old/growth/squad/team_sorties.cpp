/*
 * Draws the squad screen's sortie button, rest marks and HP gauges, and carries out the sorties
 * and heals that its buttons start. A press on the sortie button reaches sortie(), which branches
 * on entry_.kind and hands a union squad to unionSortie(). The union sortie and the heal send a
 * request first and split its reply in two: request.files updates the shared user data without the
 * scene, while the callback given to send works on the scene itself.
 */
#include "old/growth/squad/team_scene.hpp"

#include "core/game_state.hpp"
#include "core/layers.hpp"
#include "core/loaders.hpp"
#include "core/loading_indicator.hpp"
#include "core/music_player.hpp"
#include "core/scene_manager.hpp"
#include "core/sound_player.hpp"
#include "core/vocabulary.hpp"
#include "old/common/data/common_requests.hpp"
#include "old/common/data/status_type.hpp"
#include "old/common/figures/unit_figure.hpp"
#include "old/common/frame/bottom_menu.hpp"
#include "old/common/frame/head_bar.hpp"
#include "old/common/frame/navigator.hpp"
#include "old/common/frame/scene_exit.hpp"
#include "old/common/frame/top_values.hpp"
#include "old/common/icon.hpp"
#include "old/common/sort_window.hpp"
#include "old/growth/parts/growth_layers.hpp"
#include "old/growth/parts/squad_requests.hpp"
#include "old/growth/parts/unit_rows.hpp"
#include "old/growth/rules/units.hpp"
#include "old/growth/squad/board_places.hpp"
#include "platform/clock.hpp"
#include "platform/effect.hpp"
#include "platform/keyboard.hpp"
#include "platform/tween.hpp"
#include "scenes/common/guide/pointer.hpp"
#include "toolkit/back_button.hpp"
#include "toolkit/button.hpp"
#include "toolkit/dialog.hpp"
#include "toolkit/digits.hpp"
#include "toolkit/image.hpp"
#include "toolkit/motion.hpp"
#include "toolkit/press.hpp"
#include "toolkit/scroll_view.hpp"
#include "toolkit/toast.hpp"

#include <algorithm>
#include <tuple>

#include <fmt/format.h>

namespace torva::old::growth {

using namespace board;

void TeamScene::drawSortie() {
    if (entry_.kind == "normal") return;
    // At (centre + 100, centre + 20) the button would reach into the totals panel and over a locked squad's HP gauges:
    // beside the picker it stands right of the middle front slot's name, under the highest slot's; over a locked squad,
    // whose picker's place is free, under the panel.
    const Point at = entry_.editable ? Point{screen::middle().x + 120, screen::middle().y - 8}
                                     : Point{screen::middle().x + 100, lockedPanelTop + 60};
    const Image button = setImage(main_, "image/ui/team/formation_sortie.png").at(at).named("sortie");
    Push(button, [this] { sortie(); });
}

void TeamScene::restMark(Group parent, const Record& unit, Point backing, Point mark, double labelDrop) {
    setImage(parent, "image/ui/common/common_bg_6B.png").at(backing).scaledBy(0.2).filled(black);
    setImage(parent, "image/ui/team/formation_rest.png").at(mark).withAlpha(0.75);
    const double start = unit["union_battle_start"].number();
    // What remains is the recovery time less the time since the recorded start: with recoveryTime_
    // 3600, a start of 1000 and a clock of 1600, 3000 is left.
    const Text label = newText(parent, restText(recoveryTime_ - (static_cast<double>(wallClock()) - start)),
                               {.size = 10, .color = white})
                           .at(backing.x, backing.y + labelDrop);
    // One entry per pid: marking the same unit again replaces the earlier label here.
    restChara_[unit["pid"].integer64()] = {start, label};
}

void TeamScene::drawHpGauge(Group parent, const Record& unit, Point at, int slot) {
    const Record hpState = team()["team_hp"];
    // Gauges belong to a locked event squad whose HP is on record; otherwise neither gauge nor
    // heal button is drawn.
    if (entry_.kind != "event" || entry_.editable || hpState.absent()) return;
    const HpGauge gauge = hpGaugeOf(hpState, unit["pid"], unit["status"]["hp"].number());
    const Group group = newGroup(parent).at(at.x, at.y + 35).withScale(0.8);
    setImage(group, "image/ui/dispatch/dispatch_gauge_bg.png").filled(black);
    // The outer slots stand farther apart than the screen is wide less a gauge: a gauge that would pass an edge of
    // the screen moves in to it.
    const double half = group.getWidth() / 2;
    // The backing is already in the group, so there is a width to measure. With a half width of 30
    // on a screen 320 wide, x 20 moves to 30 and x 310 to 290.
    group.setX(std::clamp(at.x, half, screen::size().width - half));
    // The bar is revealed from the left to the share of HP left, not squeezed.
    setImage(group, "image/ui/dispatch/dispatch_gauge.png")
        .named("hpBar" + std::to_string(slot))
        .setEffect(effect::linearWipe(gauge.fill, {1, 0}, 0.01));
    newText(group, fmt::format("HP {}/{}", number(gauge.hp), number(gauge.max)), {.size = 8, .color = white})
        .fitWidth(55);
    // The button goes into heals_, not the gauge's group, so neither the 0.8 scale nor the clamped
    // x applies to it.
    if (gauge.healable) {
        const Image button = setImage(heals_, "image/ui/team/formation_heel.png")
                                 .at(at.x, at.y - healRise)
                                 .named("heal" + std::to_string(slot));
        Push(button, [this, slot] { heal(slot); });
    }
}

void TeamScene::sortie() {
    const SquadTotals totals = squadTotals(entry_, USER_DATA()["team"], shown_, USER_DATA()["partners"]);
    if (entry_.kind == "union") return unionSortie();
    if (entry_.kind == "daily") {
        if (!fuelEnough(fuelHeld(), totals.fuel)) return (void)makeNotice("燃料が足りません");
        gm().setView("mode_battle", Record::map({{"flagDailyBoss", true}, {"roundNo", entry_.roundNo}}), "mosaic");
        return;
    }
    // For an event the fuel total doubles as the test for an empty squad.
    if (totals.fuel <= 0) return (void)makeNotice("1人以上編成しておく必要があります");
    // The battle gets the squad picked by eventSortieSquad, which is not told shown_. The lambda
    // holds it by value because it may run later, from the dialog's answer.
    const int squad = eventSortieSquad(entry_, USER_DATA()["team"]);
    const auto go = [squad] {
        gm().setView("mode_battle", Record::map({{"flagEventBoss", true}, {"team_id", squad}}), "mosaic");
    };
    // With challenge_ above 0 the battle opens at once, past both the question and the fuel check.
    if (challenge_ > 0) return go();
    showAlert(*this, "ステージ途中で編成の変更はできませんが出撃しますか？\n燃料は3部隊分消費します",
              {"はい", "いいえ"}, [this, go, total = totals.fuel](int choice) {
                  // Answers count from 1 in the order of the labels, so 1 is はい. The fuel held is
                  // read on the answer, while the total needed was fixed when the button was
                  // pressed.
                  if (choice != 1) return;
                  if (!fuelEnough(fuelHeld(), total)) return (void)makeNotice("燃料が足りません");
                  go();
              });
}

void TeamScene::unionSortie() {
    const UnionSortie counted =
        unionSortieOf(team(), USER_DATA()["partners"], static_cast<double>(wallClock()), recoveryTime_, recoveryCost_);
    if (counted.units == 0) return (void)makeNotice("1人以上編成しておく必要があります");
    // An empty recovery means that nobody rests; otherwise it is the shown squad's number, sent
    // once the player agrees to the recovery. It also decides below whether new_items is filed.
    const auto send4698 = [this](std::optional<int> recovery) {
        // The units' rest and the recovery paid are filed even when the scene has gone by the time the reply comes.
        Request request = unionSortieRequest(team()["team_pid"], recovery);
        request.files([recovery](const Reply& reply) {
            if (!reply.ok()) return;
            // The reply's keys are unit ids, turned into integers to look up the partners; an id
            // with no unit record is passed over.
            for (const auto& [pid, start] : reply["rest_chara"].entries())
                if (Record unit = USER_DATA()["partners"][Record(pid).integer64()]; unit.isMap())
                    unit.set("union_battle_start", start);
            if (recovery)
                for (const Record& item : reply["new_items"].values())
                    SetUserData(item);
        });
        send(*this, request, [this](const Reply& reply) {
            if (!reply.ok()) {
                const std::string error = reply.errorText();
                // A refusal without text leaves the player on this screen; one with text shows it
                // and goes to the union view.
                if (error.empty()) return;
                makeNotice(error);
                gm().setView("mode_union");
                return;
            }
            gm().setView("mode_battle", Record::map({{"flagUnionBoss", true}, {"team_id", shown_}}), "mosaic");
        });
    };
    if (counted.resting == 0) return send4698(std::nullopt);
    showAlert(*this, unionSortieQuestion(counted), {"はい", "いいえ"}, [this, send4698](int choice) {
        if (choice == 1) send4698(shown_);
    });
}

void TeamScene::heal(int slot) {
    showAlert(*this, fmt::format("クリスタルを{}消費してHPを回復しますか？", number(healCost_)), {"はい", "いいえ"},
              [this, slot](int choice) {
                  if (choice != 1) return;
                  // The squad's hit points and the crystals paid are filed even when the scene has gone by the
                  // time the reply comes.
                  Request request = healRequest(shown_, slot);
                  // The squad is looked up now and carried along, so that filing the reply needs
                  // no scene to find it.
                  request.files([squad = team()](const Reply& reply) {
                      if (!reply.ok()) return;
                      Record healed = squad;
                      healed.set("team_hp", reply["team_hp"]);
                      for (const Record& item : reply["new_items"].values())
                          SetUserData(item);
                      makeGlobalMenuUpdate();
                  });
                  send(*this, request, [this](const Reply& reply) {
                      if (!reply.ok()) {
                          if (!reply.errorText().empty()) makeNotice(reply.errorText());
                          return;
                      }
                      // The scene keeps HP by squad number written as text. The new value goes in
                      // before buildBoard() draws the slots again.
                      teamHp_.set(std::to_string(shown_), reply["team_hp"]);
                      buildBoard();
                  });
              });
}

} // namespace torva::old::growth
