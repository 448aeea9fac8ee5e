/*
 * Builds the home screen in stages: init makes the bare groups and starts decoding the large
 * pictures, initFucn fetches the home data, and initView lays out what depends on them. greet then
 * starts a chain of callbacks, from the login bonus pages to the notice popup to the unlock
 * notices. In the tutorial the chat, the character, the banners, the left column and the greeting
 * are left out. The left column gets initView as its callback for a claimed bonus, so the building
 * steps can run more than once in a visit.
 */
#include "scenes/home/home_scene.hpp"

#include "core/game_state.hpp"
#include "core/music_player.hpp"
#include "core/settings.hpp"
#include "platform/device.hpp"
#include "platform/keyboard.hpp"
#include "platform/runtime.hpp"
#include "platform/tween.hpp"
#include "scenes/common/global_menu/chat_menu.hpp"
#include "scenes/common/global_menu/global_menu.hpp"
#include "scenes/common/global_menu/menu_badges.hpp"
#include "scenes/home/banners.hpp"
#include "scenes/home/favorite_character.hpp"
#include "scenes/home/left_column.hpp"
#include "scenes/home/login_bonus.hpp"
#include "scenes/home/notice_popup.hpp"
#include "scenes/home/requests.hpp"
#include "scenes/home/tutorial_hook.hpp"
#include "toolkit/particle.hpp"

namespace torva::home {
namespace {

// Kept per run and not in the scene, so that coming back to the home does not bring the popup up
// again.
struct NoticePopupOffer {
    bool made = false;
};

struct GrantButton {
    const char* caption;
    Point position;
    SandboxGrant grant;
};

constexpr GrantButton grantButtons[] = {
    {"全装備取得", {50, 135}, SandboxGrant::Equipment},  {"全アバター取得", {50, 160}, SandboxGrant::Avatars},
    {"全キャラ取得", {50, 185}, SandboxGrant::Charas},   {"全ブースター取得", {50, 210}, SandboxGrant::Boosters},
    {"全アイテム獲得", {120, 135}, SandboxGrant::Items},
};

} // namespace

void HomeScene::init(const Record&) {
    bgm().loadPlay("sound/document/bgm/home.mp3");
    // Centred and twice the screen's size, it reaches half a screen past each edge.
    newRect(root(), 2 * screen::width, 2 * screen::height).at(screen::center).filled(black);
    bgGroup_ = newGroup(root());
    mainGroup_ = newGroup(root());
    // The backdrop and the character are the largest pictures of the home: they decode while its data load.
    decodeBackdropSoon("mode_home");
    if (!tutorialCheck()) decodeFavoriteSoon();
}

void HomeScene::touch(const TouchEvent&) {
    keyboard::release();
}

void HomeScene::final() {
    keyboard::release();
    device::setIdleTimer(true);
    makeChatMenu(ChatMode::Del);
}

void HomeScene::initFucn() {
    requestHomeData(*this, endLoad([this](const Reply& reply) {
        // buildScenery, furnish and offerNotices read home_, so it has to be filled before
        // initView runs.
        home_ = reply.data();
        unlockNotices_.setNotices(home_["content_open_data"].valuesByKey());
    }));
}

void HomeScene::initView() {
    const bool inTutorial = tutorialCheck();
    buildScenery();
    putUpMenu();
    if (!inTutorial) {
        makeChatMenu();
        furnish();
        greet();
    }
    // The grants and the tutorial hook come after the branch because they do not depend on it:
    // both can appear in the tutorial too.
    if (setting().sandbox) addSandboxGrants();
    showTutorialHook(*this);
}

void HomeScene::buildScenery() {
    layout_ = loadUIData(mainGroup_, bgGroup_, "mode_home",
                         {.textObj = {{"charaMove", {"キャラ"}}, {"fairyMove", {"妖精"}}, {"doneButton", {"決定"}}}});
    // The group waits 100 lower than the layout puts it, until the move mode of FavoriteCharacter
    // slides it to its own fixed height.
    layout_["buttonGroup"].moveBy(0, 100);
    // A backdrop named by the server replaces whatever the layout has put into bgGroup_; without
    // one, that stays. This has to come before the particles are added, as removeChildren would
    // take them away too.
    if (const std::string backdrop = home_["bg_path"].text(); !backdrop.empty()) {
        bgGroup_.removeChildren();
        setImage(bgGroup_, backdrop).at(screen::center);
    }

    std::string emitter = home_["particle_path"].text();
    std::string texture = home_["particle_image_path"].text();
    // An emitter and its texture belong together, so if either is missing both are replaced: a
    // server emitter is not paired with the built-in texture.
    if (emitter.empty() || texture.empty()) {
        emitter = "image/effect/W_home_bg/home_bg.json";
        texture = "image/effect/W_home_bg/home_bg.png";
    }
    newParticle(bgGroup_, emitter, texture).at(screen::center);
}

void HomeScene::putUpMenu() {
    const Action redrawCharacter = [this] {
        // The character is looked up at each call instead of being captured: the menu is put up
        // before furnish attaches it, and in the tutorial it is not attached at all.
        if (auto* character = layout_["charaGroup"].attached<FavoriteCharacter>()) character->draw();
    };
    makeGlobalMenu(
        "home",
        {.homeBatchFunc = checkHeadBarBadges, .homeSideBatchFunc = checkTownBadge, .hameCharaFunc = redrawCharacter});
}

void HomeScene::addSandboxGrants() const {
    for (const auto& [caption, position, grant] : grantButtons)
        makeGeneralButton(mainGroup_, "image/ui/Search_BTN3.png", caption)
            .at(position)
            .scaledBy(0.7)
            .onPress([grant = grant] { requestSandboxGrant(grant); });
}

void HomeScene::furnish() {
    auto& character =
        layout_["charaGroup"].attach<FavoriteCharacter>(layout_, voice_, [this](bool moving) { clearForMove(moving); });
    character.draw();
    banners_ = addBanners(mainGroup_, home_["banner"].valuesByKey());
    // The resting height is noted once, before a move mode can shift the banners. clearForMove
    // reckons from it and not from the current height, so a mode that ends while the banners still
    // slide does not make them drift.
    bannersY_ = banners_.y();
    character.addTapArea();
    leftColumn_ = addLeftColumn(mainGroup_, home_["event_data"], [this] { initView(); });
    character.addBubble();
}

void HomeScene::clearForMove(bool moving) const {
    makeChatMenu(moving ? ChatMode::Hide : ChatMode::Show);
    makeGlobalMenu(moving ? MenuMode::Hide : MenuMode::Show);
    tween::to(banners_, {.time = 100, .y = bannersY_ + (moving ? 100 : 0)});
    // The column was made at y 0, so its resting height needs no field as that of the banners
    // does.
    tween::to(leftColumn_, {.time = 100, .y = moving ? -250 : 0});
}

void HomeScene::greet() {
    requestLoginBonus(*this, [this](std::vector<LoginBonusPage> pages) {
        showLoginBonus(root(), std::move(pages), [this] { offerNotices(); });
    });
}

void HomeScene::offerNotices() {
    const std::vector<Record> entries = home_["pop"].valuesByKey();
    // The exchange sets the flag and returns its old value, so the first offer goes through and
    // later ones lead straight to the unlock notices. An empty list ends the test before the
    // exchange, which leaves the flag unset for a later visit that does have entries.
    if (entries.empty() || std::exchange(perRun<NoticePopupOffer>().made, true)) return unlockNotices_.showDue();
    popHomeWindow(root(), entries, [this] { unlockNotices_.showDue(); });
}

} // namespace torva::home
