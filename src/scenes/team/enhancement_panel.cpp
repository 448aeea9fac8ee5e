/*
 * Runs the enhancement tabs beside the select menu of the team scene. openEnhancementList installs
 * a hook in the menu, and the hook opens a Panel for the selected unit. The panel builds its tabs,
 * requests the unit's detail and only then draws the current tab, so whatever a tab shows rests on
 * a loaded detail. Tabs drawn elsewhere get an EnhancementTab with actions that lead back here to
 * redraw, reload or refresh, while training is drawn by the panel itself. The list button ends the
 * menu and opens the list again with the same unit selected.
 */
#include "scenes/team/enhancement_panel.hpp"

#include "core/text_table.hpp"
#include "core/units.hpp"
#include "platform/tween.hpp"
#include "scenes/team/enhancement_tab.hpp"
#include "scenes/team/growth/level_up_panel.hpp"
#include "scenes/team/requests.hpp"
#include "scenes/team/tab_marker.hpp"
#include "toolkit/press.hpp"
#include "toolkit/status_panel.hpp"

namespace torva::team {
namespace {

/// By the numbers of their labels.
enum class Tab { RankUp = 4001, BreakUp = 4007, SkillLvUp = 4012, LvUp = 4015 };
// Takes the place of the LvUp label when the unit is a booster.
constexpr int boosterTrainingText = 4016;

// Stays attached to its root group, where EnhancementPanel::hideCharaTabs finds it again. Its
// button handlers capture `this`.
class Panel {
public:
    // trainingOnly_ reads menu_ because `selection` has been moved from by then. This needs menu_
    // to be declared before trainingOnly_, as members are initialised in the order of declaration.
    Panel(Group root, SceneState& scene, Enhancement selection)
        : root_(root), scene_(scene), menu_(std::move(selection)), trainingOnly_(menu_.showPlayerChara) {}

    void open() {
        scene_.backState = BackState::Enhance;
        addListButton();
        // Lists of other kinds get the list button and nothing more.
        if (menu_.type != SelectList::Chara && !isBooster()) return;
        // The controls cover the list, which the list button brings back.
        const Group list = menu_.parts.group("listGroup");
        root_.parent().toFront();
        root_.setPosition(root_.parent().contentToLocal(list.localToContent({0, -4})));
        touchOff(setImage(root_, "image/ui/team/enhance_panel.png"));
        controls_ = newGroup(root_);
        tabGroup_ = newGroup(list);
        reloadDetail();
    }

    void hideCharaTabs(bool hide) {
        trainingOnly_ = hide;
        reloadDetail();
    }

private:
    [[nodiscard]] const Record& unit() const { return menu_.data; }
    [[nodiscard]] bool isBooster() const { return menu_.type == SelectList::Fairy; }
    [[nodiscard]] bool isClass() const { return !isBooster() && isProtagonist(unit()["no"].integer()); }

    // The order is that of the tabs from the top, and the first entry is the one opened when the
    // current tab is not on offer.
    [[nodiscard]] std::vector<Tab> offeredTabs() const {
        if (isBooster() || trainingOnly_) return {Tab::LvUp};
        if (isClass()) return {Tab::SkillLvUp, Tab::LvUp};
        return {Tab::RankUp, Tab::BreakUp, Tab::SkillLvUp, Tab::LvUp};
    }

    void addListButton() {
        menu_.parts["enhanceButton"].setVisible(false);
        const Node button = menu_.parts["listButton"];
        button.setVisible(true);
        tween::from(button, {.time = 300, .delay = 200, .x = button.x() + 100, .easing = Easing::OutBack});
        Push(button, [this] {
            // The old menu is ended before the new one is opened, which then receives the same
            // list and options.
            menu_.endFunc();
            openEnhancementList(scene_, menu_.type,
                                {.list = menu_.list,
                                 .defSort = true,
                                 .enhanceInfo = menu_.enhanceInfo,
                                 .selectChara = unit(),
                                 .showPlayerChara = menu_.showPlayerChara});
        });
    }

    void reloadDetail() {
        controls_.removeChildren();
        // Clearing the detail marks it as not loaded. A tab pressed before the reply then asks
        // again instead of drawing the old values, and after a failed request a press on a tab
        // serves as another try.
        detail_ = {};
        addTabs();
        requestUnitDetail(root_, unit(), [this](const Reply& reply) {
            if (!reply.ok()) return;
            detail_ = reply.data();
            // Opens whichever tab is current when the reply arrives, which may differ from the one
            // current at the request.
            openTab(current_);
        });
    }

    void addTabs() {
        tabGroup_.removeChildren();
        tabs_.clear();
        for (const Tab tab : offeredTabs()) {
            const std::string label = getTextData(isBooster() ? boosterTrainingText : static_cast<int>(tab));
            // Read before the tab is inserted, so the tabs stand at -128, -90, -52 and -14. The
            // name below also counts from 1, as the right side of an assignment is evaluated
            // before tabs_[tab] adds its entry.
            const double y = -128.0 + 38 * std::ssize(tabs_);
            tabs_[tab] = makeGeneralButton(tabGroup_, "image/ui/Team_base_tab.png", label)
                             .at(188, y)
                             .withAlpha(0.8)
                             .named("enhanceTab" + std::to_string(tabs_.size() + 1))
                             .onPress([this, tab] { openTab(tab); });
        }
        marker_ = newTabMarker(tabGroup_);
        // Keeps the tab across a reload where possible. The initial RankUp is not offered to a
        // booster, which gets LvUp, nor to a class, which gets SkillLvUp.
        if (!tabs_.contains(current_)) current_ = offeredTabs().front();
    }

    void openTab(Tab tab) {
        // Set before the check of the detail, so that the reply opens the tab just pressed.
        current_ = tab;
        if (detail_.absent()) return reloadDetail();
        for (const auto& [kind, button] : tabs_)
            button.setAlpha(kind == tab ? 1 : 0.8);
        marker_.pointAt(tabs_[tab]);
        controls_.removeChildren();
        switch (tab) {
        case Tab::RankUp: return drawRankUpTab(context());
        case Tab::BreakUp: return drawAwakeningTab(context());
        case Tab::SkillLvUp: return drawSkillTab(context());
        case Tab::LvUp: return drawTrainingTab();
        }
    }

    [[nodiscard]] EnhancementTab context() {
        // The actions are bound to the root group, since a tab may call them after a reply, when
        // the panel may have gone.
        const Owner owner = root_;
        return {.scene = scene_,
                .panel = owner,
                .controls = controls_,
                .unit = unit(),
                .detail = detail_,
                .redraw = owner.bind([this] { openTab(current_); }),
                .reloadDetail = owner.bind([this] { reloadDetail(); }),
                .refreshUnit = owner.bind([this] { refreshUnit(); })};
    }

    // Boosters, ordinary characters and the two tiers of classes each have their own level table.
    [[nodiscard]] std::string_view levelsField() const {
        if (isBooster()) return "fairy_lvs";
        if (!isClass()) return "chara_lvs";
        return charaTier(unit()["no"].integer()) == CharaTier::LowClass ? "lowchara_player_lvs"
                                                                        : "highchara_player_lvs";
    }

    void drawTrainingTab() {
        // For a class, the reply to a raise brings skill points, which are set on the detail;
        // other units pass an empty handler.
        const auto keepPoints = [detail = detail_](const Reply& reply) {
            Record(detail).set("skill_point", reply["skill_point"]);
        };
        levelUpWindow({.host = controls_,
                       .statusGroup = menu_.pane,
                       .levels = scene_.unitData[levelsField()],
                       .items = scene_.unitData[isBooster() ? "fairy_lv_items" : "chara_lv_items"],
                       .detail = detail_,
                       .unit = unit(),
                       .onRaised = isClass() ? OnReply(keepPoints) : OnReply()});
    }

    void refreshUnit() {
        menu_.icon.reload();
        menu_.pane.removeChildren();
        // Can assume a character: this action goes out through context(), and a booster is offered
        // only the training tab, which does not take one.
        showStatus(menu_.pane, IconKind::Chara, unit(), {.rank_max = scene_.rankMax()});
    }

    Group root_;
    SceneState& scene_;
    Enhancement menu_;
    bool trainingOnly_;
    Record detail_;
    Tab current_ = Tab::RankUp;
    Group controls_;
    Group tabGroup_;
    std::map<Tab, Node> tabs_;
    TabMarker marker_;
};

} // namespace

void EnhancementPanel::hideCharaTabs(bool hide) const {
    // Does nothing when no panel is attached to the group.
    if (auto* panel = attached<Panel>()) panel->hideCharaTabs(hide);
}

EnhancementPanel openEnhancementPanel(SceneState& scene, const Enhancement& selection) {
    const EnhancementPanel root(newGroup(selection.parts.group("statusGroup")).id());
    root.attach<Panel>(root, scene, selection).open();
    return root;
}

void openEnhancementList(SceneState& scene, SelectList type, SelectMenuOptions options) {
    // Replaces any hook that the caller has set. The scene is captured by reference and must
    // outlive the menu.
    options.enhanceFunc = [&scene](const Enhancement& selection) { openEnhancementPanel(scene, selection); };
    scene.closeSelectMenu = makeSelectMenu(scene.mainGroup, type, std::move(options));
}

} // namespace torva::team
