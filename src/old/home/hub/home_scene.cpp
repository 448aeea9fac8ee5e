#include "old/home/hub/home_scene.hpp"

#include "core/animation_mode.hpp"
#include "core/game_state.hpp"
#include "core/gate.hpp"
#include "core/layers.hpp"
#include "core/loaders.hpp"
#include "core/loading_indicator.hpp"
#include "core/music_player.hpp"
#include "core/scene_manager.hpp"
#include "core/settings.hpp"
#include "core/sound_player.hpp"
#include "old/common/frame/bottom_menu.hpp"
#include "old/common/frame/head_bar.hpp"
#include "old/common/frame/scene_exit.hpp"
#include "old/common/frame/top_values.hpp"
#include "old/home/chat/world_chat.hpp"
#include "old/home/hub/home_carousel.hpp"
#include "old/home/hub/home_requests.hpp"
#include "old/home/hub/home_tutorial.hpp"
#include "old/home/hub/idle_reward.hpp"
#include "old/home/parts/scene_links.hpp"
#include "old/home/rules/home_rules.hpp"
#include "old/home/windows/daily_missions.hpp"
#include "old/home/windows/login_bonus.hpp"
#include "old/home/windows/news_list_window.hpp"
#include "old/home/windows/other_menu.hpp"
#include "old/home/windows/present_claims.hpp"
#include "old/home/windows/present_list.hpp"
#include "old/home/windows/profile_card.hpp"
#include "platform/clock.hpp"
#include "platform/effect.hpp"
#include "platform/keyboard.hpp"
#include "platform/tween.hpp"
#include "scenes/common/global_menu/global_menu.hpp"
#include "scenes/menu/options_window.hpp"
#include "toolkit/button.hpp"
#include "toolkit/particle.hpp"
#include "toolkit/plain_button.hpp"
#include "toolkit/press.hpp"
#include "toolkit/toast.hpp"

namespace torva::old::home {
namespace {

constexpr Color unionInk = rgb(230, 245, 255);
constexpr Color unionOutline = rgb(28, 163, 213);
constexpr double expFullLength = 147;
constexpr double columnX = 294;
/// The feature buttons, 110 by 50, fill the tutorial's hole over the gacha button, which stays clear of the menu
/// column.
constexpr double featureX = 206;

/// The places of the hub's furniture on the portrait screen, between the head bar and the bottom menu.
namespace place {
constexpr Point headPanel{104, 66};
constexpr Point secretaryIcon{24, 66};
constexpr Point name{104, 58};
constexpr Point level{178, 58};
constexpr double expLeft = 46;
constexpr double expY = 76;
constexpr Point gear{20, 116}; ///< Below the secretary's picture.
/// Right of the head panel's figures, whose line its caption shares, and clear of the menu column.
constexpr Point eventBanner{222, 112};
/// The feature buttons lie 7 apart, and so clear of the tutorial's pointer over the gacha button, whose hole, 122 by
/// 58, reaches 6 beyond it on either side and 4 above and below.
constexpr double featureTop = 172;
constexpr double featureStep = 57;
constexpr double columnTop = 108;
constexpr double columnStep = 42;
constexpr double chatStep = 47;
} // namespace place

void fadeIn(Node node, double delay) {
    node.setAlpha(0);
    tween::to(node, {.time = 500, .delay = delay, .alpha = 1});
}

/// The stage and gacha buttons rise into place from just above the bottom menu, which they never pass over.
double riseDistance(Node button) {
    return screen::size().height - setting().FOOTER_HEIGHT - button.contentBounds().height() / 2 - button.y();
}

void riseBy(Node node, double distance) {
    const double at = node.y();
    node.setY(at + distance);
    tween::to(node, {.time = 500, .delay = 100, .y = at, .easing = Easing::OutQuad});
}

} // namespace

void HomeScene::init(const Record&) {
    bgm().loadPlay("sound/document/bgm/home.wav");
    gameGroup_ = newGroup(root());
    bgGroup_ = newGroup(gameGroup_);
    mainGroup_ = newGroup(gameGroup_);
    popupGroup_ = newGroup(gameGroup_);
    nextNaviGroup_ = newGroup(layers().now_front);
    makeGlobalMenu(MenuMode::Del);
    makeHeadBar();
    makeBottomMenu("home");
    setTopValue();
    // The usual backdrop is the largest picture of the hub, and the login bonus's page, which a day's first visit
    // opens over it, shows one as large: they are decoded while the home's data load.
    decodeSoon(findTexture("image/ui/bg/SBG_home.png"));
    if (!tutorialCheck()) decodeSoon(findTexture(loginBonusBackdrop));
    phase_ = Phase::Entered;
}

void HomeScene::play() {
    switch (phase_) {
    case Phase::Entered: phase_ = Phase::Loading; return initFucn();
    case Phase::Loading: return;
    case Phase::DataIn:
        loading::stopFunc();
        phase_ = Phase::Shown;
        return initView();
    case Phase::Shown: return;
    }
}

void HomeScene::touch(const TouchEvent&) {
    keyboard::release();
}

void HomeScene::final() {
    presentBadgeCheck_.reset();
    leaveScene();
    if (gameGroup_.alive()) gameGroup_.remove();
    if (nextNaviGroup_.alive()) nextNaviGroup_.removeChildren();
    if (loginBonusGroup_.alive()) loginBonusGroup_.remove();
    // Unanswered, it is asked again at the next visit.
    if (reviewQuestion_.alive()) reviewQuestion_.remove();
}

void HomeScene::initFucn() {
    LoadMasterData(*this, [this] {
        if (maintenanceCheck()) return;
        requestHomeData(*this, [this](const Reply& reply) { readHomeData(reply); });
        if (!tutorialCheck()) armIdleReward();
    });
}

/// A refusal shows its error and leaves the level as it stands; the hub is then built from an empty record.
void HomeScene::readHomeData(const Reply& reply) {
    if (reply.refused() || reply["error_data"].present()) {
        makeNotice(reply.errorText());
        homeData_ = Record::map();
    } else {
        homeData_ = reply.data().clone();
        // Other earlier screens pay experience and report only the gain, or nothing; the home's record is the
        // account's own.
        for (const auto& [mine, theirs] : {std::pair{"level", "lv"}, {"exp", "exp"}})
            if (homeData_["userDatas"][theirs].present()) USER_DATA().set(mine, homeData_["userDatas"][theirs]);
    }
    if (!homeData_["openFlag"].isMap()) homeData_.set("openFlag", Record::map());
    if (_getMaster("user_lvs").isMap()) {
        phase_ = Phase::DataIn;
        return;
    }
    // Reached without the earlier title, which fills the master cache, the head panel would find no level to
    // measure the experience by: the table is asked for first; without it the needed amount stays 0.
    loadMasterTables(*this, {"user_lvs"}, [this](const Reply&) { phase_ = Phase::DataIn; });
}

void HomeScene::initView() {
    const bool inTutorial = tutorialCheck();
    addBackground();
    newParticle(bgGroup_, "image/effect/generic4/hanyo4.json", "image/effect/generic4/hanyo4.png").at(screen::middle());
    secretary_ = std::make_unique<Secretary>(mainGroup_, inTutorial);
    addBannerShield(mainGroup_);
    if (!inTutorial) addEventBanner();
    addFeatureButtons();
    addMenuColumn();
    addBannerFrame();
    addHeadPanel();
    addOptionGear();
    presentBadgeCheck_ = std::make_shared<const std::function<void()>>([this] { checkNotice(); });
    setPresentBadgeCheck(presentBadgeCheck_);
    checkNotice();
    // The review question waits for the bonus pages, which would otherwise come up over it and take its taps.
    if (!inTutorial) {
        makeBannerCarousel(*this, homeData_["banner"]);
        showLoginBonus(*this, [this] { offerReviewOnceClear(); });
    }
    if (setting().sandbox) addSandboxButtons(*this);
    runTutorialStep(*this);
    if (inTutorial) reviewQuestion_ = offerReview(*this);
}

void HomeScene::offerReviewOnceClear() {
    // Not over the news that follows the bonus pages, nor the presents that the player opened meanwhile: it waits
    // until they have come and been closed.
    if (listWindowShown(mainGroup_) || loading::running())
        return (void)after(*this, 200, [this] { offerReviewOnceClear(); });
    reviewQuestion_ = offerReview(*this);
}

void HomeScene::addBackground() {
    const Record flag = homeData_["homeBG"];
    const bool alternative = !tutorialCheck() && (flag.isBool() ? flag.isSet() : flag.is(1));
    const Image background =
        setImage(bgGroup_, alternative ? "image/document/adv_bg/SBG_home_2.png" : "image/ui/bg/SBG_home.png")
            .at(screen::middle());
    if (animationMode() != AnimationMode::Animated) return;
    background.setEffect(effect::crystallize(1000));
    every(background, 4000, [background] {
        tween::to(background, {.time = 500, .effect = 80});
        tween::to(background, {.time = 500, .delay = 500, .effect = 1000});
    });
}

void HomeScene::addEventBanner() {
    if (!homeData_["eventBanner"].present() || !homeData_["eventLimit"].present()) return;
    const bool toShop = homeData_["eventNo"].present();
    const Group banner = newGroup(mainGroup_).at(place::eventBanner);
    banner.setName("eventBanner");
    setImage(banner, homeData_["eventBanner"].text());
    if (const auto caption = eventCaption(homeData_["eventLimit"], toShop))
        newText(banner, *caption, {.size = 8, .color = white, .outline = black}).at(0, -30).fitWidth(50);
    banner.setAlpha(0);
    tween::to(banner, {.time = 1000, .delay = 50, .alpha = 1});
    Push(banner, [toShop] {
        leadTo("mode_stage",
               toShop ? Record::map({{"case", "eventshop"}}) : Record::map({{"case", "eventstage"}, {"view", "home"}}));
    });
}

void HomeScene::addFeatureButtons() {
    const Record open = homeData_["openFlag"];
    stageButton_ = {featureX, place::featureTop};
    gachaButton_ = {featureX, place::featureTop + place::featureStep};
    unionButton_ = {featureX, place::featureTop + 2 * place::featureStep};
    const Point unionButton = unionButton_;
    if (open["stage"].isSet()) {
        const Button stage = makeGeneralButton(mainGroup_, "image/ui/button/side2_stage.png").at(stageButton_);
        stage.setName("stageButton");
        stage.onPress([] { leadTo("mode_stage"); });
        stageRise_ = riseDistance(stage);
        riseBy(stage, stageRise_);
    }
    if (open["gacha"].isSet()) {
        const Button gacha = makeGeneralButton(mainGroup_, "image/ui/button/side2_sign.png").at(gachaButton_);
        gacha.setName("gachaButton");
        gacha.onPress([] { leadTo("mode_gacha"); });
        riseBy(gacha, riseDistance(gacha));
    }
    if (!open["union"].isSet()) return;
    const Button guild = makeGeneralButton(mainGroup_, "image/ui/button/side2_guild.png").at(unionButton);
    guild.setName("unionButton");
    if (open["union"].isText()) {
        guild.changeEffect();
        // The button's art carries its own lettering: the words of the gate stand on a band across it, which keeps
        // them clear of the letters beneath.
        newRect(mainGroup_, 102, 30).filled(black).withAlpha(0.85).at(unionButton).setName("unionGateBand");
        newText(mainGroup_, open["union"].text(), {.size = 11, .color = unionInk, .outline = unionOutline})
            .at(unionButton)
            .fitWidth(100);
        return;
    }
    guild.onPress([this] {
        checkUnionGate(*this, [](const Reply& reply) {
            // A refusal is no answer to the gate: the player stays, told why.
            if (reply.refused()) return void(makeNotice(reply.errorText()));
            if (reply["joinCheck"].is(0))
                return void(makeNotice("ユニオン解散・脱退後24時間は\nユニオン設立・加入はできません。"));
            leadTo("mode_union");
        });
    });
}

void HomeScene::addMenuColumn() {
    struct Entry {
        const char* image;
        const char* name;
        std::function<void()> press;
        double delay;
    };
    const Record chatFlag = homeData_["world_chat"];
    const bool chat = chatFlag.isBool() ? chatFlag.isSet() : chatFlag.is(1);
    const std::vector<Entry> entries{
        {"image/ui/button/side_ｐresents.png", "presentsButton", [this] { presentWindow(); }, 100},
        {"image/ui/button/side_info.png", "newsButton", [this] { newsWindow(); }, 150},
        {"image/ui/button/side_day.png", "missionsButton", [this] { openDailyMissions(*this); }, 200},
        {"image/ui/button/side_other.png", "otherButton", [this] { openOtherMenu(*this); }, 250},
    };
    double y = place::columnTop;
    std::vector<Point> places;
    for (const Entry& entry : entries) {
        const Button button = makeGeneralButton(mainGroup_, entry.image).at(columnX, y);
        button.setName(entry.name);
        button.onPress(entry.press);
        fadeIn(button, entry.delay);
        places.push_back({columnX, y});
        y += place::columnStep;
    }
    y += place::chatStep - place::columnStep;
    if (chat) {
        const Button button = makeGeneralButton(mainGroup_, "image/ui/button/side_chat.png").at(columnX, y);
        button.setName("chatButton");
        // The window takes the whole portrait screen, its close button and entry row where the bottom menu stands, so
        // it lies above the head bar and the bottom menu; its close button leads back to the hub.
        button.onPress([] { openWorldChat(newGroup(layers().now_front).named("worldChat")); });
        fadeIn(button, 300);
        y += place::chatStep;
    }
    const Button bonus = makeGeneralButton(mainGroup_, "image/ui/button/side_bonus.png").at(columnX, y);
    bonus.setName("bonusButton");
    bonus.onPress([] { leadTo("mode_pay"); });
    fadeIn(bonus, 300);
    badges_ = std::make_unique<HomeBadges>(mainGroup_, BadgePlaces{.presents = places[0],
                                                                   .missions = places[2],
                                                                   .purchaseBonus = {columnX, y},
                                                                   .stageButton = stageButton_,
                                                                   .unionButton = unionButton_});
    // A mark comes in with its button, never before it: with the column's fade, and on the stage button as it rises.
    using Mark = HomeBadges::Mark;
    fadeIn(badges_->mark(Mark::Presents), entries[0].delay);
    fadeIn(badges_->mark(Mark::Missions), entries[2].delay);
    fadeIn(badges_->mark(Mark::PurchaseBonus), 300);
    for (const Mark onStage : {Mark::Star, Mark::Delegation})
        riseBy(badges_->mark(onStage), stageRise_);
}

void HomeScene::addBannerFrame() {
    const Image frame = setImage(mainGroup_, "image/ui/home/banner.png").at(bannerArea());
    frame.setScale(bannerAreaSize().width / std::max(frame.width(), 1.0),
                   bannerAreaSize().height / std::max(frame.height(), 1.0));
    frame.setVisible(!tutorialCheck());
}

void HomeScene::addHeadPanel() {
    const Group panel = newGroup(mainGroup_);
    panel.setName("headPanel");
    setImage(panel, "image/ui/home/head_player.png").at(place::headPanel);
    constexpr Color clear = rgb(0, 0, 0, 0);
    newButton(panel, USER_DATA()["name"].text(),
              {.width = 75, .height = 20, .size = 12, .color = white, .fill = clear, .radius = 4})
        .at(place::name);
    const Record level = homeData_["userDatas"]["lv"].orElse(USER_DATA()["level"]);
    newButton(panel, "Lv." + level.text(), {.width = 40, .height = 15, .size = 10, .color = white, .fill = clear})
        .at(place::level);

    const Image icon = setImage(panel, "image/document/icon/R" + secretaryNumber(resolveSecretary()) + "_Icon.png")
                           .scaledBy(1.2)
                           .at(place::secretaryIcon);
    icon.setMask({.path = "image/ui/home/head_player_mask2.png"});
    icon.setName("secretaryIcon");
    Push(icon, [this] { nameChange(); });

    setImage(panel, "image/ui/home/head_exp1.png").anchored(anchor::left).at(place::expLeft, place::expY);
    expFill_ = setImage(panel, "image/ui/home/head_exp2.png").anchored(anchor::left).at(place::expLeft, place::expY);
    const ExpNumbers numbers = expNumbers(
        level.integer(), homeData_["userDatas"]["exp"].orElse(USER_DATA()["exp"]).number(), _getMaster("user_lvs"));
    expNeeded_ = numbers.needed;
    const std::string shown =
        numbers.capped ? "-/-" : Record(numbers.gained).text() + "/" + Record(numbers.needed).text();
    newText(panel, shown, {.size = 7, .color = white, .outline = black})
        .anchored(anchor::right)
        .at(place::expLeft + expFullLength, place::expY + 8)
        .fitWidth(35);
    if (numbers.capped) {
        expFill_.setVisible(false);
        expFill_ = {};
        return;
    }
    updateExpGage(numbers.gained, false);
}

void HomeScene::updateExpGage(double value, bool animate) {
    if (!expFill_.alive()) return;
    const double length = expFillLength(value, expNeeded_, expFullLength);
    const double scale = length / std::max(expFill_.width(), 1.0);
    if (!animate) return expFill_.setXScale(std::max(scale, 0.0001));
    tween::to(expFill_, {.time = 1000, .xScale = std::max(scale, 0.0001)});
}

void HomeScene::addOptionGear() {
    const Button gear = makeGeneralButton(mainGroup_, "image/ui/common/generic_pict_option.png").at(place::gear);
    gear.setName("optionGear");
    fadeIn(gear, 300);
    // The options of the menu windows, laid out for the portrait screen; a changed option enters the hub afresh.
    gear.onPress([] {
        menu::makeOptionScene(
            [](bool changedOption) {
                if (changedOption) leadTo("mode_home");
            },
            menu::portraitOptions);
    });
}

void HomeScene::checkNotice() {
    if (badges_) badges_->checkNotice();
}

void HomeScene::newsWindow() {
    home::newsWindow(mainGroup_);
}

void HomeScene::presentWindow() {
    home::presentWindow(mainGroup_);
}

void HomeScene::nameChange() {
    home::nameChange(mainGroup_);
}

Group HomeScene::loginBonusGroup() {
    if (!loginBonusGroup_.alive()) loginBonusGroup_ = newGroup(stage());
    loginBonusGroup_.toFront();
    return loginBonusGroup_;
}

Point HomeScene::gachaPointerPlace() const {
    return gachaButton_;
}

} // namespace torva::old::home
