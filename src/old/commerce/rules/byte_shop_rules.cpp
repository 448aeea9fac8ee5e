/*
 * Reads the exchange offer from a reply into plain entries, looks up the held amount in the user
 * record and words the confirmation question, all without drawing.
 */
#include "old/commerce/rules/byte_shop_rules.hpp"

#include <fmt/format.h>

namespace torva::old::commerce {

std::optional<ByteOffer> readByteOffer(const Record& reply) {
    const Record owned = reply["chara_get_data"];
    const Record gains = reply["contract_gains"];
    if (owned.absent() || gains.absent()) return std::nullopt;
    ByteOffer offer{.byteNo = reply["byte_no"].integer(defaultByteNo)};
    int position = 0;
    for (const Record& gain : gains.values()) {
        // Counted up before use, so the second gain gets position 2 and is owned when
        // "chara_get_data" holds 1 under "2". Skipping a gain would shift that pairing.
        ++position;
        offer.entries.push_back({.position = position,
                                 .role = gain["role"].integer(),
                                 .limit = gain["limit"].integer(),
                                 .price = gain["price"][2].number(),
                                 .owned = owned[std::to_string(position)].is(1)});
    }
    return offer;
}

double byteHeld(int byteNo, const Record& user) {
    return user["items"][byteNo]["num"].number();
}

std::string exchangeQuestion(const ByteEntry& entry, std::string_view name) {
    std::string text = fmt::format("B {}個を{}に変換しますか？", Record(entry.price).text(), name);
    // An owned unit adds a second line, telling the player that it will be turned into data.
    if (entry.owned) text += "\nすでに所持しているユニットのためデータに変換されます";
    return text;
}

} // namespace torva::old::commerce
