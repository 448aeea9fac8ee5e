/*
 * Shows how many fairies or equips the player holds against the cap, with a button that raises the
 * cap for crystals. Counts and caps are read from the user data at each `update` and are not kept
 * in the bar, so a screen that changes the holdings must call it again.
 */
#include "scenes/common/units/holding_bar.hpp"

#include "core/game_state.hpp"
#include "core/settings.hpp"
#include "core/units.hpp"
#include "scenes/common/global_menu/global_menu.hpp"
#include "toolkit/cost_check.hpp"
#include "toolkit/label.hpp"
#include "toolkit/press.hpp"
#include "toolkit/toast.hpp"

namespace torva {
namespace {

constexpr Size barSize{128, 26};

// Attached to the bar for `update`. The group holds just the two figures, so it can be emptied
// without touching the label or the button.
struct HoldingFigures {
    Holding holding;
    Group group;
};

// At the highest cap a notice replaces the purchase. After a successful raise both the bar and the
// global menu are drawn anew.
void offerRaise(HoldingBar bar, const HoldingBarOptions& options) {
    if (holdingCap(options.holding) >= options.raise.highest) return makeNoticeWindow("これ以上増やせません");
    costCheckWindow(bar, ITEM_NO_DIA_FREE, options.raise.cost, options.question, [bar, holding = options.holding](int) {
        requestCapRaise(bar, holding, onSuccess([bar](const Reply&) {
                            bar.update();
                            makeGlobalMenuUpdate();
                        }));
    });
}

} // namespace

// Counts what `listedUnits` returns, not the raw entries. A holding other than `Fairy` is read as
// equips, here and in `holdingCap`.
int heldCount(Holding holding) {
    return static_cast<int>(listedUnits(USER_DATA()[holding == Holding::Fairy ? "fairys" : "equips"]).size());
}

int holdingCap(Holding holding) {
    return USER_DATA()[holding == Holding::Fairy ? "fairy_max" : "equip_max"].integer();
}

void HoldingBar::update(Warn warn) const {
    const auto* figures = attached<HoldingFigures>();
    if (!figures) return;
    const int count = heldCount(figures->holding);
    const int cap = holdingCap(figures->holding);
    // With 30 held of 30, `AtCap` already turns the count red; otherwise it takes 31.
    const bool full = warn == Warn::AtCap ? count >= cap : count > cap;
    figures->group.removeChildren();
    newText(figures->group, std::to_string(count), {.size = 10, .color = full ? rgb(255, 60, 60) : white})
        .anchored(anchor::right)
        .fitWidth(23)
        .named("heldCount");
    newLabel(figures->group, "/" + std::to_string(cap), 10, {1, 0}).fitWidth(30);
}

// The figures must be attached before `update`, which does nothing without them. `options` is
// moved into the button's callback last, after its texts and images have been used.
HoldingBar newHoldingBar(Group parent, HoldingBarOptions options) {
    const HoldingBar bar(newGroup(parent).id());
    if (options.base.empty())
        newRect(bar, barSize.width, 30).filled(black.withAlpha(0.5));
    else
        setImage(bar, options.base).sized(barSize.width, barSize.height);
    newLabel(bar, options.label, 9, {-35, 0});
    bar.attach<HoldingFigures>(HoldingFigures{options.holding, newGroup(bar).at(28, 0)});
    const Image plus = setImage(bar, options.plus).sized(22, 22).at(-50, 0).named("raiseCap");
    Push(plus, [bar, options = std::move(options)] { offerRaise(bar, options); });
    bar.update();
    return bar;
}

} // namespace torva
