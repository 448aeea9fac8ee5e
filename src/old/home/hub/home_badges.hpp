#pragma once

#include "base/record.hpp"
#include "platform/node.hpp"

namespace torva::old::home {

/// The six marks of the hub that tell where something waits, hidden when built.
struct BadgePlaces {
    Point presents, missions, purchaseBonus, stageButton, unionButton;
};

class HomeBadges {
public:
    HomeBadges(Group parent, const BadgePlaces& places);

    /// Asks 5001 for the flags and the four purchase-bonus lists for the campaigns.
    void checkNotice();

    /// The marks from a reply of 5001: each shown when its flag is true, hidden otherwise.
    void readFlags(const Record& reply);
    /// A purchase-bonus list only ever lights its mark.
    void readCampaigns(const Record& reply);

    enum class Mark { Presents, Missions, PurchaseBonus, Star, Delegation, Union };
    [[nodiscard]] bool lit(Mark mark) const;
    [[nodiscard]] Node mark(Mark which) const;

private:
    Group group_;
    Node presents_, missions_, purchaseBonus_, star_, delegation_, union_;
};

} // namespace torva::old::home
