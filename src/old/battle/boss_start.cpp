#include "old/battle/boss_start.hpp"

#include "old/battle/auto_repeat.hpp"
#include "old/common/data/earlier_state.hpp"
#include "old/common/data/item_picture.hpp"
#include "old/common/frame/navigator.hpp"
#include "old/common/frame/popup.hpp"

#include "core/settings.hpp"
#include "platform/clock.hpp"
#include "scenes/common/guide/pointer.hpp"
#include "scenes/common/results/stage_detail.hpp"
#include "toolkit/button.hpp"
#include "toolkit/image.hpp"
#include "toolkit/press.hpp"
#include "toolkit/toast.hpp"

#include <fmt/format.h>

namespace torva::old::battle {
namespace {

constexpr std::string_view fuelName = "燃料";
/// What the guide's line at the top of the screen takes of the question's height: its box ends 88 from the top, and
/// the window's frame, 13 inside the question's top, then starts 11 below it.
constexpr double guideLineRoom = 72;
/// The panel's top edge, just under the window's frame, and the question's line below it, both from the window's
/// middle when no guide line stands at the top.
constexpr double panelTop = -212;
constexpr double questionY = 108;
/// The panel reaches down to just above the question, so that the first-clear rewards stand whole in it, also when
/// the guide line takes its room at the top; the rest scrolls into it.
constexpr double panelBottom = questionY - 10;
/// The frame and the line under it already part the panel's first title from the window's edge.
constexpr double panelInset = 4;

void start(BattleState& battle, const std::function<void()>& onStart) {
    newRect(battle.frontGroup, screen::bothShapes.width, screen::bothShapes.height)
        .at(screen::middle())
        .withAlpha(0.01)
        .onTap([](const TapEvent&) { return true; });
    battle.phase = ScenePhase::Switching;
    if (onStart) return onStart();
    battle.reBattle = true;
    battle.leaveTo("mode_battle", Record::map({{"flagBoss", true}, {"preloadLoding", false}}), "mosaic");
}

void addRepeatSwitch(Group parent, Point place) {
    Group box = newGroup(parent).at(place);
    newText(box, "自動周回開始", {.size = 11, .color = white, .outline = black}).anchored({1, 0.5}).at(-4, 0);
    Image off = setImage(box, "image/ui/union/union_check_off.png").at(14, 0).withScale(0.4);
    Image on = setImage(box, "image/ui/union/union_check_on.png").at(14, 0).withScale(0.4);
    on.setVisible(autoRepeatOn());
    makeRectButton(box, "", {.width = 110, .height = 26}).withAlpha(0.01).at(-40, 0).onPress([on] {
        const bool now = !autoRepeatOn();
        setAutoRepeat(now);
        on.setVisible(now);
        if (now) makeNotice("以下の場合自動周回が終了します\n・バトルに敗北した場合\n・燃料が不足した場合");
    });
    (void)off;
}

} // namespace

void bossStartConfirm(Owner owner, BattleState& battle, std::function<void()> onStart) {
    battle.pauseFlag = true;
    // A rematch asks from a boss's result, over which the question stands, so that its answers can be pressed.
    Group host = newGroup(onStart ? battle.resultGroup : battle.frontGroup);
    const double cost = battle.cost();
    if (cost <= 0) return start(battle, onStart);
    const bool enough = enoughFuel(battle.fuel(), cost);
    // The guided fights' line stands at the top of the screen: the window then starts below it, its lower edge and what
    // stands along it where they are, and its panel holds that much less.
    const bool guided = battle.tutorial() || (battle.kind == BattleKind::Normal && belowLastGuideLevel());
    const double lowered = guided ? guideLineRoom / 2 : 0;
    Popup popup = makePopupWindow({.position = screen::middle() + Point{0, lowered},
                                   .width = 296,
                                   .height = 452 - 2 * lowered,
                                   .closeMode = CloseMode::ByCaller,
                                   .onClose = {}});
    insertPopup(host, popup);
    const auto close = [&battle, host] {
        battle.pauseFlag = false;
        host.remove();
    };
    popup.bg().onTap([close](const TapEvent&) {
        close();
        return true;
    });
    Record round = battle.start.round.clone();
    if (battle.fight && battle.fight->won()) round.erase("drop_first");
    Record stars = Record::list();
    if (battle.start.clearStar)
        for (int star : *battle.start.clearStar)
            stars.push(star);
    // The panel scrolls within its window, above the question: the view is as high as what the window shows of it,
    // so that every row can be scrolled into sight.
    const double panelHeight = panelBottom - panelTop - 2 * lowered;
    Group window = newGroup(popup).at(0, panelTop + lowered);
    window.setClip({-142, 0, 284, panelHeight});
    StageDetail detail =
        newStageDetailData(window, round, stars, StageDetailPart::All,
                           {.pictureOf = old::itemPictureNo, .tallest = panelHeight, .inset = panelInset});
    (void)detail;
    newText(popup, fmt::format("{}を消費してボス戦を開始しますか？", fuelName), {.size = 11, .color = white})
        .at(0, questionY - lowered);
    setImage(popup, "image/ui/icon/10003.png").at(-18, 130 - lowered).withScale(0.35);
    newText(popup, fmt::format(" -{}", cost), {.size = 12, .color = enough ? white : rgb(255, 70, 70)})
        .anchored({0, 0.5})
        .at(-8, 130 - lowered);
    makeGeneralButton(popup, "image/ui/button/generic_m2.png", "はい", {.size = 12})
        .at(62, 166 - lowered)
        .onPress([owner, &battle, onStart, enough, host] {
            if (enoughFuel(battle.fuel(), battle.cost())) {
                host.remove();
                return start(battle, onStart);
            }
            std::string text = "　　　" + std::string(fuelName) + "が足りません　　　";
            if (setting().sandbox) text += "\n　　　でもテスト用なのでボス戦できます。　　　";
            makeNotice(text);
            if (setting().sandbox)
                after(owner, 50, [&battle, onStart, host] {
                    host.remove();
                    start(battle, onStart);
                });
            (void)enough;
        });
    makeGeneralButton(popup, "image/ui/button/generic_m2.png", "いいえ", {.size = 12})
        .at(-62, 166 - lowered)
        .onPress(close);
    if (battle.kind != BattleKind::DailyBoss && !battle.tutorial()) addRepeatSwitch(popup, {40, 202 - lowered});
    // The guided fights lead on to the boss through the question's "はい", with words that say so.
    const Point yes{screen::middle().x + 62, screen::middle().y + 166};
    if (battle.tutorial()) {
        host.insert(makeTutoPointCiecle({.hole = yes, .xScale = 1.2, .yScale = 0.8, .mask = "mask_r"}));
        host.insert(makeLocalNavi("battle1-4_1", {48, 80}, {.boxY = 50}));
    } else if (battle.kind == BattleKind::Normal && belowLastGuideLevel()) {
        // Below the last guide's level the main rounds' bosses bring it: the finger alone, with no veil, so that the
        // question keeps its "いいえ".
        newGuideFinger(host, {.position = yes + Point{-24, 28}});
        host.insert(makeLocalNavi("battle1-4_1", {48, 80}, {.boxY = 50}));
    }
}

} // namespace torva::old::battle
