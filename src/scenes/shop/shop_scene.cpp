/*
 * Runs the shop scene: it loads the overview, opens the page that the post asked for and swaps
 * pages inside one frame. `init` reads the post and sets up the groups, `initFucn` fetches the
 * overview, and `initView` opens the first page. The sub-shops fetch their own lists and build
 * through `makeShopSubPage`, with `whenListed` catching failed replies. `post_.page` remembers
 * where the visit began, which decides where the back button leads, and `pageStands_` tells
 * whether there is a page to stay on.
 */
#include "scenes/shop/shop_scene.hpp"

#include "core/music_player.hpp"
#include "core/saved_files.hpp"
#include "core/scene_manager.hpp"
#include "core/text_table.hpp"
#include "platform/device.hpp"
#include "platform/keyboard.hpp"
#include "scenes/common/global_menu/global_menu.hpp"
#include "scenes/shop/billing/checkout.hpp"
#include "scenes/shop/billing/store_page.hpp"
#include "scenes/shop/counters/counters.hpp"
#include "scenes/shop/guidance.hpp"
#include "scenes/shop/top_page.hpp"
#include "toolkit/particle.hpp"
#include "toolkit/toast.hpp"

#include <fmt/format.h>

namespace torva::shop {

void ShopScene::init(const Record& post) {
    bgm().loadPlay("sound/document/bgm/home.mp3");
    newRect(root(), 2 * screen::width, 2 * screen::height).at(screen::center).filled(black);
    bgGroup_ = newGroup(root());
    mainGroup_ = newGroup(root());
    tutoGroup_ = newGroup(root());
    post_ = ShopPost::from(post);
    charaShop_.badges = loadSavedRecord(shopBadgeFile);

    // A purchase left over from an earlier visit is granted wherever the player is, and must not pull them away.
    checkout().beginVisit(*this, [this](StoreKind kind) {
        // Rebuilds the store only for a visit that began there.
        if (viewStands() && post_.page == Page::Store) shopPurchase(tabNameOf(kind));
    });
}

void ShopScene::touch(const TouchEvent&) {
    keyboard::release();
}

// Until the view stands, the loading scene deals with a dropped request. Afterwards the player
// keeps the current page, or gets the top page if none was built yet.
void ShopScene::onRequestDropped() {
    if (!viewStands()) return LoadingScene::onRequestDropped();
    fallBackToTopPage();
}

void ShopScene::final() {
    keyboard::release();
    device::setIdleTimer(true);
}

void ShopScene::initFucn() {
    requestOverview(*this, [this](const Reply& reply) {
        if (!reply.ok()) {
            // Without the overview no top page can be built, so the scene is left and the error is
            // shown over the way out.
            leave();
            return makeNoticeWindow(reply.errorText());
        }
        // Stored before `loaded()`, because the top page takes its entries from it.
        overview_ = reply.data();
        loaded();
    });
}

void ShopScene::initView() {
    if (!post_.page) {
        makeNoticeWindow(inPlayersLanguage("ショップが見つかりません", "找不到商店"));
        return fallBackToTopPage();
    }
    open(*post_.page);
    // `showTopPage` points at the entry itself, so this covers just the visits that begin on
    // another page.
    if (post_.page != Page::Top) pointAtCharaEntry();
}

void ShopScene::leave() {
    // The scene named by the post may be unknown to the manager; the home scene then takes its
    // place.
    gm().setViewWhenFree(gm().knows(post_.backScene) ? post_.backScene : "mode_home", post_.backPost);
}

// Does not touch `post_.page`: a sub-page opened from the top page must still find Top there to
// lead back to it.
void ShopScene::open(Page page) {
    switch (page) {
    case Page::Top: return showTopPage();
    case Page::Chara: return openCharaShop(*this);
    case Page::CoinTrade: return openCoinTradeShop(*this);
    case Page::Glow: return openGlowShop(*this);
    case Page::GuildMedals: return openMedalShop(*this, MedalShop::Guild);
    case Page::ArenaMedals: return openMedalShop(*this, MedalShop::Arena);
    case Page::WorldMedals: return openMedalShop(*this, MedalShop::World);
    case Page::Exchange: return openExchangeShop(*this);
    case Page::Event: return openEventShop(*this);
    case Page::Store: return shopPurchase(post_.storeTab);
    }
}

void ShopScene::shopPurchase(std::string_view tab) {
    // The tab is copied into a string because the reply comes later, when the characters behind
    // the view may be gone.
    requestStoreList(*this, whenListed([this, tab = std::string(tab)](const Reply& reply) {
        showStorePage(*this, reply.data(), tab);
    }));
}

OnReply ShopScene::whenListed(OnReply build) {
    return [this, build = std::move(build)](const Reply& reply) {
        if (reply.ok()) return build(reply);
        makeNoticeWindow(reply.errorText());
        fallBackToTopPage();
    };
}

void ShopScene::showTopPage() {
    buildFrame("scene_shop", [this] { leave(); });
    addEntries(mainGroup_, entriesOf(overview_), charaShop_.badges, [this](Page page) { open(page); });
    pointAtCharaEntry();
}

// `pageStands_` is not reset during the visit, so this acts only while no frame has been built.
// Setting Top first makes the back button of later sub-pages return here instead of leaving the
// shop.
void ShopScene::fallBackToTopPage() {
    if (pageStands_) return;
    post_.page = Page::Top;
    showTopPage();
}

SubPage ShopScene::makeShopSubPage(std::string_view bgimg) {
    // Decided when the button is pressed. A visit that began on the top page goes back to it; one
    // that came straight to a sub-page leaves for the scene it came from.
    const Layout layout = buildFrame(
        "scene_shop_content", [this] { post_.page == Page::Top ? showTopPage() : leave(); }, bgimg);
    const Group listGroup = layout.group("listGroup");
    return {
        .header = newGroup(listGroup).at(18, 15), .list = newGroup(listGroup), .iconGroup = layout.group("iconGroup")};
}

// The top page and the sub-pages both pass through here, which makes it the one place that marks a
// page as standing. Only the layout name, the back action and the picture differ.
Layout ShopScene::buildFrame(std::string_view layoutName, Action backFunc, std::string_view bgimg) {
    pageStands_ = true;
    makeGlobalMenu("shop", {.topHide = true, .sideHide = true, .sideHideGuild = true, .backFunc = std::move(backFunc)});
    Layout layout = loadUIData(mainGroup_, bgGroup_, layoutName);
    layout.rootBg().setFill(grey(0.7));
    if (!bgimg.empty()) setImage(bgGroup_, fmt::format("image/document/bg/{}.png", bgimg)).at(screen::center);
    newParticle(bgGroup_, "image/effect/W_home_bg/home_bg.json", "image/effect/W_home_bg/home_bg.png")
        .at(screen::center);
    return layout;
}

} // namespace torva::shop
