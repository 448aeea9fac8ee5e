#pragma once

#include "base/record.hpp"
#include "toolkit/popup.hpp"

/// The earlier generation's detail popups.
namespace torva {

/// Lets the player choose how many to buy.
struct CountGaugeOptions {
    std::string numText;
    std::string priceText;
    Record icon; ///< The item number of the currency.
    double price = 0;
    int maxNum = 1;
    double infoY = 65; ///< The x of the price line.
    double posY = 40;
};

struct ItemInfoOptions {
    Point position = screen::middle();
    std::optional<double> height; ///< 200 for an item and 280 for a unit when not given.
    bool showInitStatus = false;
    Record equipData;      ///< An owned piece, whose statuses are shown.
    bool statusUp = false; ///< Shows what strengthening adds to each, or with `special` a special one.
    bool special = false;
    std::vector<std::string> button;
    int greyButton = 0; ///< Counted from 1.
    std::optional<CountGaugeOptions> countGauge;
    std::function<void(int button)> onButton; ///< Counted from 1.
};

class ItemInfoPopup : public Chainable<ItemInfoPopup, Popup> {
public:
    using Chainable::Chainable;

    /// What the count gauge stands at.
    [[nodiscard]] int count() const;
    /// Replaces this popup by a new one at the same place, with the same height and `onButton`.
    ItemInfoPopup reload(std::optional<ItemInfoOptions> options = {}) const;
};

/// An item of `item_master`, or else a unit of `role_master`; dead when the number is neither.
ItemInfoPopup itemInfo(Owner owner, const Record& no, ItemInfoOptions options = {});

/// A unit's career and figure, beside its picture "image/document/icon/role_<no>.png".
Popup roleInfo(const Record& no, Point position = screen::middle(), double height = 200);

/// The fusion recipes of an equipment skill, in a popup that is moved into the parent.
Popup equipSkillInfo(Group parent, const Record& skill);

} // namespace torva
