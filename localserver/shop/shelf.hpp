#pragma once

#include "localserver/handler.hpp"

namespace torva::server::shop {

/// The numbers by which the client tells kinds of thing apart. An avatar counts as a character.
enum class IconKind { Chara = 1, Fairy, Equip, Dish, Item, Gem };
[[nodiscard]] IconKind iconKindOf(const Call& call, int no);

struct Membership {
    int gid = 0;
    int level = 0;
};

[[nodiscard]] Membership membershipOf(Player& player);

/// What a purchase has granted, and what it has taken as stacks with a negative `add_qty`.
struct Sale {
    Record granted;
    Record spent;
};

/// One counter of "shop/counters.json" as one player finds it now: its period, its products and what is left of them.
class Shelf {
public:
    Shelf(Player& player, std::string_view name);

    [[nodiscard]] const Record& rules() const { return rules_; }
    /// Counts the renewals; a counter without `period_hours` stays in period 0.
    [[nodiscard]] std::int64_t period() const { return period_; }
    [[nodiscard]] Timestamp periodEnd() const { return periodStart() + length_; }

    [[nodiscard]] std::vector<Record> products() const { return rules_["products"].values(); }
    /// Absent when there is none of that number.
    [[nodiscard]] Record product(int no) const;
    /// Nothing for a product without a limit.
    [[nodiscard]] std::optional<int> left(const Record& product) const;
    [[nodiscard]] Timestamp opensAt(const Record& product) const;
    /// By its opening time or by the union's level.
    [[nodiscard]] bool closed(const Record& product) const;

    /// Charges and grants that many of the product.
    [[nodiscard]] Refused sell(const Record& product, int count, Sale& sale);

private:
    [[nodiscard]] Timestamp periodStart() const;

    Player& player_;
    Record rules_;
    Timestamp length_;
    std::int64_t period_;
    Record bought_;
};

[[nodiscard]] Goods goodsOf(const Record& product);

} // namespace torva::server::shop
