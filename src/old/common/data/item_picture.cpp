#include "old/common/data/item_picture.hpp"

#include "core/game_state.hpp"

#include <fmt/format.h>

namespace torva::old {
namespace {

// The earlier coin's number and the number whose picture shows a coin in the shared icon folder.
constexpr int earlierCoin = 10001;
constexpr int coinPicture = 10000;

} // namespace

Record itemPictureNo(const Record& no) {
    return no.text() == std::to_string(earlierCoin) ? Record(coinPicture) : no;
}

std::string itemPicture(const Record& no) {
    return fmt::format("image/document/icon/{}.png", itemPictureNo(no).text());
}

EarlierOwnItem ownItem(const Record& no) {
    if (no.text() != std::to_string(earlierCoin)) return {};
    return {.row = _getMaster("items", no), .picture = itemPicture(no)};
}

} // namespace torva::old
