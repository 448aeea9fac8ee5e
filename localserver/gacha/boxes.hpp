#pragma once

#include "localserver/handler.hpp"

/// Item boxes: items whose master row has `contents`, each with its `no`, `count` and `weight`.
namespace torva::server::gacha {

Answer openBoxes(Call& call);
Answer listBoxContents(Call& call);

} // namespace torva::server::gacha
