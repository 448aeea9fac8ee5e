/*
 * Builds the stamina, money and gem texts from the account's stored figures and keeps them in one
 * per-run record, through which later redraws reach them. Each value gets an action that aligns
 * its text again after a change, and the gauge gets one that moves it. Building starts by removing
 * the bar before it, and both building and removing note the state in `MAKE_MENU_CASE`. The
 * installer adds the removal to the switch between generations and offers a sample on the bench.
 */
#include "old/common/frame/head_bar.hpp"

#include "base/text_tools.hpp"
#include "core/layers.hpp"
#include "core/scene_manager.hpp"
#include "core/settings.hpp"
#include "old/common/bench.hpp"
#include "old/common/data/earlier_state.hpp"
#include "old/common/frame/top_values.hpp"
#include "platform/runtime.hpp"

#include "toolkit/back_button.hpp"
#include "toolkit/button.hpp"
#include "toolkit/image.hpp"
#include "toolkit/press.hpp"
#include <fmt/format.h>

namespace torva::old {
namespace {

constexpr double barWidth = 320;
constexpr double valueY = 22;
constexpr double valueSize = 12;
constexpr Color barColor = rgb(12, 24, 40, 235);
constexpr Color frameColor = rgb(40, 170, 190);
constexpr Color gaugeBack = rgb(64, 80, 108);
constexpr Color gaugeFill = rgb(90, 220, 120);
constexpr Color overfullStamina = rgb(255, 255, 0);

// Where one value and its icon stand. The money text ends at 222 and is fitted to 70, so it
// reaches no further left than 152, clear of its icon's x of 138.
struct Slot {
    double iconX;
    const char* icon;
    double textRight; ///< Values stand right-aligned against this x.
    double maxWidth;
};
// The stamina's countdown stands at (105, 11), above the right end of its value.
constexpr Slot staminaSlot{14, "image/ui/globalmenu/head_icon1.png", 118, 80};
constexpr Slot moneySlot{138, "image/ui/globalmenu/head_icon2.png", 222, 70};
constexpr Slot gemSlot{240, "image/ui/globalmenu/head_icon3.png", 312, 58};

/// Before the first status the text is empty and carries no value, so that the first redraw shows the account's figure
/// at once instead of counting up to it from a figure that was never the account's.
Action makeValue(HeadBarValue& value, Group bar, const Slot& slot, std::optional<double> shown, std::string_view text,
                 Color color = white) {
    setImage(bar, slot.icon).at(slot.iconX, valueY).withScale(0.45);
    value = {
        .text = newText(bar, text, {.size = valueSize, .color = color}), .shown = shown, .maxWidth = slot.maxWidth};
    value.text.fitWidth(slot.maxWidth);
    // Reached through the bar, since a redraw replaces the text.
    Action checkPosX = [&value, slot] { value.text.anchored(anchor::right).at(slot.textRight, valueY); };
    // Places the new text at once; the same action is then handed back for later redraws. It
    // refers to `value` itself, so `value` must outlive it, as the fields of the per-run bar do.
    checkPosX();
    return checkPosX;
}

std::string balanceText(const EarlierValue& value) {
    return value ? number_format(*value) : std::string();
}

} // namespace

// Yellow needs both figures and a strict excess: 120 of 100 is yellow, while 100 of 100 or a
// missing figure is white.
Color staminaColor(std::optional<double> stamina, std::optional<double> staminaMax) {
    return stamina && staminaMax && *stamina > *staminaMax ? overfullStamina : white;
}

EarlierHeadBar& headBar() {
    return perRun<EarlierHeadBar>();
}

void makeHeadBar() {
    removeHeadBar();
    EarlierAccount& account = earlier();
    EarlierHeadBar& bar = headBar();
    bar.headerGroup = newGroup(layers().front_ui).named("earlierHeadBar");
    const double height = setting().HEADER_HEIGHT;
    newRect(bar.headerGroup, barWidth, height).anchored(anchor::topLeft).filled(barColor);
    newRect(bar.headerGroup, barWidth, 1).anchored(anchor::topLeft).at(0, height - 1).filled(frameColor);

    // If either figure is missing the whole text stays empty, so that half a pair never shows.
    const std::string stamina = account.STAMINA && account.STAMINA_MAX
                                    ? fmt::format("{}/{}", *account.STAMINA, *account.STAMINA_MAX)
                                    : std::string();
    bar.myStaminaCheckPosX = makeValue(bar.myStamina, bar.headerGroup, staminaSlot, account.STAMINA, stamina,
                                       staminaColor(account.STAMINA, account.STAMINA_MAX));
    bar.myMoneyCheckPosX =
        makeValue(bar.myMoney, bar.headerGroup, moneySlot, account.MONEY, balanceText(account.MONEY));
    bar.myGemCheckPosX = makeValue(bar.myGem, bar.headerGroup, gemSlot, account.GEM, balanceText(account.GEM));

    bar.staminaGauge = makeGauge(bar.headerGroup, 88, 3, gaugeBack, gaugeFill).at(74, height - 6);
    bar.staminaGauge.updateGauge(account.STAMINA.value_or(0), account.STAMINA_MAX.value_or(0));
    // Looks up the bar and the maximum at each call, so it follows a rebuilt bar and a changed
    // maximum. The animate flag and the previous stamina are ignored.
    bar.updateStaminaGage = [](double now, bool, double) {
        headBar().staminaGauge.updateGauge(now, earlier().STAMINA_MAX.value_or(0));
    };
    // Has to come after `removeHeadBar` above, which writes "del".
    account.MAKE_MENU_CASE = "set";
}

void removeHeadBar() {
    EarlierHeadBar& bar = headBar();
    bar.headerGroup.remove();
    // Clears the texts and actions along with the group, so that the record keeps no handles to
    // removed nodes.
    bar = {};
    earlier().MAKE_MENU_CASE = "del";
}

void installHeadBar() {
    // `installFrame` assigns this handler outright, so it must run before this function, or the
    // bar's removal would be lost. The handler found here is called first, which swaps the account
    // before the bar goes.
    const Upcall<void(bool)> before = upcalls<GenerationUpcalls>().switched;
    upcalls<GenerationUpcalls>().switched = [before](bool toEarlier) {
        before(toEarlier);
        if (!toEarlier) removeHeadBar();
    };
    // The earlier scenes put it up themselves; the bench shows it over a bare screen, until "閉じる".
    bench::add("ヘッダー", [](Owner) {
        const Size size = screen::size();
        const Group sample = newGroup(layers().front_ui).named("headBarSample");
        touchOff(newRect(sample, size.width, size.height).anchored(anchor::topLeft).filled(rgb(16, 22, 32)));
        markBackWay(makeRectButton(sample, "閉じる", {.width = 120, .height = 32, .fill = rgb(40, 56, 80)})
                        .at(size.width / 2, size.height / 2)
                        .onPress([sample] {
                            removeHeadBar();
                            sample.remove();
                        }));
        // Built after the sample on the same layer, so that the bar stands over its background.
        makeHeadBar();
        setTopValue();
    });
}

} // namespace torva::old
