/*
 * Connects the gacha and box request codes with their handlers, so that the registry can pass
 * requests on to them.
 */
#include "localserver/features.hpp"
#include "localserver/gacha/boxes.hpp"
#include "localserver/gacha/gachas.hpp"
#include "protocol/gacha.hpp"

namespace torva::server {
namespace {

using GachaCode = protocol::gacha::Code;

} // namespace

void installGacha(Registry& registry) {
    registry.handle(GachaCode::List, gacha::listGachas);
    registry.handle(GachaCode::Roll, gacha::roll);
    registry.handle(GachaCode::Rates, gacha::listRates);
    registry.handle(GachaCode::TimeWindow, gacha::tellTimeWindow);
    registry.handle(GachaCode::Lineup, gacha::listLineup);
    // Shares its code with listLineup; the key `charaType`, which describeFeaturedUnit reads and
    // listLineup does not, tells the two requests apart.
    registry.handle(GachaCode::Lineup, gacha::describeFeaturedUnit, {.key = "charaType"});
    registry.handle(GachaCode::OpenBoxes, gacha::openBoxes);
    registry.handle(GachaCode::BoxContents, gacha::listBoxContents);
}

} // namespace torva::server
