#pragma once

#include "localserver/handler.hpp"

/// The gachas of "content/gacha/server/gachas.json"; docs/gacha.md has its form.
namespace torva::server::gacha {

Answer listGachas(Call& call);
Answer roll(Call& call);
Answer listRates(Call& call);
Answer tellTimeWindow(Call& call);
Answer listLineup(Call& call);
Answer describeFeaturedUnit(Call& call);

} // namespace torva::server::gacha
