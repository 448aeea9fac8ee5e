/*
 * Opens the workshop and hands over to one of its modes. The rate table is made present before
 * loaded() is called, then the view wires three buttons: creation asks for its recipes first,
 * while synthesis and plugins share one equipment list that is opened in different modes. Sandbox
 * settings add a column of grant buttons.
 */
#include "scenes/town/craft/craft_scene.hpp"

#include "core/game_state.hpp"
#include "core/loaders.hpp"
#include "core/music_player.hpp"
#include "core/request.hpp"
#include "core/settings.hpp"
#include "platform/log.hpp"
#include "platform/tween.hpp"
#include "scenes/common/global_menu/global_menu.hpp"
#include "scenes/town/craft/craft_guides.hpp"
#include "scenes/town/requests.hpp"
#include "toolkit/layout.hpp"
#include "toolkit/press.hpp"
#include "toolkit/toast.hpp"

namespace torva::town {
namespace {

constexpr const char* rateUpTable = "equip_rateup_items";
constexpr double captionSize = 18;

struct SandboxGrant {
    const char* caption;
    int requestCode;
};
constexpr SandboxGrant sandboxGrants[] = {{"全キャラ取得", 9001},
                                          {"全妖精取得", 9002},
                                          {"コイン取得", 9007},
                                          {"全アイテム獲得", 9004},
                                          {"全プラグイン獲得", 9005}};

LayoutLabel modeCaption(std::string text) {
    return {.name = std::move(text), .fontSize = captionSize, .vertical = true};
}

void addModeButton(Node button, double delay, Action open) {
    // Animates from an offset to where the button stands now, so it must already be in its final
    // place. The three delays, 150, 200 and 250, bring the buttons in one after another.
    tween::from(button, {.time = 500, .delay = delay, .y = button.y() - 300, .alpha = 0, .easing = Easing::OutExpo});
    Push(button, std::move(open));
}

} // namespace

void CraftScene::init(const Record& post) {
    FacilityScene::init(post);
    bgm().loadPlay(townMusic);
}

void CraftScene::initFucn() {
    // A table that is already present skips the request; both ways end in loaded().
    if (_getMaster(rateUpTable).present()) return loaded();
    loadMasterTables(*this, {rateUpTable}, [this](const Reply&) { loaded(); });
}

void CraftScene::initView() {
    const Layout layout = loadUIData(main_, background_, "mode_craft",
                                     {.textObj = {{"craftBT", modeCaption("装甲・ファイル作成")},
                                                  {"unionBT", modeCaption("装備合成")},
                                                  {"gemBT", modeCaption("プラグイン")}}});
    // These parts of the shared layout are pushed 520 sideways and not removed, so they still
    // exist under their names.
    for (const char* unused : {"equipButton", "dinnerButton", "craftBG", "tab"})
        layout[unused].moveBy(520, 0);
    makeGlobalMenuUpdate(MenuRedraw::Purse);
    makeGlobalMenu("craft");
    addDriftingLights();

    addModeButton(layout["craftButton"], 150, [this] { openCreateMode(); });
    addModeButton(layout["unionButton"], 200, [this] { equipList_.open(EquipList::Mode::Synthesis); });
    addModeButton(layout["gemButton"], 250, [this] { equipList_.open(EquipList::Mode::Plugin); });
    if (setting().sandbox) addSandboxButtons();
    // Comes last, when the buttons it points among have been made.
    pointAtCreateMode();
}

void CraftScene::addSandboxButtons() {
    // Rows stand 28 apart: 90, 118, 146, 174 and 202 for the five grants.
    for (double y = 90; const SandboxGrant& grant : sandboxGrants) {
        makeGeneralButton(main_, "image/ui/Search_BTN3.png", grant.caption)
            .withScale(0.7)
            .at(42, y)
            .onPress([this, code = grant.requestCode] {
                // The reply is only printed; this handler does not refresh what the screen shows.
                send(*this, Request{code}, [](const Reply& reply) { print(reply.body()); });
            });
        y += 28;
    }
}

void CraftScene::openCreateMode() {
    requestRecipes(*this, [this](const Reply& reply) {
        // Only topWeaponData is tested, the field of the category that CreateList::open shows
        // first. A refusal or a missing collection ends in a notice, and the list stays closed.
        if (reply.refused() || !reply["topWeaponData"].isCollection()) return makeNoticeWindow(reply.errorText());
        createList_.open(reply.data());
    });
}

} // namespace torva::town
