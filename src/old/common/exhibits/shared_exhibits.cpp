/*
 * Adds five bench rows that show the shared pieces: icons with gauge and count, the foot menu with
 * navigator and pointer, unit figures, help pictures and the sort window. Where a unit is needed,
 * sampleUnit() takes the first of the loaded roles or a fixed number, so the pages also open
 * before any roles are loaded. Popups carry the pieces that have no window of their own, while the
 * foot menu page clears its pieces itself on a tap.
 */
#include "old/common/exhibits/shared_exhibits.hpp"

#include "core/game_state.hpp"
#include "core/layers.hpp"
#include "old/common/bench.hpp"
#include "old/common/data/item_picture.hpp"
#include "old/common/draw_text.hpp"
#include "old/common/equipment/count_selector.hpp"
#include "old/common/figures/unit_figure.hpp"
#include "old/common/frame/bottom_menu.hpp"
#include "old/common/frame/navigator.hpp"
#include "old/common/frame/popup.hpp"
#include "old/common/global_views/first_visit_help.hpp"
#include "old/common/icon.hpp"
#include "old/common/image_gauge.hpp"
#include "old/common/slider.hpp"
#include "old/common/sort_window.hpp"
#include "scenes/common/guide/pointer.hpp"
#include "toolkit/press.hpp"
#include "toolkit/toast.hpp"

namespace torva::old {
namespace {

// Serves the icons, the picture in the count texts and the held amount, so these all speak of one
// item.
constexpr int sampleItem = 10001;
constexpr int sampleBook = 30001;
/// Shown while no earlier `roles` are loaded, as on a bench opened before the earlier title.
constexpr int standInUnit = 1;

/// The first unit of the earlier `roles`, or the stand-in.
Record sampleUnit() {
    const auto units = _getMaster("roles").valuesByKey();
    // The emptiness test must come first, as front() on an empty list is undefined.
    return units.empty() ? Record(standInUnit) : units.front()["no"];
}

IconOptions unitIconOptions(const Record& unit) {
    IconOptions options{.level = 12, .showName = true, .showType = true};
    if (iconSubjectOf(unit.integer()) != IconSubject::Unit)
        options.imgPath = "image/document/icon/role_" + unit.text() + ".png";
    return options;
}

void showPieces(Owner) {
    const Popup popup = makePopupWindow({.height = 400, .closeMode = CloseMode::CornerButton});
    const Group body = newGroup(popup);
    drawText(body, "アイコン", {.size = 12, .outline = Outline::Full}).anchored(anchor::left).at(-130, -175);
    newIcon(body, sampleUnit(), {-95, -135}, 0, unitIconOptions(sampleUnit()));
    newIcon(body, sampleItem, {-35, -135}, 1500, {.showBg = true});
    newIcon(body, sampleBook, {25, -135}, 3, {.mixlevel = 2});
    newIcon(body, sampleItem, {85, -135}, 0, {.numOther = 99});

    drawText(body, "ゲージ", {.size = 12, .outline = Outline::Full}).anchored(anchor::left).at(-130, -85);
    const ImgGauge bar = makeImgGauge(newGroup(body).at(0, -60), 220, 10, "gem_shop");
    updateImgGauge(60, 100, bar, Point{0, 0});

    drawText(body, "数量", {.size = 12, .outline = Outline::Full}).anchored(anchor::left).at(-130, -30);
    // Made before the gauge, because the gauge's options take the button. Its press action is set
    // afterwards, once the pieces are in place.
    const Button use = makeGeneralButton(body, "image/ui/button/generic_m2.png", "使用する").at(0, 160);
    const std::string icon = itemPicture(sampleItem);
    makeGaugeObject(
        body, {0, 0}, 5,
        {.textGroup = {{"使用数", icon, "個"}, {"上昇値"}, {"所持数", icon, "個", 1, sampleItem}}, .button = use});
    newCountSelector(body, 9).at(0, 110);
    use.onPress([] { makeNotice("使用しました"); });
}

void showFoot(Owner) {
    // The menu comes first: the place of its stage button is asked for on the next line and
    // becomes the hole of the pointer.
    makeBottomMenu("home");
    const Point stage = bottomMenuButton("stage");
    makeLocalNavi("home1-2_5", {80, 260});
    makeTutoPointCiecle({.hole = stage, .xScale = 1.3, .yScale = 1.3, .mask = "mask_r"});
    // None of the three pieces is held by a handle here, so each goes through its own remove call,
    // in the reverse of the order they were made.
    frontRect([] {
        removeTutoPointer();
        removeLocalNavi();
        removeBottomMenu();
    });
}

void showFigures(Owner) {
    const Popup popup = makePopupWindow({.height = 300, .closeMode = CloseMode::CornerButton});
    const Record unit = sampleUnit();
    const std::string model = _getMaster("role_resources", unit)["model"].text(unit.text());
    newUnitFigure(popup, model).at(-70, 100);
    newUnitFigure(popup, model, {.animated = false}).at(70, 100);
    drawText(popup, "動く姿と止まった姿", {.size = 12, .outline = Outline::Full}).at(0, -120);
}

void showSort(Owner bench) {
    std::vector<Record> units;
    // The powers are deliberately out of order, so a sort by them moves rows either way: 3400
    // leads when falling, 1200 when rising. All three share one unit number and differ only in
    // power.
    for (const double power : {1200.0, 3400.0, 2100.0})
        units.push_back(Record::map({{"no", sampleUnit()}, {"status", Record::map({{"fp", power}})}}));
    // The callback reads the first sorted entry, so it relies on a list that is not empty; three
    // units are passed in.
    makeSortWindow(bench, units, ListKind::Partner, [](const std::vector<Record>& sorted, const Record& choice) {
        makeNotice(choice["sortKeyName"].text() + " " + choice["order"].text() + " " +
                   sorted.front()["status"]["fp"].text());
    });
}

void showHelp(Owner) {
    showHelpPictures(layers().now_front,
                     {"image/ui/tutorial/tutorialImage10.png", "image/ui/tutorial/tutorialImage6.png",
                      "image/ui/tutorial/tutorialImage8.png"});
}

} // namespace

void addSharedExhibits() {
    bench::add("共通部品: アイコン・ゲージ・数量", showPieces);
    bench::add("共通部品: 下部メニューとナビ", showFoot);
    bench::add("共通部品: ユニットの姿", showFigures);
    bench::add("共通部品: ヘルプ画像", showHelp);
    bench::add("共通部品: 並べ替え", showSort);
}

} // namespace torva::old
