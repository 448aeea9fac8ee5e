#pragma once

#include "base/record.hpp"

/// What is sold for real money, and its place in the store's list of product identifiers.
namespace torva::shop {

enum class StoreKind { Crystals, Pack, Monthly };

/// "charge", "pack" and "monthly"; any other name stands for crystals.
[[nodiscard]] std::string_view tabNameOf(StoreKind kind);
[[nodiscard]] StoreKind storeKindNamed(std::string_view tab);

struct StoreGoods {
    StoreKind kind = StoreKind::Crystals;
    int number = 0; ///< Counted from 1 within the kind.

    bool operator==(const StoreGoods&) const = default;
};

inline constexpr int crystalProducts = 6;
inline constexpr int monthlyProducts = 2;
inline constexpr int packProducts = 41; ///< The first is the beginner's.

/// Counted from 1; 0 for a number that its kind does not have, which must not buy a neighbouring kind's product.
[[nodiscard]] int listPositionOf(const StoreGoods& goods);
[[nodiscard]] StoreGoods goodsAtPosition(int position);

/// By `order`: upwards when the list as received begins with the beginner's pack in first place, else downwards.
[[nodiscard]] std::vector<Record> packLineup(const Record& giftmaster);

} // namespace torva::shop
