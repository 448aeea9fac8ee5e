/*
 * Reads the replies of the two delivery boards into one form and answers what the player holds
 * towards a need. The regular board spreads a request over several tables under a common key,
 * whereas the event board keeps most of it in one entry. The need records are passed on unchanged,
 * so ownedCount and requiredPrefix work on those of either board.
 */
#include "scenes/menu/rules/deliveries.hpp"

#include <algorithm>

namespace torva::menu {

std::vector<DeliveryRequest> readDeliveryBoard(const Record& reply) {
    std::vector<DeliveryRequest> requests;
    for (const auto& [key, needs] : reply["params"].entries()) {
        const Record words = reply["nameMaster"][reply["titleInfo"][key].text()];
        // A flag of 0 marks an open request; other values leave the slot closed.
        DeliveryRequest request{.key = key,
                                .open = reply["flag"][key].is(0),
                                .title = words["title"].text(),
                                .info = words["info_text"].text(),
                                .needs = needs.values(),
                                .deliveryData = needs};
        if (const Record reward = reply["reward"][key]; reward.present())
            request.rewards = {Record::list({reward["itenNo"].integer(), reward["itemReward"].number()})};
        requests.push_back(std::move(request));
    }
    return requests;
}

std::vector<DeliveryRequest> readEventDeliveryBoard(const Record& reply) {
    std::vector<DeliveryRequest> requests;
    for (const auto& [row, entry] : reply["sort_data"].entries()) {
        // sort_count runs parallel to sort_data, so the same row key serves both.
        const int timesLeft = reply["sort_count"][row].integer();
        DeliveryRequest request{.key = entry["no"].text(),
                                .event = true,
                                .open = timesLeft > 0,
                                .title = entry["title"].text(),
                                .info = entry["info"].text(),
                                .rewards = entry["reward"].values(),
                                .deliveryData = reply["default_data"][entry["no"].text()]["delivery_item"][1]};
        // `open` uses the count in any case, but timesLeft stays unset for an entry without an
        // info text.
        if (entry["info"].present()) request.timesLeft = timesLeft;
        // The needs come in groups and are flattened in order: [[a, b], [c]] becomes [a, b, c].
        for (const Record& needs : entry["delivery_item"].values())
            std::ranges::copy(needs.values(), std::back_inserter(request.needs));
        requests.push_back(std::move(request));
    }
    return requests;
}

std::string requiredPrefix(const Record& need) {
    const std::string prefix = need["custom_name"].text();
    return prefix == "-1" ? "" : prefix;
}

// Dishes are stacked, so a match returns its stored number at once. Equipment is held piece by
// piece and has to be counted, leaving out hidden pieces.
double ownedCount(const Record& user, const Record& need, bool event) {
    const int no = need["no"].integer();
    for (const Record& dish : user["dinner"].values())
        if (dish["no"].is(no)) return dish["num"].number();

    // "-1" stands for any name, and a need without the field is treated likewise. On the event
    // board a piece's two name parts are joined before the comparison, so "A" and "B" match "AB".
    const std::string wanted = need["custom_name"].text("-1");
    return static_cast<double>(std::ranges::count_if(user["equips"].values(), [&](const Record& equip) {
        const bool named =
            !event || wanted == "-1" || wanted == equip["customname"].text() + equip["customname_under"].text();
        return equip["no"].is(no) && equip["hidden"].integer() == 0 && named;
    }));
}

// The higher threshold is tested first, as equipment numbers also exceed the one for dishes: 59999
// is an item, 60000 a dish and 70000 equipment.
std::string_view masterTableOf(int no) {
    return no >= firstEquipNo ? "equip_master" : no >= firstDishNo ? "dinner_master" : "item_master";
}

} // namespace torva::menu
