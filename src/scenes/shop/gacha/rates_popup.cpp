/*
 * Shows a gacha's chances in a popup with a fixed summary of rarities above a scrolling list of
 * prizes by genre. openRatesPopup asks first, and showRates opens the window when the reply has
 * come. Heights are handed down the layout: addSummary returns how far it reaches, addPrizeList
 * gives the list the space that is left, and addGenre returns where the next genre starts.
 */
#include "scenes/shop/gacha/rates_popup.hpp"

#include "core/text_table.hpp"
#include "platform/scroll_widget.hpp"
#include "scenes/common/rewards/reward_kind.hpp"
#include "scenes/common/windows/full_screen_window.hpp"
#include "scenes/shop/gacha/requests.hpp"
#include "toolkit/label.hpp"

namespace torva::shop::gacha {
namespace {

constexpr const char* rule = "image/ui/gacha_rate_line.png";
constexpr int noteTexts[] = {5005, 5006, 5007};
constexpr double summaryTop = -100;
constexpr int raritiesPerLine = 3;
constexpr int prizesPerLine = 6;
constexpr Size prizeCell{73, 92};
constexpr double nameWidth = 66;

/// Gives the height of the rule under it.
double addHeading(Group summary, std::string_view image, double y) {
    setImage(summary, image).anchored(anchor::left).at(-213, y);
    return setImage(summary, rule).at(0, y + 10).y();
}

/// The part that does not scroll; gives its height.
double addSummary(Group popup, const Record& rarities) {
    const Group summary = newGroup(popup).at(0, summaryTop);
    // Without rarities this stays 17, the first rule's height, so the second heading goes to 37
    // and the summary's height is 47.
    double bottom = addHeading(summary, "image/ui/gacha_rate_titlesub1.png", 7);
    for (int k = 0; const Record& rarity : rarities.values()) {
        // Three to a line: the fifth rarity (k = 4) stands at (-50, 50).
        const int line = k / raritiesPerLine;
        const Point place{-170.0 + 120 * (k++ % raritiesPerLine), 30.0 + 20 * line};
        const std::string text = rarity["name"].text() + " " + rarity["par"].text();
        bottom = newLabel(summary, text, 11, place).fitWidth(110).boundsInParent().bottom;
    }
    return addHeading(summary, "image/ui/gacha_rate_titlesub2.png", bottom + 20);
}

void addPrize(Group cell, const Record& prize) {
    const RewardLook look = rewardLook(rewardKindOf(prize["item_type"]), prize["no"]);
    const Record info = prize["infoData"];
    // A prize without its own infoData is drawn from the master record, and its icon then offers
    // no info.
    newIcon(cell, look.no, look.icon, {.record = info.orElse(look.master), .showInfo = info.present()});
    // The whole name, in two lines where it needs them: a cut name cannot tell two prizes apart.
    const Text name =
        newText(cell, prize["name"].text(), {.size = 8, .color = white, .width = nameWidth, .align = Align::Center})
            .anchored(anchor::top)
            .at(0, 27)
            .fitHeight(20);
    if (const std::string chance = prize["par"].text(); !chance.empty())
        newText(cell, chance, {.size = 10, .color = white})
            .anchored(anchor::right)
            .at(26, name.boundsInParent().bottom + 6);
}

/// Gives where the next genre begins.
double addGenre(Group list, const Record& genre, double top) {
    constexpr double middle = screen::centerX - 30;
    setImage(list, "image/ui/gacha_rate_titlesub3.png").scaledBy(-1, 1).at(middle, top + 15);
    newText(list, genre["name"].text(), {.size = 12, .outline = outlineFull}).at(middle, top + 15).fitWidth(140);
    const double gridTop = setImage(list, rule).at(middle, top + 30).y();

    // Kept outside the loop because the returned height needs the last line used. For seven prizes
    // from top 0, the rule is at 30, the seventh stands at (70, 152) and the next genre begins at
    // 30 + 92 * 2 = 214.
    int line = 0;
    for (int j = 0; const Record& prize : genre["items"].values()) {
        line = j / prizesPerLine;
        addPrize(
            newGroup(list).at(70 + prizeCell.width * (j++ % prizesPerLine), gridTop + 30 + prizeCell.height * line),
            prize);
    }
    return gridTop + prizeCell.height * (line + 1);
}

void addPrizeList(Group popup, const Record& genres, double summaryHeight) {
    // What the summary leaves of the screen. With a summary height of 47, the list's upper edge is
    // at -100 + 47 + 10 = -43 from the popup's centre.
    const Size size{screen::width - 20, screen::height - 100 - summaryHeight};
    const ScrollWidget view =
        newScrollWidget(popup, {.size = size})
            .at(20 - screen::centerX + size.width / 2, summaryTop + summaryHeight + 10 + size.height / 2);
    double y = 0;
    for (const Record& genre : genres.values())
        if (!genre["items"].empty()) y = addGenre(view.content(), genre, y);
    // The notes follow the last genre at steps of 14: after a list ending at 300 they stand at
    // 314, 328 and 342, and the length becomes 362.
    for (const int note : noteTexts)
        newLabel(view.content(), getTextData(note), 9, {60, y += 14});
    view.setLength(y + 20);
}

void showRates(const Reply& reply) {
    const FullScreenWindow popup = openFullScreenWindow(
        {.blurTint = grey(0.7), .dim = 0, .fadeOut = 200, .backButton = false, .backKeyCloses = true});
    // Added before the rest so that it lies behind it. The window has no back button, so this tap
    // and the back key are the ways out.
    newRect(popup, screen::width, screen::height).filled(black).withAlpha(0.01).onTap([popup](const TapEvent&) {
        return popup.close(), true;
    });
    setImage(popup, "image/ui/gacha_rate_bg.png");
    setImage(popup, "image/ui/gacha_rate_title.png").at(0, -120);
    addPrizeList(popup, reply["contents"], addSummary(popup, reply["provide"]));
}

} // namespace

void openRatesPopup(Owner owner, int gachaNo) {
    requestRates(owner, gachaNo, showRates);
}

} // namespace torva::shop::gacha
