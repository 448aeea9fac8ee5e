/*
 * Words a crystal row for the price card and for the confirmation. Both take their total from
 * `totalOf`, so the number on the card is the one that the player is asked to confirm.
 */
#include "scenes/shop/billing/crystal_offer.hpp"

#include "base/numbers.hpp"
#include "base/text_tools.hpp"
#include "core/text_table.hpp"
#include "scenes/shop/page_parts.hpp"

namespace torva::shop {
namespace {

constexpr int crystalText = 6028;
constexpr Color bonusRed = rgb(255, 80, 80);

double totalOf(const Record& row) {
    return row["diamond"].number() + row["extra_reward"].number();
}

} // namespace

void addYenPrice(Group card, const Record& row, double y) {
    newCaption(card, "￥" + row["price"].text(), 13).at(0, y);
}

void addCrystalCaptions(Group card, const Record& row, double amountY, double priceY) {
    newCaption(card, formatNumber(totalOf(row)) + getTextData(crystalText), 11).at(0, amountY).fitWidth(98);
    addYenPrice(card, row, priceY);
}

void addCrystalSum(Group window, const Record& row, Color plateTint) {
    // With 100 crystals and a bonus of 20, this line reads 100 and a red +20, and the plate below
    // reads 120. Without a bonus the red part is left out and both numbers are equal.
    std::vector<Phrase> parts{{"クリスタル" + number_format(row["diamond"].number()), 16}};
    if (const double bonus = row["extra_reward"].number(); bonus > 0)
        parts.push_back({"+オマケ" + number_format(bonus), 16, bonusRed});
    newPhrases(window, parts).at(0, -55);
    setImage(window, "image/ui/Guild_GvG_rank.png").sized(260, 44).at(0, -12).filled(plateTint);
    newPhrases(window, {{"合計", 14}, {number_format(totalOf(row)), 28}, {"クリスタル", 14}}).at(0, -12);
}

} // namespace torva::shop
