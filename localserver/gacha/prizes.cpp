/*
 * Grants prizes, sorts the new units for the reply, and puts kinds and chances into the client's
 * terms.
 */
#include "localserver/gacha/prizes.hpp"

#include "base/numbers.hpp"

#include <fmt/format.h>

namespace torva::server::gacha {

KindNumbers kindNumbers(GoodsKind kind) {
    switch (kind) {
    case GoodsKind::Chara:
    case GoodsKind::Avatar: return {1, 1};
    case GoodsKind::Fairy: return {2, 2};
    case GoodsKind::Equip: return {4, 3};
    case GoodsKind::Gem: return {5, 6};
    default: return {3, 5};
    }
}

std::string percentText(double percent) {
    // Rounded before formatting: 33.3333 becomes 3333 hundredths, shown as "33.33%".
    return fmt::format("{:.2f}%", roundHalfUp(percent * 100) / 100);
}

Winnings::Won Winnings::grant(const Goods& prize) {
    const Record records = player_.grant(prize.no, prize.count);
    // The fields tell the kinds apart. A record with `num` but neither `eid` nor `fid` is a stack
    // and joins no list.
    for (const Record& record : records.values()) {
        if (record["eid"].present())
            equips.push(record);
        else if (record["fid"].present())
            fairies.push(record);
        else if (record["num"].absent())
            charas.push(record);
    }
    return {records[1], records[1]["duplicate_flag"].present()};
}

} // namespace torva::server::gacha
