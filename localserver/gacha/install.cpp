#include "localserver/features.hpp"
#include "localserver/gacha/boxes.hpp"

namespace torva::server {
namespace {

enum class GachaCode { OpenBoxes = 2100, BoxContents };

} // namespace

void installGacha(Registry& registry) {
    registry.handle(GachaCode::OpenBoxes, gacha::openBoxes);
    registry.handle(GachaCode::BoxContents, gacha::listBoxContents);
}

} // namespace torva::server
