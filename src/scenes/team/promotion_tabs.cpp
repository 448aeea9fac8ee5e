/*
 * Draws the controls of the rank-up and awakening tabs and carries a promotion through. A tab
 * works out the first obstacle and builds its decide button around it; without an obstacle, the
 * button opens a before-and-after preview, whose yes button sends the request. Success reloads the
 * detail, plays the effect over the preview and then refreshes the unit. Awakening also needs a
 * crystal chosen in a popup, and each choice draws the tab anew.
 */
#include "core/text_table.hpp"
#include "scenes/common/effects/growth_effects.hpp"
#include "scenes/common/global_menu/global_menu.hpp"
#include "scenes/team/enhancement_tab.hpp"
#include "scenes/team/growth_preview.hpp"
#include "scenes/team/requests.hpp"
#include "scenes/team/rules/promotion.hpp"
#include "toolkit/label.hpp"
#include "toolkit/popup.hpp"
#include "toolkit/press.hpp"
#include "toolkit/toast.hpp"

namespace torva::team {
namespace {

enum TextNo {
    RankUpText = 4001,
    TopRankText = 4002,
    MaterialsText = 4003,
    CoinsText = 4004,
    MaterialsShortText = 4005,
    CoinsShortText = 4006,
    AwakenText = 4007,
    TopAwakeningText = 4008,
    RankTooLowText = 4009,
    ChooseCrystalText = 4010,
    NoCrystalChosenText = 4011,
};

constexpr Point costPlace{0, -30};

/// What the button reads when nothing that the player holds could move the obstacle.
std::optional<TextNo> deadEndLabel(Obstacle obstacle) {
    switch (obstacle) {
    case Obstacle::TopRank: return TopRankText;
    case Obstacle::TopAwakening: return TopAwakeningText;
    case Obstacle::RankTooLow: return RankTooLowText;
    default: return std::nullopt;
    }
}

// The low-rank and top-awakening notices are reached from the crystal slot, since the decide
// button takes no touch in those cases.
void tell(Obstacle obstacle) {
    switch (obstacle) {
    case Obstacle::Materials: makeNotice(getTextData(MaterialsShortText)); break;
    case Obstacle::Coins: makeNotice(getTextData(CoinsShortText)); break;
    case Obstacle::NoChoice: makeNotice(getTextData(NoCrystalChosenText)); break;
    case Obstacle::RankTooLow: makeNotice("ランク不足です"); break;
    case Obstacle::TopAwakening: makeNotice("最大覚醒済みです"); break;
    default: break;
    }
}

// There are three cases. A dead end replaces the label and turns touch off. Another obstacle, such
// as missing coins, keeps the label and the touch, and a press tells the reason. With no obstacle,
// a press runs `decide`.
void addDecideButton(Group controls, TextNo label, Obstacle obstacle, Action decide) {
    const auto deadEnd = deadEndLabel(obstacle);
    const Button button = makeGeneralButton(controls, "image/ui/Search_BTN1.png", getTextData(deadEnd.value_or(label)));
    button.at(0, 80).named("decide").onPress(obstacle == Obstacle::None ? std::move(decide)
                                                                        : [obstacle] { tell(obstacle); });
    if (obstacle != Obstacle::None) button.changeEffect();
    setTouchFlag(button, !deadEnd);
}

void addHeading(Group controls, TextNo text) {
    newText(controls, getTextData(text), {.size = 12, .color = white}).at(0, -78);
}

void addCoinRow(Group controls, const Record& cost) {
    newText(controls, getTextData(CoinsText) + ":", {.size = 12, .color = white}).anchored(anchor::right).at(10, 35);
    newLabel(controls, cost.text("--"), 12, {16, 35}, coinsSuffice(cost) ? white : rgb(255, 70, 70));
}

Icon newCostIcon(Group parent, const MaterialCost& cost, bool showInfo = false) {
    return newIcon(parent, cost.no, IconKind::Item, {.showInfo = showInfo, .costNum = cost.count});
}

using Celebration = void (*)(Owner, const Record& chara, Action onEnd);

// A failed reply leaves the preview standing and the unit as it was. On success the overlay stays
// until the effect has ended, because the effect is drawn in it; only then is the unit refreshed.
OnReply celebrating(const EnhancementTab& tab, Group overlay, Celebration celebrate) {
    return [tab, overlay, celebrate](const Reply& reply) {
        if (!reply.ok()) return;
        tab.reloadDetail();
        makeGlobalMenuUpdate();
        celebrate(overlay, tab.unit, [overlay, refreshUnit = tab.refreshUnit] {
            overlay.remove();
            refreshUnit();
        });
    };
}

void offerRankUp(const EnhancementTab& tab) {
    openGrowthPreview(
        tab.unit, {.rank_max = tab.scene.rankMax(), .rankUp = tab.detail["rank_up"]}, tab.detail["rank_up_text"].text(),
        [tab](Group overlay) { requestRankUp(tab.panel, tab.unit, celebrating(tab, overlay, rankUpEffect)); });
}

void offerAwakening(const EnhancementTab& tab, int choice) {
    openGrowthPreview(tab.unit, {.rank_max = tab.scene.rankMax(), .breakUp = tab.detail["break_up"]},
                      tab.detail["break_up_text"].text(), [tab, choice](Group overlay) {
                          requestAwakening(tab.panel, tab.unit, choice, celebrating(tab, overlay, breakUpEffect));
                      });
}

// Empty when the detail holds no cost under this number; choice 2 is looked up as "cost2".
std::optional<MaterialCost> awakeningCost(const EnhancementTab& tab, int choice) {
    return MaterialCost::firstOf(tab.detail["break_up"]["cost" + std::to_string(choice)]);
}

// Declared ahead because the popup and the tab call each other: the slot opens the popup, and a
// choice there redraws the tab.
void drawAwakening(const EnhancementTab& tab, std::optional<int> choice);

void openCrystalChoice(const EnhancementTab& tab) {
    const Popup popup = makePopupWindow({.width = 200, .height = 100, .closeMode = CloseMode::CornerButton});
    for (int choice = 1; choice <= awakeningChoices; ++choice) {
        const auto cost = awakeningCost(tab, choice);
        // A missing cost leaves its place free and the others where they are: choices 1, 2 and 3
        // stand at -60, 0 and 60.
        if (!cost) continue;
        const Icon icon = newCostIcon(popup, *cost).at(60 * (choice - 2), 0).named("cost" + std::to_string(choice));
        Push(icon, [tab, popup, cost, choice] {
            // Too few crystals bring a notice and leave the popup open for another choice.
            if (!cost->affordable()) return tell(Obstacle::Materials);
            popup.remove();
            drawAwakening(tab, choice);
        });
    }
}

void drawAwakening(const EnhancementTab& tab, std::optional<int> choice) {
    // This runs again after each choice, so the earlier controls must go first or they would pile
    // up.
    tab.controls.removeChildren();
    const Obstacle obstacle = awakeningObstacle(tab.unit, tab.detail["break_up"], choice.has_value());
    addHeading(tab.controls, ChooseCrystalText);
    const Group slot = newGroup(tab.controls).at(costPlace).named("costSlot");
    setImage(slot, "image/ui/Team_skill_Blank2.png");
    // The cost can be dereferenced because a choice comes from the popup, which offers only
    // numbers that have one.
    if (choice) newCostIcon(slot, *awakeningCost(tab, *choice));
    // At a dead end no crystal would help, so the slot gives the reason instead of opening the
    // popup. Other obstacles, such as a missing choice, still open it.
    Push(slot, [tab, obstacle] { deadEndLabel(obstacle) ? tell(obstacle) : openCrystalChoice(tab); });
    addCoinRow(tab.controls, tab.detail["break_up"]["coin"]);
    // `*choice` relies on `awakeningObstacle` reporting an obstacle while nothing is chosen, for
    // `decide` runs only when there is none.
    addDecideButton(tab.controls, AwakenText, obstacle, [tab, choice] { offerAwakening(tab, *choice); });
}

} // namespace

void drawRankUpTab(const EnhancementTab& tab) {
    const Record next = tab.detail["rank_up"];
    // Without a material cost, the heading, the icon and the coins are left out and the button
    // stands alone.
    if (const auto material = MaterialCost::firstOf(next["cost"])) {
        addHeading(tab.controls, MaterialsText);
        newCostIcon(tab.controls, *material, true).at(costPlace);
        addCoinRow(tab.controls, next["coin"]);
    }
    addDecideButton(tab.controls, RankUpText, rankUpObstacle(next), [tab] { offerRankUp(tab); });
}

void drawAwakeningTab(const EnhancementTab& tab) {
    // The tab opens with no crystal chosen, so a choice lasts only until the tab is drawn again
    // from here.
    drawAwakening(tab, std::nullopt);
}

} // namespace torva::team
