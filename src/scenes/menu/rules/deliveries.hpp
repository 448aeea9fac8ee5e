#pragma once

#include "base/record.hpp"

/// The requests of the two delivery boards, read into one form.
namespace torva::menu {

inline constexpr int firstDishNo = 60000;
inline constexpr int firstEquipNo = 70000;

struct DeliveryRequest {
    std::string key; ///< The `rewardKey` of its decline and its hand-in.
    bool event = false;
    bool open = false; ///< Otherwise an empty slot, or an event request that is finished.
    std::string title;
    std::string info;
    std::optional<int> timesLeft;
    /// Each is [item number, count, icon kind].
    std::vector<Record> rewards;
    /// Each has `no`, `num` and `custom_name`.
    std::vector<Record> needs;
    /// The list of needs that the hand-in goes by.
    Record deliveryData;
};

[[nodiscard]] std::vector<DeliveryRequest> readDeliveryBoard(const Record& reply);
[[nodiscard]] std::vector<DeliveryRequest> readEventDeliveryBoard(const Record& reply);

/// The name prefix that a piece must carry; empty when any will do.
[[nodiscard]] std::string requiredPrefix(const Record& need);
/// How many the player holds of what a request needs. Only the event board minds name prefixes.
[[nodiscard]] double ownedCount(const Record& user, const Record& need, bool event);
[[nodiscard]] std::string_view masterTableOf(int no);

} // namespace torva::menu
