#pragma once

#include "platform/display.hpp"
#include "scenes/common/units/unit_requests.hpp"

namespace torva {

[[nodiscard]] int heldCount(Holding holding);
[[nodiscard]] int holdingCap(Holding holding);

/// What a raise of the cap costs and brings, as the question states it; the server decides.
struct CapRaise {
    int highest = 500;
    int slots = 5;
    int cost = 100;
};

struct HoldingBarOptions {
    Holding holding = Holding::Equip;
    CapRaise raise;
    std::string question;
    std::string label = "所持数:";
    std::string base; ///< A plain dark strip when empty.
    std::string plus = "image/ui/btn_plus1.png";
};

/// How many pieces or boosters are held against the cap, with the button that raises it. It is 128 units wide.
class HoldingBar : public Chainable<HoldingBar, Group> {
public:
    using Chainable::Chainable;

    enum class Warn { AboveCap, AtCap };
    /// Counts afresh.
    void update(Warn warn = Warn::AboveCap) const;
};

HoldingBar newHoldingBar(Group parent, HoldingBarOptions options);

} // namespace torva
