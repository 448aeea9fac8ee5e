#include "old/common/item_picture.hpp"

#include <fmt/format.h>

namespace torva::old {
namespace {

// The earlier coin's number and the number whose picture shows a coin in the shared icon folder.
constexpr int earlierCoin = 10001;
constexpr int coinPicture = 10000;

} // namespace

std::string itemPicture(const Record& no) {
    const std::string text = no.text();
    const bool coin = text == std::to_string(earlierCoin);
    return fmt::format("image/document/icon/{}.png", coin ? std::to_string(coinPicture) : text);
}

} // namespace torva::old
