/*
 * Draws one sheet of item, hero and avatar thumbnails and rating bars over a full-page ground,
 * opened from a bench row. The sheet and its back button come first, and the samples are drawn
 * once the local masters have been handled. Everything hangs under the sheet's group, so removing
 * that group closes the page.
 */
#include "old/common/exhibits/thumbnail_sheet.hpp"

#include "core/layers.hpp"
#include "old/common/bench.hpp"
#include "old/common/data/local_database.hpp"
#include "old/common/draw_text.hpp"
#include "old/common/equipment/status_bar.hpp"
#include "old/common/thumbnails.hpp"
#include "toolkit/back_button.hpp"

namespace torva::old {
namespace {

constexpr Color ground = rgb(16, 22, 33);
constexpr double columnStep = 62;
// With the step of 62, the five columns stand at 40, 102, 164, 226 and 288. Items, heroes and
// avatars share them.
constexpr double firstColumn = 40;

// Pairs an item number with the options to draw it; the number also picks the two samples that get
// an extra mark.
struct SampleItem {
    int no;
    ItemThumbOptions options;
};

void heading(Group sheet, std::string_view text, double y) {
    drawText(sheet, text, {.size = 11, .color = rgb(160, 176, 196)}).anchored(anchor::left).at(12, y);
}

void drawItems(Group sheet) {
    heading(sheet, "アイテムと装備", 58);
    // The options vary on purpose from entry to entry: level and hero, evo and mix, a quantity, or
    // a name alone.
    const SampleItem samples[] = {
        {1001, {.frame = 2, .grade = 2, .type = 1, .attackType = "p", .lv = 5, .hero = 101, .name = "鉄の剣"}},
        {1002, {.frame = 3, .grade = 3, .type = 3, .attackType = "p", .evo = 2, .name = "風切りの刀", .mix = 3}},
        {1003, {.frame = 2, .grade = 2, .type = 2, .attackType = "m", .name = "樫の杖"}},
        {1101, {.frame = 2, .grade = 7, .evo = 3, .name = "鋼の鎧"}},
        {2401, {.frame = 1, .grade = 1, .qty = 40, .name = "鉄鉱石"}},
        {2501, {.frame = 2, .grade = 2, .qty = 5, .name = "古い金貨"}},
        {2901, {.frame = 1, .grade = 1, .qty = 10, .name = "スキップ券"}},
        {4242, {.name = "アイテム"}},
    };
    int column = 0;
    for (const SampleItem& sample : samples) {
        // The running count gives both column and row by whole-number division. The seventh sample
        // has count 6, so column 1 and row 1: x = 40 + 62 = 102 and y = 100 + 78 = 178.
        const double x = firstColumn + columnStep * (column % 5);
        const double y = 100 + 78 * (column / 5);
        const ItemThumb thumb = makeItemThum(sheet, sample.no, sample.options);
        thumb.group.at(x, y);
        // Chosen by item number, not by position, so the samples can be reordered without moving
        // these marks.
        if (sample.no == 2401) thumb.setSelectLine("2");
        if (sample.no == 2501) thumb.changeEffect();
        ++column;
    }
}

void drawHeroes(Group sheet) {
    heading(sheet, "英雄とアバター", 240);
    const double y = 274;
    makeHeroThum(sheet, 101, HeroThumbOptions{.lv = 32, .rank = 3, .color = 4, .name = "アルト"})
        .group.at(firstColumn, y);
    // This hero is given as text with a second number after the dash, while the others are plain
    // numbers.
    makeHeroThum(sheet, "102-305", HeroThumbOptions{.lv = 28, .rank = 2, .color = 3, .name = "リーネ"})
        .group.at(firstColumn + columnStep, y);
    const HeroThumb enemy = makeHeroThum(sheet, 103, HeroThumbOptions::none(), true);
    enemy.group.at(firstColumn + columnStep * 2, y);
    enemy.changeEffect("enemy");
    makeAvatar(sheet, 10032, 50, false, {.vip = true, .lv = 45}).at(firstColumn + columnStep * 3, y);
    // The second avatar covers the other forms of the call: number 0, the flag set, and vip as a
    // number instead of true.
    makeAvatar(sheet, 0, 50, true, {.vip = 1, .lv = 8}).at(firstColumn + columnStep * 4, y);
}

void drawRatings(Group sheet) {
    heading(sheet, "評価バー", 338);
    // Three values of the same key and one of another, so that bars can be compared within a key.
    // The rows stand at 362, 384, 406 and 428.
    const std::pair<std::string_view, double> values[] = {{"atk", 10}, {"atk", 26}, {"defLUC", 80}, {"atk", 41}};
    double y = 362;
    for (const auto& [key, value] : values) {
        StatusRating rating{std::string(key), value};
        newStatusRect(sheet, rating, 120).at(150, y);
        drawText(sheet, std::string(key) + " " + Record(value).text(), {.size = 10}).anchored(anchor::left).at(20, y);
        y += 22;
    }
}

void open(Owner) {
    const Size page = screen::portrait;
    const Group sheet = newGroup(layers().now_front);
    // Returning true takes the touch, so it does not reach what lies under the sheet.
    newRect(sheet, page.width, page.height)
        .at(page.width / 2, page.height / 2)
        .filled(ground)
        .onTouch([](const TouchEvent&) { return true; });
    // Set before the masters are asked for, so the sheet can be closed while they are still
    // loading.
    setBackButton(sheet, [sheet] { sheet.remove(); });
    // The masters give what the samples leave open, the marks of the weapons among them; drawn either way.
    fillLocalMasters(sheet, [sheet] {
        drawItems(sheet);
        drawHeroes(sheet);
        drawRatings(sheet);
    });
}

} // namespace

void installThumbnailSheet() {
    bench::add("サムネイルと評価バー", open);
}

} // namespace torva::old
