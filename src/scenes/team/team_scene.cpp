/*
 * Runs the team scene: the post chooses the first view, loading fetches the unit data, and
 * initView opens the formation, a list or the main view with its four cards. `state_`, shared with
 * the formation view, holds the groups, the loaded data and the `backState` that goBack reads to
 * choose between leaving, closing a menu and returning to the main view. Opening a list therefore
 * has to set `backState`, and closing it has to put Main back.
 */
#include "scenes/team/team_scene.hpp"

#include "core/game_state.hpp"
#include "core/music_player.hpp"
#include "core/scene_manager.hpp"
#include "core/text_table.hpp"
#include "platform/device.hpp"
#include "platform/keyboard.hpp"
#include "platform/tween.hpp"
#include "scenes/common/global_menu/global_menu.hpp"
#include "scenes/common/units/owned_units.hpp"
#include "scenes/common/units/unit_panels.hpp"
#include "scenes/common/units/unit_picker.hpp"
#include "scenes/team/growth/booster_window.hpp"
#include "scenes/team/growth/chara_list.hpp"
#include "scenes/team/item_view.hpp"
#include "scenes/team/requests.hpp"
#include "toolkit/back_button.hpp"
#include "toolkit/dialog.hpp"
#include "toolkit/press.hpp"

namespace torva::team {
namespace {

constexpr int backText = 10025;

LayoutLabel cardLabel(std::string text) {
    return {.name = std::move(text), .fontSize = 18, .vertical = true};
}

void showBooster(const PickerSelection& selection) {
    using enum PanelSection;
    // The booster is looked up anew on opening and again on completion, so the icon is reloaded
    // from the record as the enhancement left it.
    const auto enhance = [booster = selection.record, icon = selection.icon] {
        equipSpEnhance(ownedUnit(IconKind::Fairy, booster),
                       [booster, icon] { icon.reload(ownedUnit(IconKind::Fairy, booster)); });
    };
    makeEquipStatus(selection.pane, selection.record,
                    {.defaultInfo = {Status, PassiveSkill, PanelSection::Button},
                     .changeInfo = {Info},
                     .buttonText = "強化",
                     .pushFunc = enhance});
}

} // namespace

void TeamScene::init(const Record& post) {
    bgm().loadPlay("sound/document/bgm/home.mp3");
    newRect(root(), 2 * screen::width, 2 * screen::height).at(screen::center).filled(black);
    state_.bgGroup = newGroup(root());
    state_.mainGroup = newGroup(root());

    firstView_ = post["view"].text();
    // A missing team type falls back to Quest and, below, an empty back post to an empty map, so
    // leave can hand the post on without a check.
    postedType_ = static_cast<TeamType>(post["postTeamType"].integer(static_cast<int>(TeamType::Quest)));
    backScene_ = post["backScene"].text();
    backPost_ = post["backPost"].empty() ? Record::map() : post["backPost"];
}

void TeamScene::touch(const TouchEvent&) {
    keyboard::release();
}

void TeamScene::final() {
    keyboard::release();
    device::setIdleTimer(true);
    delBackButton();
}

void TeamScene::initFucn() {
    requestUnitData(*this, endLoad([this](const Reply& reply) { state_.unitData = reply.data(); }));
}

void TeamScene::initView() {
    // A named view skips the main view and its guide; an empty or unrecognised name falls through
    // to them.
    if (firstView_ == "setting") return openPostedFormation();
    if (firstView_ == "chara") return openCharaView();
    if (firstView_ == "equipSp") return openBoosterView();
    // A scene sends the player here when more equipment is held than the cap allows.
    if (firstView_ == "item") return openItems(ItemViewTab::EquipNormal);
    showMainView();
    guideMainView();
}

// A back scene that the scene manager does not know gives way to the base class's exit.
void TeamScene::leave() {
    if (gm().knows(backScene_))
        gm().setViewWhenFree(backScene_, backPost_);
    else
        LoadingScene::leave();
}

// With a known back scene the player returns there from whatever view is open. Otherwise Main
// leaves the scene, PlayerSkill steps back one level to Enhance, and the remaining states lead to
// the main view.
void TeamScene::goBack() {
    if (gm().knows(backScene_) || state_.backState == BackState::Main) return leave();
    if (state_.backState != BackState::PlayerSkill) return showMainView();
    // Set before the menu is closed, so that code run by the closing already finds the new state.
    state_.backState = BackState::Enhance;
    if (state_.closeSelectMenu) state_.closeSelectMenu();
}

void TeamScene::showMainView() {
    makeGlobalMenu("team");
    state_.backState = BackState::Main;
    const Layout layout = state_.showLayout("mode_team", {.textObj = {{"teamButton", cardLabel("編成")},
                                                                      {"charaButton", cardLabel("仮想兵器強化")},
                                                                      {"productButton", cardLabel("アイテム・装備")},
                                                                      {"equipSp", cardLabel("ブ｜スタ｜強化")}}});
    // Labels and cards have separate names: the booster's label is `equipSp` but its card is
    // `equipSpEntry`, so a renamed entry must be matched in each list.
    for (const char* label : {"teamButton", "charaButton", "productButton", "equipSp"})
        layout.button(label).setPos({0, -80});
    const std::pair<const char*, Action> entries[] = {{"team", [this] { formation_.show({}); }},
                                                      {"chara", [this] { openCharaView(); }},
                                                      {"equipSpEntry", [this] { openBoosterView(); }},
                                                      {"product", [this] { openItems(ItemViewTab::Item); }}};
    // The cards drop in one after another, with delays of 150, 200, 250 and 300.
    double delay = 150;
    for (const auto& [name, open] : entries) {
        const Node card = layout[name];
        Push(card, open);
        // The card already stands in its final place; the tween starts it 300 higher and
        // transparent, and ends where the layout put it.
        tween::from(card, {.time = 500, .delay = delay, .y = card.y() - 300, .alpha = 0, .easing = Easing::OutExpo});
        delay += 50;
    }
}

/// Nothing stands behind this view, so a failure must offer a way on.
void TeamScene::openPostedFormation() {
    // A retry calls this method again, so a second failure shows the same alert. The other button
    // takes the same way as the back button.
    formation_.show({postedType_}, [this](const Reply& reply) {
        showAlert(*this, reply.errorText(), {"リトライ", getTextData(backText)}, [this](int selected) {
            if (selected == 1)
                openPostedFormation();
            else
                goBack();
        });
    });
}

void TeamScene::openCharaView() {
    state_.backState = BackState::Show;
    charaSelectMenu(Owner(*this).bind([this] { onListClosed(); }));
}

void TeamScene::openBoosterView() {
    state_.backState = BackState::Show;
    itemSelectMenu(IconKind::Fairy, ListKind::Fairy, USER_DATA()["fairys"].values(),
                   {.pushFunc = showBooster, .endFunc = [this] { onListClosed(); }, .offset = -20});
}

// Closing the items returns to a known back scene at once, whereas the character and booster lists
// go through onListClosed and stay in the team scene.
void TeamScene::openItems(ItemViewTab first) {
    state_.backState = BackState::Show;
    openItemView(first, [this] {
        if (gm().knows(backScene_))
            leave();
        else
            onListClosed();
    });
}

/// A list that the post opened has no main view beneath it yet.
void TeamScene::onListClosed() {
    state_.backState = BackState::Main;
    // A main view that is already built is left as it stands, without a replay of its entrance.
    if (state_.mainGroup.childCount() == 0) showMainView();
}

} // namespace torva::team
