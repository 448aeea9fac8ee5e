/*
 * Opens the window in which books are chosen to strengthen a unit's skill, and starts the training
 * with the number picked. A tap on an icon leads through chooseBook to buildPanel, which puts up
 * the count gauge with the EXP and time it gives; confirmStart then asks and hands the order to
 * the scene. The callbacks share one BookChoice through a shared_ptr, so it outlives
 * openBookPicker.
 */
#include "core/game_state.hpp"
#include "core/sound_player.hpp"
#include "old/common/icon.hpp"
#include "old/growth/training/pickers.hpp"
#include "old/growth/training/training_scene.hpp"
#include "toolkit/countdown.hpp"
#include "toolkit/dialog.hpp"
#include "toolkit/digits.hpp"
#include "toolkit/image.hpp"
#include "toolkit/toast.hpp"

#include <fmt/format.h>

namespace torva::old::growth::training {
namespace {

// The fill, the knob and the drag all measure by this width, centred on 0, so the knob runs from
// -60 to 60.
constexpr double gaugeWidth = 120;

/// The chosen book, how many of it, and the panel that shows both.
struct BookChoice {
    // Not owned: the scene has to outlive the callbacks that call it through this pointer.
    SkillTrainingScene* scene = nullptr;
    int slot = 1;
    Record unit, entry;
    Popup unitWindow, skillWindow, window;
    std::vector<std::pair<Book, Icon>> icons;
    Group panel;
    Book book;
    // Empty until chooseBook sets it; showCount and confirmStart read it without a test.
    std::optional<BookCount> count;
    Text countText, expText, timeText;
    Image fill, knob;
};

// A book with no name among the items takes its name from skill_lv_items.
std::string bookName(int no) {
    const Record item = _getMaster("items", Record(no));
    return item["name"].present() ? item["name"].text() : _getMaster("skill_lv_items", Record(no))["name"].text();
}

Record bookRow(int no) {
    return _getMaster("skill_lv_items", Record(no));
}

// During a drag, place is the finger's share of the gauge; without it the knob stands at the
// count's own fraction. The figures follow the count either way, so a dragged knob may stand
// between two counts.
void showCount(BookChoice& choice, std::optional<double> place = std::nullopt) {
    const int c = choice.count->count();
    const Record row = bookRow(choice.book.no);
    choice.countText.setText(fmt::format("{}/{}", c, choice.count->cap()));
    choice.expText.setText("+" + std::to_string(row["exp"].integer() * c));
    choice.timeText.setText(makeCountDown(row["duration"].number() * c));
    const double f = std::clamp(place.value_or(choice.count->fraction()), 0.0, 1.0);
    // At f 0.25 the fill is 30 wide and the knob stands at -30. The floor of 0.02 keeps a sliver
    // 2.4 wide at zero, and the 1.0 prevents a division by zero for an image without width.
    choice.fill.setXScale(std::max(0.02, f) * gaugeWidth / std::max(1.0, choice.fill.width()));
    choice.knob.setX(-gaugeWidth / 2 + f * gaugeWidth);
}

void confirmStart(std::shared_ptr<BookChoice> choice) {
    // The count is fixed here, so the question, the total time and the order sent agree on one
    // number.
    const int c = choice->count->count();
    const std::string message = bookName(choice->book.no) + "を" + std::to_string(c) + "個消費して\n強化を行いますか？";
    showAlertB(*choice->scene, message, {"はい", "いいえ"}, [choice, c](int selected) {
        if (selected != 1) return;
        if (const Record baseNo = choice->unit["base_no"]; baseNo.asNumber()) {
            // The number is padded to three digits for the path: 7 gives 007/007_Teaming.wav.
            const std::string no = fmt::format("{:03d}", baseNo.integer());
            sound().play("sound/document/voice/" + no + "/" + no + "_Teaming.wav");
        }
        const std::int64_t seconds = bookRow(choice->book.no)["duration"].integer64() * c;
        choice->scene->skillLvelupStart({.pid = choice->unit["pid"].integer64(),
                                         .slot = choice->slot,
                                         .sid = choice->entry["sid"],
                                         .item = choice->book.no,
                                         .count = c},
                                        choice->unit["no"].integer64(), seconds);
        for (const Popup& popup : {choice->unitWindow, choice->skillWindow, choice->window})
            if (popup.alive()) popup.remove();
    });
}

/// What the chosen count of books gives and how long it takes.
void addCounter(BookChoice& choice, Group panel) {
    const Group counter = newGroup(panel);
    counter.at(0, -20);
    setImage(counter, "image/ui/base/skill_counter.png").withScale(1.1 * 0.5);
    newText(counter, "獲得EXP", {.size = 12, .color = white}).at(-60, -10);
    choice.expText = newText(counter, "", {.size = 15, .color = white, .outline = outlineFull}).at(-60, 8);
    newText(counter, "必要時間", {.size = 12, .color = white}).at(60, -10);
    choice.timeText = newText(counter, "", {.size = 15, .color = white, .outline = outlineFull}).at(60, 8);
}

/// The gauge whose knob is dragged to a count, between the buttons that step it by one.
void addCountGauge(const std::shared_ptr<BookChoice>& choice, Group panel) {
    const Group use = newGroup(panel);
    use.at(0, 78);
    setImage(use, "image/ui/common/common_bg_6B.png").sized(250, 78);
    newText(use, "使用数", {.size = 15, .color = white}).at(0, -25);
    const Image gauge = setImage(use, "image/ui/common/gauge_bg.png").at(0, 0);
    gauge.sized(gaugeWidth * 1.0, 10);
    // Anchored at its left edge, so that scaling in x grows it rightwards from the gauge's start.
    choice->fill = setImage(use, "image/ui/common/gauge_main.png").anchored({0, 0.5}).at(-gaugeWidth / 2, 0);
    choice->fill.setYScale(10 / std::max(1.0, choice->fill.height()));
    choice->knob = setImage(use, "image/ui/battle/skillbutton/fight_skill_gear2.png").withScale(1.2 * 0.3);
    choice->knob.at(-gaugeWidth / 2, 0);
    choice->countText = newText(use, "", {.size = 15, .color = white, .outline = outlineFull}).at(0, 22);
    const Shape dragArea = newRect(use, gaugeWidth + 20, 30).withAlpha(0.01).named("bookGauge");
    dragArea.onTouch([choice, dragArea](const TouchEvent& event) {
        if (event.phase == TouchPhase::Began) dragArea.takeFocus();
        if (event.phase != TouchPhase::Moved && event.phase != TouchPhase::Began) return true;
        // In the group's own coordinates 0 is the gauge's middle: x 30 gives (30 + 60) / 120 =
        // 0.75. The touch area reaches 10 past each end, where the place is held at 0 or 1.
        const double x = dragArea.parent().contentToLocal(event.position).x;
        const double h = gaugeWidth / 2;
        const double place = (x + h) / gaugeWidth;
        choice->count->dragTo(x <= -h ? 0 : x >= h ? 1 : place);
        showCount(*choice, x <= -h ? 0 : x >= h ? 1 : place);
        return true;
    });
    const Button minus = makeGeneralButton(use, "image/ui/base/sub_43.png").scaledBy(0.8).at(-gaugeWidth / 2 - 25, 0);
    minus.named("minus").onPress([choice] {
        // With no place passed to showCount, the knob moves to the new count's fraction, wherever
        // a drag left it.
        choice->count->minus();
        showCount(*choice);
    });
    const Button plus = makeGeneralButton(use, "image/ui/base/add_42.png").scaledBy(0.8).at(gaugeWidth / 2 + 25, 0);
    plus.named("plus").onPress([choice] {
        choice->count->plus();
        showCount(*choice);
    });
}

void buildPanel(std::shared_ptr<BookChoice> choice) {
    // Choosing another book comes through here again, so the previous book's panel goes first.
    if (choice->panel.alive()) choice->panel.remove();
    const Group panel = newGroup(choice->window);
    choice->panel = panel;
    panel.at(0, 30);
    addCounter(*choice, panel);
    addCountGauge(choice, panel);
    makeGeneralButton(panel, "image/ui/button/generic_m3.png", "強化しない", {.size = 18})
        .scaledBy(0.8)
        .at(-65, 135)
        .onPress([choice] {
            // Declining closes the skill window along with the picker but leaves the unit window
            // alone.
            for (const Popup& popup : {choice->skillWindow, choice->window})
                if (popup.alive()) popup.remove();
        });
    makeGeneralButton(panel, "image/ui/button/generic_m1.png", "強化する", {.size = 18})
        .scaledBy(0.8)
        .at(65, 135)
        .onPress([choice] { confirmStart(choice); });
    // This has to follow the two add calls, which create the texts, fill and knob it sets. The
    // gauge starts at its left end whatever the count's fraction, while the figures show the count
    // itself.
    showCount(*choice, 0);
}

void chooseBook(std::shared_ptr<BookChoice> choice, const Book& book, const Icon& pressed) {
    // Pressing a book the player has none of leaves an earlier choice and its panel as they were.
    if (book.owned <= 0) return (void)makeNotice(bookName(book.no) + "は持っていません");
    // Every icon gets the effect and the pressed one then loses it, so the last choice need not be
    // remembered.
    for (const auto& [each, icon] : choice->icons)
        icon.changeEffect();
    pressed.resetEffect();
    choice->book = book;
    // The count starts afresh for each choice and must be set before buildPanel, which shows it.
    choice->count.emplace(bookCap(book.no), book.owned);
    buildPanel(choice);
}

} // namespace

Popup openBookPicker(SkillTrainingScene& scene, int slot, const Record& unit, const Record& entry, Popup unitWindow,
                     Popup skillWindow) {
    auto choice = std::make_shared<BookChoice>();
    choice->scene = &scene;
    choice->slot = slot;
    choice->unit = unit;
    choice->entry = entry;
    choice->unitWindow = unitWindow;
    choice->skillWindow = skillWindow;
    const Popup popup = pickerWindow(scene, "研究書一覧");
    choice->window = popup;
    makeGeneralButton(popup, "image/ui/bag/gift_open_bg.png").scaledBy(0.9, 0.5).at(0, -90);
    // A skill without a skill_type is looked up as -1.
    const int skillType = _getMaster("skills", entry["resid"])["skill_type"].integer(-1);
    const auto books = booksFor(USER_DATA()["items"], skillType);
    int index = 0;
    for (const Book& book : books) {
        // Four icons to a row: index 5 is column 1 of row 1, at (-35, -60).
        const Point at{-105 + (index % 4) * 70.0, -120 + (index / 4) * 60.0};
        const Icon icon = newIcon(popup, Record(book.no), at, book.owned);
        icon.named("book" + std::to_string(book.no));
        // Books the player has run out of are listed too, with a 0 drawn on the icon.
        if (book.owned <= 0)
            drawNumOld(icon, Record(0), {.position = {12, 12}, .prefix = "lv_", .step = 8.5, .scale = 0.5});
        const Button tabExp = makeGeneralButton(popup, "image/ui/base/skilltab_s1.png",
                                                "EXP+" + bookRow(book.no)["exp"].text(), {.size = 11});
        tabExp.scaledBy(0.5).at(at.x, at.y + 26);
        const Button tabName =
            makeGeneralButton(popup, "image/ui/base/skilltab_s2.png", bookName(book.no), {.size = 11});
        tabName.scaledBy(0.6).at(at.x, at.y - 26);
        icon.changeEffect();
        icon.onTap([choice, book, icon](const TapEvent&) {
            chooseBook(choice, book, icon);
            return true;
        });
        choice->icons.push_back({book, icon});
        ++index;
    }
    if (books.empty()) setImage(popup, "image/ui/base/no_data.png").named("noBooks");
    return popup;
}

} // namespace torva::old::growth::training
