#pragma once

#include "base/record.hpp"

namespace torva::server {

class Call;

/// The item numbers that carry a rule.
namespace item {
inline constexpr int coin = 10000;
inline constexpr int freeCrystal = 10001;
inline constexpr int paidCrystal = 10002;
inline constexpr int stamina = 10003;
inline constexpr int commanderExp = 10004; ///< Never held: granting it raises the commander's experience.
inline constexpr int gvgCoin = 10005;
inline constexpr int arenaCoin = 10006;
inline constexpr int raidCoin = 10008;
inline constexpr int skipTicket = 10009;
inline constexpr int battleData = 10020;    ///< What a character or an avatar turns into when it is owned already.
inline constexpr int exclusiveCoin = 31000; ///< What equipment made for one character sells for.
} // namespace item

/// So many of one thing, of any kind.
struct Goods {
    int no = 0;
    std::int64_t count = 1;
};

/// From the form that masters and replies use, [[10000, 500], [10040, 3]].
[[nodiscard]] std::vector<Goods> goodsFrom(const Record& pairs, std::int64_t times = 1);

enum class GoodsKind { Unknown, Chara, Avatar, Fairy, Equip, Item, Dish, Gem };

/// By the master table that holds the number. A protagonist class is a character.
[[nodiscard]] GoodsKind kindOf(const Call& call, int no);
/// The thing's row of that table; absent when it has none.
[[nodiscard]] Record masterOf(const Call& call, int no);

} // namespace torva::server
