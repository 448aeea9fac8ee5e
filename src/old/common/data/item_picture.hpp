#pragma once

#include "base/record.hpp"
#include "core/earlier_masters.hpp"

#include <string>

namespace torva::old {

/// The picture of an earlier item by its number: "image/document/icon/<no>.png". In this generation 10001 is the coin,
/// while the shared picture of that number now shows the free crystal; its picture is therefore the coin's,
/// "image/document/icon/10000.png".
[[nodiscard]] std::string itemPicture(const Record& no);
/// The number whose picture `itemPicture` gives.
[[nodiscard]] Record itemPictureNo(const Record& no);
/// For the coin, whose number is the live free crystal's, its row of `items` and its picture, which the shared
/// services that read the live tables show in its place; nothing for another number.
[[nodiscard]] EarlierOwnItem ownItem(const Record& no);

} // namespace torva::old
