/*
 * Draws a product as a shelf card or as the larger card of the buy window, and words the lock that
 * a guild level puts on a row. Both cards take the name from masterOf, which finds the master
 * record by the product's kind, and the icon from newProductIcon. A ShelfCard keeps hold of its
 * cell, icon and stock group, so a page can lock it or change its stock later without redrawing
 * the shelf.
 */
#include "scenes/shop/counters/product_card.hpp"

#include "core/game_state.hpp"
#include "core/settings.hpp"
#include "core/text_table.hpp"
#include "scenes/shop/page_parts.hpp"
#include "toolkit/label.hpp"
#include "toolkit/toast.hpp"

#include <fmt/format.h>

namespace torva::shop {
namespace {

constexpr int stockText = 6003;
constexpr int guildLevelText = 6023;
constexpr double iconScale = 1.3;

Record masterOf(const Product& product) {
    const Record& no = product.no;
    switch (product.kind) {
    // An avatar goes by the name of the character it refers to, and by its own record when there
    // is no such character.
    case ProductKind::Avatar: {
        const Record avatar = _getMaster("avatar_master", no);
        return _getMaster("chara_master", avatar["no"]).orElse(avatar);
    }
    // The number may belong to either table; the character's comes first.
    case ProductKind::Chara: return _getMaster("chara_master", no).orElse(_getMaster("avatar_master", no));
    case ProductKind::Fairy: return _getMaster("fairy_master", no);
    case ProductKind::Equip: return _getMaster("equip_master", no);
    case ProductKind::Gem: return _getMaster("gem_master", no);
    default: return _getMaster("item_master", no).orElse(_getMaster("dinner_master", no));
    }
}

std::string descriptionOf(const Product& product) {
    if (product.kind != ProductKind::Chara) return masterOf(product)["info"].text();
    // For the character kind, is_equip marks a number that is looked up among the avatars; the
    // others are described by their spoken line.
    if (product.record["is_equip"].present()) return _getMaster("avatar_master", product.no)["info"].text();
    return _getMaster("chara_info_master", product.no)["serif"].text();
}

Icon newProductIcon(Group parent, const Product& product, IconOptions options) {
    // Avatars borrow the character icon. Every other kind is cast by its number, so ProductKind
    // and IconKind must keep equal values for the kinds they share.
    const IconKind kind =
        product.kind == ProductKind::Avatar ? IconKind::Chara : IconKind{static_cast<int>(product.kind)};
    options.record = product.record;
    options.levelHide = true;
    return newIcon(parent, product.no, kind, options).withScale(iconScale);
}

} // namespace

ShelfCard::ShelfCard(Group cell, const Product& product, const ShelfCardStyle& style) : cell_(cell) {
    setImage(cell, "image/ui/shop_pack2.png").scaledBy(0.85);
    icon_ = newProductIcon(cell, product, {.count = product.quantity, .baseHide = style.baseHide}).at(0, -18);
    // A group of its own lets showStock replace the line without touching the rest of the cell.
    stock_ = newGroup(cell).at(0, 20);
    newCaption(cell, masterOf(product)["name"].text(), 10).at(0, 33).fitWidth(style.nameWidth);
    addPriceTag(cell, product.price, {0, 50}, style.priceWidth);
}

// Meant for one call per card: each call adds another caption and removes none, unlike showStock.
void ShelfCard::lock(std::string_view reason) const {
    greyIcon();
    newCaption(cell_, reason, 8, fontColorY).at(0, -54).fitWidth(98);
}

void ShelfCard::showStock(int left) const {
    stock_.removeChildren();
    newCaption(stock_, fmt::format("{}{}", getTextData(stockText), left), 9, fontColorUser);
}

std::string guildLockText(const Record& row) {
    return getTextData(guildLevelText, {row["guild_lv"].text()});
}

bool refuseIfLocked(const Record& row) {
    // Both fields are needed. A closed row with no guild level gives false, and the caller carries
    // on.
    if (!row["is_close"].isSet() || !row["guild_lv"].isSet()) return false;
    makeNotice(guildLockText(row));
    return true;
}

Group makeShopItemCard(Group parent, const Product& product) {
    const Color shade = black.withAlpha(0.5);
    const Group card = newGroup(parent);
    newProductIcon(card, product, {.showInfo = true}).at(0, -18);
    newRect(card, 110, 15).at(0, 25).filled(shade);
    newText(card, masterOf(product)["name"].text(), {.size = 10, .color = white}).at(0, 25).fitWidth(90);
    newRect(card, 110, 100).at(0, 85).filled(shade);
    // Stays inside the shade drawn just before it: from -52 the width of 105 ends at 53, within 55
    // on either side, and from 39 the height of 94 ends at 133, above the lower edge at 135.
    newParagraph(card, descriptionOf(product), 8, {-52, 39}, 105).fitHeight(94);
    return card;
}

} // namespace torva::shop
