#pragma once

#include "base/record.hpp"

#include <optional>
#include <string>
#include <vector>

/// The exchange of the currency B for units, without the display.
namespace torva::old::commerce {

inline constexpr int defaultByteNo = 10005;

/// An offer entry, known by its place in the list, counted from 1.
struct ByteEntry {
    int position = 0;
    int role = 0;
    int limit = 0;
    double price = 0;
    bool owned = false; ///< by the reply's `chara_get_data` under the position, not the unit's number
};

struct ByteOffer {
    int byteNo = defaultByteNo;
    std::vector<ByteEntry> entries;
};

/// An offer reply builds the view only with both `chara_get_data` and `contract_gains`.
[[nodiscard]] std::optional<ByteOffer> readByteOffer(const Record& reply);
[[nodiscard]] double byteHeld(int byteNo, const Record& user);
[[nodiscard]] std::string exchangeQuestion(const ByteEntry& entry, std::string_view name);

} // namespace torva::old::commerce
