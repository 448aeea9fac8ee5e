/*
 * Arms, claims and shows the reward for time spent away. The minutes come in through `USER_DATA`:
 * `handOffIdleReward` reads them, passes them to `claimIdleRewardNow` and then clears them. An
 * accepted reply is filed first, then the top values are set, and last the gains show as a page or
 * as a short notice.
 */
#include "old/home/hub/idle_reward.hpp"

#include "core/game_state.hpp"
#include "core/layers.hpp"
#include "old/common/data/granted_goods.hpp"
#include "old/common/frame/top_values.hpp"
#include "old/home/hub/home_requests.hpp"
#include "old/home/parts/cover_screen.hpp"
#include "platform/clock.hpp"
#include "platform/runtime.hpp"
#include "platform/tween.hpp"
#include "scenes/common/idle_claim.hpp"
#include "toolkit/back_button.hpp"
#include "toolkit/image.hpp"
#include "toolkit/press.hpp"
#include "toolkit/text.hpp"
#include "toolkit/toast.hpp"

namespace torva::old::home {
namespace {

constexpr double presentationHoldMs = 4000;

struct IdleInterval {
    Timer timer;
};

/// A full-screen page of what came in while away; a tap closes it once it has stood for four seconds.
void showPresentation(const Reply& reply, int minutes) {
    const Size shown = screen::size();
    const Group page = newGroup(layers().now_front).at(screen::middle());
    page.setName("idleReward");
    newRect(page, shown.width, shown.height).filled(black).withAlpha(0.85);
    coverScreen(setImage(page, "image/ui/bg/BG_common.png").withAlpha(0.5));
    newText(page, "おかえりなさい", {.size = 22, .color = white, .outline = black}).at(0, -120);
    // 135 minutes read as 2 hours and 15 minutes.
    const int hours = minutes / 60;
    newText(page, "放置時間 " + std::to_string(hours) + "時間" + std::to_string(minutes % 60) + "分",
            {.size = 13, .color = white})
        .at(0, -70);
    newText(page, "コイン +" + reply["getCoin"].text("0"), {.size = 15, .color = rgb(255, 230, 120)}).at(0, -20);
    newText(page, "EXP +" + reply["getExp"].text("0"), {.size = 15, .color = rgb(160, 230, 255)}).at(0, 10);
    const Text prompt = newText(page, "タップで閉じる", {.size = 11, .color = white}).at(0, 150);
    prompt.setVisible(false);
    // The page holds every touch and tap from the start, so that what stands beneath it waits until it closes.
    touchOff(page);
    holdBackKey(page);
    // The prompt and the closing handler arrive in the same step, so the page never invites a tap
    // it would ignore; taps in the first four seconds are swallowed.
    after(page, presentationHoldMs, [page, prompt] {
        prompt.setVisible(true);
        onTappedOrBack(page, [page] { tween::fadeOutAndRemove(page, 300); });
    });
}

} // namespace

void armIdleReward() {
    if (idle::mayClaim()) idle::armInterval(perRun<IdleInterval>().timer);
}

void claimIdleRewardNow(Owner owner, int minutes) {
    if (!idle::mayClaim()) return;
    // Settled before the request goes out: `handOffIdleReward` sets `nonLoginHoutiMin` to 0 as
    // soon as this call returns, so a reply that comes later could no longer tell.
    const bool presented = idle::welcomedBack(minutes);
    claimIdleReward(owner, minutes, [minutes, presented](const Reply& reply) {
        if (reply.refused()) return;
        fileGrantedGoods(reply.data());
        setTopValue();
        if (presented) return showPresentation(reply, minutes);
        newInfomation(idle::gainsText(reply));
    });
}

void handOffIdleReward(Owner owner) {
    const double minutes = USER_DATA()["nonLoginHoutiMin"].number();
    if (minutes <= 0) return;
    // Fractions are cut off: 1.5 claims one minute, while 1 or 0.5 claims nothing and is only
    // cleared.
    if (minutes > 1) claimIdleRewardNow(owner, static_cast<int>(minutes));
    USER_DATA().set("nonLoginHoutiMin", 0);
}

} // namespace torva::old::home
