/*
 * Builds the screen after a roll: the grid of results first, the buttons after a wait.
 * showResultScreen empties the parent and hangs the grid and the buttons on one root at the
 * screen's centre, so their positions count from there. Each row gets a cell with its icon, and a
 * converted row also plays a dissolve. One delayed callback then adds the buttons, calls onShown
 * and opens the entry piece notices.
 */
#include "scenes/shop/gacha/result_screen.hpp"

#include "core/game_state.hpp"
#include "core/text_table.hpp"
#include "core/units.hpp"
#include "platform/clock.hpp"
#include "platform/tween.hpp"
#include "scenes/common/rewards/reward_kind.hpp"
#include "scenes/shop/gacha/result_art.hpp"
#include "toolkit/button.hpp"
#include "toolkit/dialog.hpp"
#include "toolkit/press.hpp"
#include "toolkit/typewriter.hpp"

#include <fmt/format.h>

namespace torva::shop::gacha {
namespace {

constexpr int finishText = 5009;
constexpr int againText = 5010;
constexpr int convertedText = 5011;
constexpr int entryPiece = 10012;
// The origin of the grid in addGrid fits five columns 80 apart, so the two change together.
constexpr int columns = 5;
// In milliseconds, both the moment a converted item fades in and the extra wait for the buttons:
// 1100 + 1000 = 2100 with a conversion, 1000 without.
constexpr double conversionTime = 1100;
constexpr double buttonsDelay = 1000;

Icon addDrawnIcon(Group cell, const Record& row) {
    RewardLook look = rewardLook(rewardKindOf(row["item_type"]), drawnNumber(row));
    // Has to come before the icon is made, which takes look.master as its record when the row has
    // no addData.
    if (look.icon == IconKind::Chara)
        look.master.set("name", _getMaster("chara_master", look.master["chara_no"])["name"]);
    const Icon icon = newIcon(cell, look.no, look.icon,
                              {.record = row["addData"].orElse(look.master), .showInfo = true, .levelHide = true})
                          .withScale(1.3);
    // What was converted ends showing what it became, with a label of its own in the name's place.
    if (!row["toData"].isSet())
        newText(cell, look.master["name"].text(), {.size = 9, .outline = outlineFull, .align = Align::Center})
            .at(0, 43)
            .fitWidth(76);
    return icon;
}

/// The drawn thing dissolves into what it became.
void playConversion(Group cell, Icon drawn, const Record& row) {
    // The overlay fades in from 600 ms, the drawn icon fades out from 800, and the overlay leaves
    // between 1200 and 2200. The item of addConvertedItem comes in at 1100, before the overlay
    // starts to go.
    const Icon overlay =
        newIcon(cell, row["reward_no"], IconKind::Fairy, {.baseHide = true}).at(0, 2).withScale(1.25).withAlpha(0);
    tween::to(overlay.image().withEffect(effect::pixelate(10)), {.delay = 600, .effect = 1});
    tween::to(overlay, {.delay = 600, .alpha = 1});
    tween::to(drawn, {.delay = 800, .alpha = 0});
    tween::to(overlay, {.time = 1000, .delay = 1200, .alpha = 0});
}

void addConvertedItem(Group cell, const Record& row) {
    const Record no = row["reward_no"];
    // A row without a reward_no, or whose number has a master of its own kind, gets no extra item.
    if (no.absent() || rewardMaster(rewardKindOf(row["item_type"]), no).present()) return;
    const Group item = newGroup(cell).withScale(1.2).withAlpha(0);
    newIcon(item, no, IconKind::Item, {.count = row["num"].number()});
    if (row["toData"].isSet())
        newText(item, getTextData(convertedText), {.size = 9, .color = white, .align = Align::Center})
            .at(0, 35)
            .fitWidth(40);
    tween::to(item, {.delay = conversionTime, .alpha = 1});
}

/// One result stands alone in the middle, larger; more fill the lines of the grid.
void addGrid(Group screen, const Record& reply) {
    const std::vector<Record> rows = reply["getItemDatas"].values();
    const bool alone = rows.size() == 1;
    const Group grid = newGroup(screen).at(alone ? Point{0, -30} : Point{-120, -80});
    for (int i = 0; const Record& row : rows) {
        const int line = i / columns;
        const Group cell =
            alone ? newGroup(grid).withScale(1.6) : newGroup(grid).at(-40.0 + 80 * (i++ % columns), 90.0 * line);
        const Icon drawn = addDrawnIcon(cell, row);
        if (row["toData"].isSet()) playConversion(cell, drawn, row);
        // The reply's to_data admits this step for the whole roll, while toData marks a single
        // row.
        if (reply["to_data"].isSet()) addConvertedItem(cell, row);
    }
    tween::from(grid, {.time = 200, .alpha = 0});
}

void addPricePlate(Group screen, const Cost& offer) {
    const Group plate = newGroup(screen).at(80, 138);
    newRoundedRect(plate, 70, 20, 4).filled(black.withAlpha(0.4));
    setImage(plate, itemIconPath(offer.item)).sized(25, 25).at(-30, 0);
    newText(plate, std::to_string(offer.amount), {.size = 14, .color = white})
        .anchored(anchor::right)
        .at(25, 0)
        .fitWidth(41);
}

void showResultButtons(Group screen, const ResultChoices& choices) {
    makeGeneralButton(screen, "image/ui/gacha_btn1.png", getTextData(finishText), {.size = 11})
        .at(-80, 110)
        .onPress(choices.onFinish);
    if (!choices.nextOffer) return;
    const Cost offer = *choices.nextOffer;
    // The handler copies onAgain and the offer, because choices is only a reference here and a
    // press can come after it is gone.
    makeGeneralButton(screen, "image/ui/gacha_btn2.png", fmt::format("{}({}回)", getTextData(againText), offer.rolls()),
                      {.size = 11})
        .at(80, 110)
        .onPress([onAgain = choices.onAgain, offer] { onAgain(offer); });
    addPricePlate(screen, offer);
}

void announceEntryPieces(const Record& count) {
    const CheckWindow window = makeGeneralCheckWindow();
    tween::to(setImage(window, itemIconPath(entryPiece)).at(-100, 0).withAlpha(0),
              {.time = 1000, .x = -110, .alpha = 1});
    textEffect(window, fmt::format("エントリーピースを{}個入手しました", count.text()),
               {.size = 14, .textType = Placeholders::Letters})
        .at(-70, 0);
    newText(window, "※プレゼントをご確認ください", {.size = 9, .outline = outlineFull}).at(0, 40);
}

} // namespace

void showResultScreen(Group parent, const Record& reply, ResultChoices choices) {
    parent.removeChildren();
    const Group root = newGroup(parent).at(screen::center);
    touchOff(newRect(root, 1.5 * screen::width, 1.5 * screen::height).filled(black));
    addGachaBackground(root);
    newResultDrift(root).withAlpha(0.3);
    addGrid(root, reply);

    after(root, (reply["to_data"].isSet() ? conversionTime : 0) + buttonsDelay,
          [root, entries = reply["entry"], choices = std::move(choices)] {
              showResultButtons(root, choices);
              choices.onShown();
              // An entry holds the item in [1] and the count in [2]. Each one that matches opens a
              // window of its own.
              for (const Record& entry : entries.values())
                  if (entry[1].is(entryPiece)) announceEntryPieces(entry[2]);
          });
}

} // namespace torva::shop::gacha
