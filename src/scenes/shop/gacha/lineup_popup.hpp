#pragma once

namespace torva::shop::gacha {

/// Opens the gacha's featured prizes, a card for each.
void gachaInfo(int gachaNo);

} // namespace torva::shop::gacha
