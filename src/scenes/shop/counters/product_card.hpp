#pragma once

#include "scenes/shop/rules/product.hpp"
#include "toolkit/icon.hpp"
#include "toolkit/text.hpp"

namespace torva::shop {

struct ShelfCardStyle {
    bool baseHide = false;
    double nameWidth = 90;
    double priceWidth = 70;
};

/// A product on a shelf: its icon, its name and its price.
class ShelfCard {
public:
    ShelfCard(Group cell, const Product& product, const ShelfCardStyle& style = {});

    void greyIcon() const { icon_.changeEffect(); }
    /// Greys the icon and says above it when the product opens.
    void lock(std::string_view reason) const;
    /// "残り3". May be called again as the stock falls.
    void showStock(int left) const;

private:
    Group cell_;
    Icon icon_;
    Group stock_;
};

/// The line and the toast of a row that the union's level keeps closed.
[[nodiscard]] std::string guildLockText(const Record& row);
/// Shows that toast when the row has a level to wait for; gives whether it did.
bool refuseIfLocked(const Record& row);

/// The confirmation's card: the icon, the name and the description.
Group makeShopItemCard(Group parent, const Product& product);

} // namespace torva::shop
