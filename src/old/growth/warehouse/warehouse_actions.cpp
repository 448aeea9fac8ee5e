/*
 * Shows the popup of a warehouse entry and carries out what its buttons offer, from opening boxes
 * to dismantling, converting and selling. `openEntry` chooses the popup by the entry's item type,
 * and the button handlers share one `EntryPopup` through shared pointers. An action that asks the
 * server gives its request two steps: a filing step that writes the reply into the user data, and
 * a reply handler that closes windows and has the host redraw. Strengthening and composing
 * equipment go through the replaceable table of `equipmentWindows`. In the tutorial the box popup
 * and its reveal also move the pointer and the saved state.
 */
#include "old/growth/warehouse/warehouse_actions.hpp"

#include "old/common/data/common_requests.hpp"
#include "old/common/data/item_picture.hpp"
#include "old/common/equipment/compose_view.hpp"
#include "old/common/equipment/equipment_costs.hpp"
#include "old/common/equipment/strength_view.hpp"

#include "core/game_state.hpp"
#include "core/layers.hpp"
#include "core/music_player.hpp"
#include "core/request.hpp"
#include "core/sound_player.hpp"
#include "old/common/equipment/compose_view.hpp"
#include "old/common/equipment/count_selector.hpp"
#include "old/common/equipment/equipment_composition.hpp"
#include "old/common/equipment/equipment_costs.hpp"
#include "old/common/equipment/strength_view.hpp"
#include "old/common/frame/bottom_menu.hpp"
#include "old/common/frame/head_bar.hpp"
#include "old/common/frame/navigator.hpp"
#include "old/common/frame/popup.hpp"
#include "old/common/frame/top_values.hpp"
#include "old/common/icon.hpp"
#include "old/common/lateral_scroller.hpp"
#include "old/growth/requests.hpp"
#include "old/growth/rules/units.hpp"
#include "old/growth/rules/warehouse.hpp"
#include "platform/effect.hpp"
#include "platform/tween.hpp"
#include "scenes/common/guide/pointer.hpp"
#include "scenes/common/rewards/door_effect.hpp"
#include "scenes/common/rewards/special_reveal.hpp"
#include "toolkit/button.hpp"
#include "toolkit/press.hpp"
#include "toolkit/scroll_view.hpp"
#include "toolkit/text.hpp"
#include "toolkit/toast.hpp"

#include <fmt/format.h>
#include <memory>

namespace torva::old::growth {
namespace {

// The popups of entries are all made this high, and `entryButtonPlace` reckons from it. A popup of
// another height would put its buttons where the tutorial's finger does not point.
constexpr double infoHeight = 220;
constexpr Color cyan = rgb(75, 229, 252);
constexpr std::string_view buttonArt = "image/ui/button/generic_m2.png";
// The tutorial asks for a box to be opened in state 13; closing the reveal moves it on to 15.
// `openEntry` shows its finger in state 13 alone.
constexpr int tutorialBoxState = 13;
constexpr int tutorialEquipState = 15;
/// The panel of a reveal of many boxes: its drops, 60 apart from 120 left of the middle, span 285 of it.
constexpr double revealAllWidth = 304;

/// The popup of an entry stands as popups do, 10 above the screen's middle; its buttons stand 28 above its foot.
Point entryButtonPlace(double x) {
    // The same spot as `addButton` gives, but in screen coordinates: the button is 220 / 2 - 28 =
    // 82 below the popup's middle, and the popup stands 10 above the screen's, so the result is 72
    // below the screen's middle.
    return {screen::middle().x + x, screen::middle().y - 10 + infoHeight / 2 - 28};
}

/// The box's "開封" stands alone in the tutorial, in the middle.
Point openOnePlace() {
    return entryButtonPlace(0);
}

/// The popup of one entry, with the buttons of its kind along its foot.
class EntryPopup {
public:
    EntryPopup(const WarehouseHost& host, Record entry, double height) : host_(host), entry_(std::move(entry)) {
        popup_ = makePopupWindow({.height = height, .closeMode = CloseMode::CornerButton});
        insertPopup(host_.popups, popup_);
        // Must be set before `drawInfo`, which measures everything from the popup's upper edge at
        // -height / 2: a height of 220 puts that edge at -110 and the name, 40 below it, at -70.
        height_ = height;
        drawInfo();
    }

    [[nodiscard]] Popup popup() const { return popup_; }
    [[nodiscard]] const Record& entry() const { return entry_; }

    // Places button `index` of `count` so that the row is centred. Three buttons stand at -94, 0
    // and 94, two at -56 and 56, and a single one at 0. The caller passes the full count for each
    // button, or the row would not line up.
    Button addButton(std::string_view label, int index, int count) {
        // Three buttons stand a little smaller, with a gap between them, inside the popup's frame.
        const double spacing = count > 2 ? 94 : 112;
        const double x = (index - (count - 1) / 2.0) * spacing;
        const Button button = makeGeneralButton(popup_, buttonArt, label, {.size = 12}).at(x, height_ / 2 - 28);
        if (count > 2) button.setScale(button.xScale() * 0.8, button.yScale() * 0.8);
        return button;
    }

    void close() const { popup_.remove(); }

    /// The count held, after the entry's `num` has changed under the open popup.
    void showCount() const {
        // `count_` is made only for entries shown with a count, so it stays an empty handle for
        // equipment with statuses. `openBoxes` also calls this just after it may have closed the
        // popup.
        if (count_.alive()) count_.setText(countLine());
    }

private:
    void drawInfo() {
        const Record master = entry_["masterData"];
        const double top = -height_ / 2;
        newIcon(popup_, entry_["no"], {-100, top + 55}, 0, {.level = entry_["strenlevel"].number()});
        newText(popup_, master["name"].text(), {.size = 15, .color = white, .outline = outlineFull})
            .anchored(anchor::left)
            .at(-65, top + 40);
        // The entry's own quality goes first, then the master's, and 1 when neither gives a
        // number.
        const int quality = entry_["quality"].orElse(master["quality"]).integer(1);
        newText(popup_, stars(quality), {.size = 11, .color = rgb(255, 214, 80)})
            .anchored(anchor::left)
            .at(-65, top + 60);
        // A piece of equipment shows its statuses only if the entry carries them. One known by its
        // number alone, as from `showItemInfo`, has none and is drawn like an item, with its count
        // and description.
        if (isEquipmentNo(entry_["no"].integer64()) && entry_["status"].present()) {
            drawStatuses(top + 80);
        } else {
            count_ = newText(popup_, countLine(), {.size = 11, .color = cyan}).anchored(anchor::left).at(-65, top + 78);
            newText(popup_, master["info"].text(), {.size = 11, .color = white, .width = 230})
                .anchored(anchor::topLeft)
                .at(-120, top + 95);
        }
    }

    [[nodiscard]] std::string countLine() const { return fmt::format("所持数 {}", entry_["num"].integer()); }

    static std::string stars(int quality) {
        std::string text;
        for (int n = 0; n < quality; ++n)
            text += "★";
        return text;
    }

    void drawStatuses(double y) {
        const Record& piece = entry_;
        std::string line = fmt::format("Lv{}  +{}", piece["strenlevel"].integer(), piece["mixlevel"].integer());
        // The stack size is written only above 1, so a single piece reads like "Lv10  +2" and a
        // stack of three like "Lv10  +2  ×3".
        if (stackSize(piece) > 1) line += fmt::format("  ×{}", stackSize(piece));
        newText(popup_, line, {.size = 11, .color = cyan}).anchored(anchor::left).at(-65, y);
        int row = 0;
        // Statuses fill two columns 120 apart, in rows 18 apart: the third one, with `row` 2, goes
        // back to x -120 and stands 18 below the first.
        for (const Record& status : piece["status"].values()) {
            const std::string name = statusName(status["type"].text());
            newText(popup_, fmt::format("{} +{}", name, status["val"].integer()), {.size = 11, .color = white})
                .anchored(anchor::left)
                .at(-120 + (row % 2) * 120, y + 22 + (row / 2) * 18);
            ++row;
        }
    }

    static std::string statusName(std::string_view type) {
        constexpr std::pair<std::string_view, std::string_view> names[] = {
            {"hp", "HP"},          {"atk", "砲撃"},          {"def", "耐久"},
            {"anti_tank", "徹甲"}, {"anti_missile", "迎撃"}, {"guidance", "爆撃"},
            {"crit", "Cri率"},     {"crit_dam", "Cri力"}};
        for (const auto& [key, name] : names)
            if (key == type) return std::string(name);
        // A type without an entry in the table is shown by its raw key instead of being left out.
        return std::string(type);
    }

    WarehouseHost host_;
    Record entry_;
    Popup popup_;
    Text count_;
    double height_ = 0;
};

/// The information popup of an item by its number alone, as a press on a drop or a cost shows it; the drops of a box
/// just opened are held, though the pieces they made are not filed yet.
void showItemInfo(const WarehouseHost& host, const Record& no, const std::vector<Record>& drops = {}) {
    // Builds a stand-alone entry with just the fields that `drawInfo` needs. It carries no
    // `item_type` and no buttons are added, so the popup only informs.
    Record entry = Record::map({{"no", no}, {"num", heldCount(USER_DATA(), no, drops)}});
    const Record master = _getMaster("items", no);
    entry.set("masterData", master.isMap() ? master : _getMaster("equips", no));
    entry.set("quality", master["quality"]);
    (void)std::make_shared<EntryPopup>(host, entry, infoHeight);
}

// The box reveal.

/// A piece by its equipment's name; an item, such as the fuel of a repair kit, by its own.
std::string dropName(const Record& no) {
    // The equipment table is asked first, so a number found in both tables takes the equipment's
    // name.
    const Record piece = _getMaster("equips", no);
    return (piece.isMap() ? piece : _getMaster("items", no))["name"].text();
}

// Plays the opening in a chain: `start` unfolds the panel, `revealOne` or `revealAll` shows the
// drops, `finish` puts up the way out and `close` clears up. Nobody but the pending callbacks
// holds the object, so it has to be made with `make_shared`; on a plain object `shared_from_this`
// would throw.
class BoxReveal : public std::enable_shared_from_this<BoxReveal> {
public:
    BoxReveal(const WarehouseHost& host, const Reply& reply)
        : host_(host), all_(isTrue(reply["open_all"])), drops_(reply["gift_drop"].values()),
          alert_(reply["alert_text"].text("※一括開封は一度に100箱まで開封します。")), progress_(0) {}

    void start() {
        layer_ = newGroup(host_.popups).at(screen::middle());
        const Shape veil = newRect(layer_, screen::size().width * 5, screen::size().height * 5).filled(black);
        veil.setAlpha(0.5);
        touchOff(veil);
        panel_ = setImage(layer_, "image/ui/bag/gift_open_bg.png").at(0, all_ ? 30 : 0).named("revealPanel");
        // The grid of drops, five to a row 60 apart, takes a panel a little wider than one drop's, inside its frame.
        if (all_) panel_.setXScale(revealAllWidth / std::max(1.0, panel_.width()));
        const double fullY = panel_.yScale() * (all_ ? 1.3 : 1);
        // The panel starts at a hundredth of its final height and the tween unfolds it. The final
        // scale is taken beforehand, since `yScale()` would give the small one from here on.
        panel_.setYScale(fullY * 0.01);
        putPointer();
        tween::to(panel_, {.time = 200, .yScale = fullY, .onComplete = [self = shared_from_this()] {
                               if (self->all_)
                                   self->revealAll();
                               else
                                   self->revealOne();
                           }});
    }

private:
    /// The veil over all but the panel; its finger waits below the screen until the way on shows, then stands on it,
    /// its tip right of the button's word.
    void putPointer(std::optional<Point> button = {}) {
        // The old pointer goes first, because `finish` calls this a second time in the tutorial to
        // bring the finger onto the button, and two veils would lie over each other.
        host_.pointers.removeChildren();
        const Point middle = screen::middle();
        pointer_ = makeTutoPointCiecle({.hole = {middle.x - 10, middle.y},
                                        .xScale = 5,
                                        .yScale = 4.3,
                                        .mask = "mask_r",
                                        .fingerX = button ? button->x + 10 : 160,
                                        .fingerY = button ? button->y + 28 : 320000});
        host_.pointers.insert(pointer_);
        // Outside the tutorial the veil is all but transparent, and `finish` hides it once the
        // confirm button is there.
        if (!tutorialCheck()) pointer_.setAlpha(0.05);
    }

    void revealOne() {
        // A reply without drops goes straight to the confirm button. Without this the player could
        // not leave the reveal, and `front()` on an empty vector is undefined.
        if (drops_.empty()) return finish(60);
        const Record drop = drops_.front();
        const Record no = drop["resid"];
        const Icon icon = newIcon(layer_, no, {0, 0}, drop["num"].number());
        icon.img().setEffect(effect::pixelate(10));
        sound().play("sound/gacha/gachaSE05.wav");
        tween::to(icon.img(),
                  {.time = 1000, .effect = 1, .onComplete = [self = shared_from_this(), icon, no] {
                       const Text name =
                           newText(self->layer_, dropName(no), {.size = 25, .color = white, .outline = outlineFull});
                       name.at(0, -50);
                       // Long names shrink to 200 wide: one of 250 is scaled by 0.8. Shorter ones
                       // keep their size.
                       if (name.width() > 200) name.setScale(200 / name.width());
                       name.setEffect(effect::dissolve(0));
                       // The icon can be pressed and the confirm button appears only when the name
                       // has faded in, about two seconds after the reveal began: one for the icon
                       // and one for the name.
                       tween::to(name, {.time = 1000, .effect = 1, .onComplete = [self, icon, no] {
                                            Push(icon, [self, no] { showItemInfo(self->host_, no, self->drops_); });
                                            self->finish(60);
                                        }});
                   }});
    }

    void revealAll() {
        // The panel stands 30 below the layer's middle, so its foot is at 30 + height / 2; the
        // last 30 taken off lifts the notice that far above the foot.
        newText(layer_, alert_, {.size = 8, .color = white}).at(0, 30 + panel_.getHeight() / 2 - 30);
        const Group grid = newGroup(layer_).named("revealGrid");
        sound().play("sound/gacha/gachaSE05.wav");
        progress_ = RevealProgress(static_cast<int>(drops_.size()));
        int index = 0;
        for (const Record& drop : drops_) {
            const Record no = drop["resid"];
            // Column is index % 5 and row is index / 5: the eighth drop, index 7, stands in column
            // 2 of row 1, at x 0 and y 60.
            const Icon icon = newIcon(grid, no, {-120 + (index % 5) * 60.0, (index / 5) * 60.0}, drop["num"].number());
            icon.setAlpha(0);
            icon.img().setEffect(effect::pixelate(10));
            // Raised before the tweens read it, so the first drop waits 50 ms and the tenth 500
            // ms. Each takes another 500 ms to show, so the tenth is complete after about a
            // second.
            ++index;
            tween::to(icon, {.time = 500, .delay = 50.0 * index, .alpha = 1});
            tween::to(
                icon.img(),
                {.time = 500, .delay = 50.0 * index, .effect = 1, .onComplete = [self = shared_from_this(), icon, no] {
                     icon.img().clearEffect();
                     Push(icon, [self, no] { showItemInfo(self->host_, no, self->drops_); });
                     // Each drop reports here once when its tween ends, and the confirm button is
                     // made when `dropShown` answers true.
                     if (self->progress_.dropShown()) self->finish(110);
                 }});
        }
        // The grid moves into a group of its own that serves as the scroll view's mask, so rows
        // outside the control area do not show over the panel's frame.
        const Group host = newGroup(layer_).at(0, 0);
        host.insert(grid);
        grid.setPosition({0, -40});
        const ScrollView view =
            sc::set({.group = grid, .maskGroup = host, .controlRect = {0, -60, 300, 170}, .scroll = scrollbar::normal});
        // When the rows do not fit, the view travels by itself to the later ones after 650 ms,
        // taking 250 ms for each row beyond the third: five rows take 500 ms.
        if (const double scroll = revealScroll(static_cast<int>(drops_.size())); scroll > 0)
            after(host_.owner, 650, [view, scroll, rows = revealRows(static_cast<int>(drops_.size()))] {
                view.setYpos(scroll, 250.0 * (rows - 3));
            });
        // With nothing to show, nothing would ever finish showing: the way out comes at once.
        if (progress_.confirmReady()) finish(110);
    }

    // Puts up the confirm button, the only control that closes the reveal. `y` is measured from
    // the screen's middle, where the layer stands, 60 for one drop and 110 for the grid; that is
    // why the same offset added to the middle gives the finger its target.
    void finish(double y) {
        const Button confirm = makeGeneralButton(layer_, buttonArt, "確認", {.size = 12}).at(0, y);
        if (all_) confirm.setScale(confirm.xScale() * 0.8, confirm.yScale() * 0.8);
        confirm.named("revealConfirm");
        confirm.onPress([self = shared_from_this()] { self->close(); });
        if (tutorialCheck())
            putPointer(screen::middle() + Point{0, y});
        else
            pointer_.setVisible(false);
    }

    void close() {
        layer_.remove();
        host_.pointers.removeChildren();
        removeLocalNavi();
        // Outside the box step the reveal ends here, so opening boxes later never sets the
        // tutorial back.
        if (!USER_DATA()["tutorialState"].is(tutorialBoxState)) return;
        // The new state is set in the user data before the request goes out, and the reply is not
        // examined: `tutorialOn` runs after a refusal too. The handler holds a copy of the host,
        // not the reveal, which is finished by now.
        USER_DATA().set("tutorialState", tutorialEquipState);
        send(host_.owner, tutorialSaveRequest(tutorialEquipState), [host = host_](const Reply&) {
            host.pointers.removeChildren();
            host.tutorialOn();
        });
    }

    WarehouseHost host_;
    bool all_ = false;
    std::vector<Record> drops_;
    std::string alert_;
    RevealProgress progress_;
    Group layer_;
    Image panel_;
    Group pointer_;
};

// Opens `count` boxes of the popup's entry and plays the reveal. The popup stays open beneath it
// while boxes are left, so the player can open the next one from there.
void openBoxes(const WarehouseHost& host, const std::shared_ptr<EntryPopup>& popup, double count) {
    const Record box = popup->entry();
    // What the boxes held is filed even when the warehouse has gone by the time the reply comes; the box's record
    // then tells how many are left.
    // The balances that it brought (the fuel of a repair kit, the coins of a keepsake) reach the head bar too.
    const auto file = [box](const Reply& reply) {
        // A refused opening files nothing and leaves the head bar's values as they are.
        if (!reply.ok()) return;
        (void)fileBoxOpening(USER_DATA(), box, reply.data());
        setTopValue();
    };
    send(host.owner, openBoxesRequest(box["no"].integer(), count).files(file), [host, popup, box](const Reply& reply) {
        if (!reply.ok()) return makeNoticeWindow(reply.errorText());
        std::make_shared<BoxReveal>(host, reply)->start();
        // `num` is read after the filing step has written the new count into the box's record.
        // This order matters: with the old count the popup of the last box would stay open.
        if (box["num"].number() <= 0) popup->close();
        popup->showCount();
        host.redraw();
    });
}

void openBoxPopup(const WarehouseHost& host, const Record& entry) {
    const auto popup = std::make_shared<EntryPopup>(host, entry, infoHeight);
    const bool tutorial = tutorialCheck();
    // With a count of 1 the button lands in the middle, the place that `openOnePlace` gives to the
    // finger; with "一括開封" beside it, it would stand 56 to the left.
    popup->addButton("開封", 0, tutorial ? 1 : 2).named("openOne").onPress([host, popup] {
        openBoxes(host, popup, 1);
    });
    if (!tutorial)
        popup->addButton("一括開封", 1, 2).named("openAll").onPress([host, popup] {
            // The number held is read at the press, not when the popup was built, because single
            // openings under the same popup lower it.
            openBoxes(host, popup, popup->entry()["num"].number());
        });
}

// The count window shared by dismantling, conversion and sale.

struct CountWindow {
    Popup window;
    CountSelector selector;
};

CountWindow makeCountWindow(const WarehouseHost& host, double height, int max, OnCountChange onChange) {
    const Popup window = makePopupWindow({.height = height, .closeMode = CloseMode::CornerButton});
    insertPopup(host.popups, window);
    CountSelector selector;
    // A single piece gets no selector: the handle stays empty, `onChange` has nothing to call it,
    // and `chosenCount` answers 1.
    if (max > 1) selector = newCountSelector(window, max, std::move(onChange)).at(0, height / 2 - 55);
    return {window, selector};
}

int chosenCount(const CountSelector& selector) {
    return selector.alive() ? selector.count() : 1;
}

/// Each icon of what a piece breaks into, with what one piece gives.
using YieldIcons = std::vector<std::pair<Icon, double>>;

/// What the piece breaks into, on a band whose row scrolls sideways.
void addYields(const WarehouseHost& host, Popup window, double y, const std::vector<Yield>& yields, YieldIcons& icons) {
    const Shape band = newRect(window, 220, 60).filled(grey(0.25)).at(0, y);
    band.setAlpha(0.8);
    const Group area = newGroup(window).at(0, y);
    const Group row = newGroup(area);
    double x = -80;
    for (const Yield& yield : yields) {
        const Icon icon = newIcon(row, yield.no, {x, 0}, yield.count);
        icon.setScale(0.9);
        Push(icon, [host, no = yield.no] { showItemInfo(host, no); });
        // The amount for one piece is kept beside its icon, so a change of the count always
        // multiplies the original: 3 for one piece becomes 12 for four, and 6 again for two.
        icons.emplace_back(icon, yield.count);
        // Icons stand 50 apart from -80, so the fifth, at 120, is already past the band's edge at
        // 110 and is reached by scrolling.
        x += 50;
    }
    setScrollLateral(area, row);
}

/// Who wears the piece, when a unit does; gives where the next line stands.
double addWearer(Popup window, const Record& piece, double y) {
    // A `pid` of 0 or less means that no unit wears the piece, and the next line keeps its place.
    // Otherwise the notice takes that place and the next line moves 14 down.
    if (piece["pid"].number() <= 0) return y;
    // The piece names its wearer by `pid`, the key among the player's units; the unit's `no` then
    // leads to the name in the role table.
    const int wearer = USER_DATA()["partners"][piece["pid"].integer64()]["no"].integer();
    newText(window, fmt::format("{}が装備しています", _getMaster("role_resources", wearer)["name"].text()),
            {.size = 10, .color = rgb(255, 120, 120)})
        .at(0, y);
    return y + 14;
}

void addDismantleButton(const WarehouseHost& host, const std::shared_ptr<EntryPopup>& info, const Record& piece,
                        const CountWindow& window, int stack, double height) {
    const Button go = makeGeneralButton(window.window, buttonArt, "解体", {.size = 12}).at(0, height / 2 - 20);
    go.named("dismantleGo");
    // The count is taken at the press, so the selector's latest value is sent. `wholeStack` is set
    // whenever the piece is a stack, even if fewer pieces than it holds are chosen.
    go.onPress([host, info, piece, window, stack] {
        Dismantling what{.eid = piece["eid"],
                         .quality = piece["quality"].integer(),
                         .equipType = piece["masterData"]["type"].integer(),
                         .strenlevel = piece["strenlevel"].integer(),
                         .mixlevel = piece["mixlevel"].integer(),
                         .no = piece["no"].integer(),
                         .count = chosenCount(window.selector),
                         .wholeStack = stack > 1};
        // What the server took and gave is filed even when the warehouse has gone by the time the reply comes.
        const auto file = [piece](const Reply& reply) {
            if (reply.ok()) fileDismantling(USER_DATA(), piece, reply.data());
        };
        send(host.owner, dismantleRequest(what).files(file), [host, info, window](const Reply& reply) {
            // A refusal leaves both popups open with the chosen count. After a success both go,
            // since they describe the piece as it was before.
            if (!reply.ok()) return makeNoticeWindow(reply.errorText());
            sound().play("sound/document/se/se_itembunkai.wav");
            window.window.remove();
            info->close();
            host.redraw();
            host.refreshHead();
        });
    });
}

void openDismantle(const WarehouseHost& host, const std::shared_ptr<EntryPopup>& info) {
    const Record piece = info->entry();
    const int stack = stackSize(piece);
    const std::vector<Yield> yields =
        dismantleYields(piece, _getMaster("equip_resolves"), _getMaster("equip_lv_costs"));
    // The window needs `onChange` when it is made, yet the icons and the text that `onChange`
    // writes to are made inside that window. Both are therefore shared holders, captured empty
    // here and filled below.
    auto icons = std::make_shared<YieldIcons>();
    const auto countText = std::make_shared<Text>();
    const auto onChange = [icons, countText](int count) {
        for (const auto& [icon, each] : *icons)
            icon.setNumText(each * count);
        // For a single piece the count text is never made, so its holder stays empty.
        if (countText->alive()) countText->setText(fmt::format("{}個", count));
    };
    // The window of a stack is 50 higher, which makes room for the count line and the selector.
    const double height = stack > 1 ? 200 : 150;
    const CountWindow window = makeCountWindow(host, height, stack, onChange);
    const double top = -height / 2;
    newText(window.window, "獲得物", {.size = 12, .color = cyan}).at(0, top + 18);
    addYields(host, window.window, top + 58, yields, *icons);
    const double y = addWearer(window.window, piece, top + 100);
    if (stack > 1) {
        newText(window.window, "解体数", {.size = 11, .color = cyan}).at(-60, y + 6);
        *countText = newText(window.window, "1個", {.size = 12, .color = white}).at(20, y + 6);
    }
    addDismantleButton(host, info, piece, window, stack, height);
}

void strengthen(const WarehouseHost& host, const std::shared_ptr<EntryPopup>& info) {
    const Record piece = info->entry();
    // Checked again here because the button stays connected at the highest level, where it only
    // reads "Lv最大"; a press then brings this notice.
    if (piece["strenlevel"].integer() >= strengthenCap(piece["quality"].integer()))
        return makeNoticeWindow("これ以上強化できません");
    const EquipmentWindows& windows = equipmentWindows();
    // The entries of the table can be replaced and may be empty; calling an empty `std::function`
    // would throw.
    if (!windows.strengthen) return makeNoticeWindow("強化画面はまだ開けません");
    windows.strengthen(host.popups, piece, [host, info](const Record& updated) {
        host.refreshHead();
        // Without an updated record the popup's own entry is used again.
        const Record piece = updated.isMap() ? updated : info->entry();
        // A copy that left its stack comes from the server bare, without what the popup reads of a piece.
        decorateEquip(piece);
        // The popup is replaced, not refreshed: its level, statuses and the label of the
        // strengthen button were fixed when it was built.
        info->close();
        openEntry(host, piece);
        host.redraw();
    });
}

void compose(const WarehouseHost& host, const std::shared_ptr<EntryPopup>& info) {
    const Record piece = info->entry();
    if (!canCompose(piece["mixlevel"].integer(), piece["strenlevel"].integer()))
        return makeNoticeWindow("現在のレベルでは合成できません");
    const EquipmentWindows& windows = equipmentWindows();
    if (!windows.compose) return makeNoticeWindow("合成画面はまだ開けません");
    // The popup closes before the composition opens, unlike in `strengthen`, where it waits
    // beneath. When the composition ends, the list is redrawn and no popup comes back.
    info->close();
    windows.compose(host.popups, piece, "bag", [host] {
        host.refreshHead();
        host.redraw();
    });
}

void openEquipmentPopup(const WarehouseHost& host, const Record& entry) {
    const auto popup = std::make_shared<EntryPopup>(host, entry, infoHeight);
    popup->addButton("解体", 0, 3).named("dismantle").onPress([host, popup] { openDismantle(host, popup); });
    // A piece at the cap of its quality keeps the button, with another label and look;
    // `strengthen` answers the press.
    const bool top = entry["strenlevel"].integer() >= strengthenCap(entry["quality"].integer());
    const Button up = popup->addButton(top ? "Lv最大" : "強化", 1, 3).named("strengthen");
    if (top) up.changeEffect();
    up.onPress([host, popup] { strengthen(host, popup); });
    popup->addButton("合成", 2, 3).named("compose").onPress([host, popup] { compose(host, popup); });
}

// Conversion and sale.

void openSaleWindow(const WarehouseHost& host, const std::shared_ptr<EntryPopup>& info, bool conversion) {
    // Conversion and sale are the same transaction: `conversion` changes only the labels, while
    // the price, the request and the filing are shared.
    const Record item = info->entry();
    const Price price = priceOf(item["masterData"]);
    // At least one is offered, so a `num` of 0 gives a window for one item without a selector.
    const int held = std::max(1, item["num"].integer());
    const auto countText = std::make_shared<Text>();
    const auto amountText = std::make_shared<Text>();
    const auto onChange = [countText, amountText, price](int count) {
        if (countText->alive()) countText->setText(fmt::format("{}個", count));
        // The total is the unit price times the count: 50 each makes 150 for three.
        if (amountText->alive()) amountText->setText(fmt::format("{}", price.each * count));
    };
    const double height = 170;
    const CountWindow window = makeCountWindow(host, height, held, onChange);
    const double top = -height / 2;
    newIcon(window.window, item["no"], {-100, top + 32}, item["num"].number()).setScale(0.7);
    newText(window.window, item["masterData"]["name"].text(), {.size = 12, .color = white})
        .anchored(anchor::left)
        .at(-75, top + 32);
    newText(window.window, conversion ? "変換数" : "売却数", {.size = 10, .color = cyan}).at(-60, top + 60);
    *countText = newText(window.window, "1個", {.size = 12, .color = white}).at(-60, top + 76);
    newText(window.window, conversion ? "B獲得数" : "合計金額", {.size = 10, .color = cyan}).at(60, top + 60);
    setImage(window.window, itemPicture(price.no)).sized(18, 18).at(35, top + 76);
    *amountText = newText(window.window, fmt::format("{}", price.each), {.size = 12, .color = white})
                      .anchored(anchor::left)
                      .at(48, top + 76);
    const Button go = makeGeneralButton(window.window, buttonArt, conversion ? "変換" : "売却", {.size = 12});
    go.at(0, height / 2 - 20).named("saleGo");
    go.onPress([host, info, item, window] {
        // Filed even when the warehouse has gone by the time the reply comes.
        const auto file = [](const Reply& reply) {
            if (reply.ok()) fileSale(USER_DATA(), reply.data());
        };
        // The item is named by its `itid`, with its `no` in its place when the entry has none.
        send(host.owner, sellRequest(item["itid"].orElse(item["no"]), chosenCount(window.selector)).files(file),
             [host, info, window](const Reply& reply) {
                 if (!reply.ok()) return makeNoticeWindow(reply.errorText());
                 sound().play("sound/document/se/se_itemsell.wav");
                 window.window.remove();
                 info->close();
                 host.redraw();
                 // The proceeds may be another currency than coins; the head is refreshed only
                 // when coins were paid.
                 if (reply["target_moneyNo"].is(coinNo)) host.refreshHead();
             });
    });
}

// Makes a unit from its data items, then plays two effects one after the other before the
// warehouse comes back. The conditions are checked at each press, because the button keeps its
// handler even when `openDataPopup` shows it as not available.
void composeFromData(const WarehouseHost& host, const std::shared_ptr<EntryPopup>& info) {
    const Record item = info->entry();
    const int unit = unitOfData(item["no"].integer());
    switch (unitComposition(unit, item["num"].number(), USER_DATA())) {
    case UnitComposition::Owned: return makeNoticeWindow("すでに獲得済みです");
    case UnitComposition::TooFew: return makeNoticeWindow("必要数が足りません");
    case UnitComposition::Allowed: break;
    }
    // The unit made and the data spent are filed even when the warehouse has gone by the time the reply comes.
    const auto file = [](const Reply& reply) {
        if (!reply.ok()) return;
        updateItem(USER_DATA().child("items"), reply.data());
        fileComposedUnit(USER_DATA(), reply.data());
    };
    send(host.owner, composeUnitRequest(item["itid"].orElse(item["no"])).files(file), [host, info](const Reply& reply) {
        if (!reply.ok()) return makeNoticeWindow(reply.errorText());
        host.redraw();
        // The black cover belongs to the info popup, so it hides the warehouse during the effects
        // and goes with the popup when that closes at their end.
        const Shape cover = newRect(info->popup(), screen::size().width * 3, screen::size().height * 3).filled(black);
        touchOff(cover);
        const int no = reply["getCharaData"]["no"].integer();
        newGachaEffect(host.owner, {}, [host, info, no] {
            newGachaEffectSP(host.owner, no, [host, info] {
                // Runs when the second effect is over: the home music starts again, and the head
                // bar and bottom menu are made anew. `refreshHead` comes last, when the new head
                // bar exists.
                bgm().loadPlay("sound/document/bgm/home.wav");
                info->close();
                makeHeadBar();
                makeBottomMenu("bag");
                host.refreshHead();
            });
        });
    });
}

void openDataPopup(const WarehouseHost& host, const Record& entry) {
    const auto popup = std::make_shared<EntryPopup>(host, entry, infoHeight);
    popup->addButton("変換", 0, 2).named("convert").onPress([host, popup] { openSaleWindow(host, popup, true); });
    const Button make = popup->addButton("合成", 1, 2).named("composeUnit");
    // The same test as in `composeFromData`, here only for the button's look.
    if (unitComposition(unitOfData(entry["no"].integer()), entry["num"].number(), USER_DATA()) !=
        UnitComposition::Allowed)
        make.changeEffect();
    make.onPress([host, popup] { composeFromData(host, popup); });
}

void openSalePopup(const WarehouseHost& host, const Record& entry) {
    const auto popup = std::make_shared<EntryPopup>(host, entry, infoHeight);
    // What the server would not buy offers no sale, as an item without actions offers none.
    if (!sellable(entry["masterData"])) return;
    popup->addButton("売却", 0, 1).named("sell").onPress([host, popup] { openSaleWindow(host, popup, false); });
}

} // namespace

Popup checkView(Group parent, const Record& costs, Action onYes) {
    const Popup popup = makePopupWindow({.height = 250, .closeMode = CloseMode::CornerButton});
    insertPopup(parent, popup);
    int position = 1;
    for (const Record& cost : costs.values()) {
        // A cost is a list whose element 1 is the item's number and element 2 the amount. The
        // icons stand 60 apart from -80: -80, -20, 40.
        const Record no = cost[1];
        const Icon icon = newIcon(popup, no, {-80 + (position++ - 1) * 60.0, -50}, cost[2].number());
        // A host with nothing but `popups` is enough here, as the information popup uses no other
        // member.
        Push(icon, [parent, no] { showItemInfo({.popups = parent}, no); });
    }
    newText(popup, "以上のアイテムを消費しますがよろしいですか？", {.size = 12, .color = white, .width = 240})
        .at(0, 20);
    makeGeneralButton(popup, buttonArt, "はい", {.size = 12}).at(-60, 80).named("checkYes").onPress([popup, onYes] {
        // The popup goes before `onYes` runs, so whatever that opens does not share the layer with
        // this question. An empty `onYes` just closes it.
        popup.remove();
        if (onYes) onYes();
    });
    makeGeneralButton(popup, buttonArt, "いいえ", {.size = 12}).at(60, 80).named("checkNo").onPress([popup] {
        popup.remove();
    });
    return popup;
}

EquipmentWindows& equipmentWindows() {
    // The shared screens, once the cost table is among the masters; a test may put others in their place.
    static EquipmentWindows windows{
        .strengthen =
            [](Group parent, Record piece, std::function<void(const Record&)> onDone) {
                // In the middle of the screen: without a place the popup would stand on its corner.
                withEquipmentCosts(parent, [piece, onDone] {
                    (void)strengthView(screen::middle().x, screen::middle().y, piece, onDone);
                });
            },
        .compose =
            [](Group parent, Record piece, std::string_view origin, Action onEnd) {
                // The origin is copied into a string because the composition may open later, once
                // the costs are there, when the text behind the view could be gone.
                withEquipmentCosts(parent, [parent, piece, origin = std::string(origin), onEnd] {
                    // The parent can disappear while the costs are being fetched; then nothing
                    // opens and the bottom menu stays.
                    if (!parent.alive()) return;
                    // The composition takes the whole screen, its start button at the foot where the bottom menu
                    // stands; each way out of it enters the scene again, which brings the menu back.
                    removeBottomMenu();
                    composeView(parent, piece, origin, onEnd);
                });
            },
    };
    // The reference leads to the one shared table, so a replaced entry holds for all later calls.
    return windows;
}

void openEntry(const WarehouseHost& host, Record entry) {
    // An entry without an `item_type` is looked up as -1. `Plain` entries get a popup without
    // buttons; its `EntryPopup` object ends at once, while the window stays in the popup layer.
    switch (itemKindOf(entry["item_type"].integer(-1))) {
    case ItemKind::Plain: (void)std::make_shared<EntryPopup>(host, entry, infoHeight); break;
    case ItemKind::Box: openBoxPopup(host, entry); break;
    case ItemKind::Equipment: openEquipmentPopup(host, entry); break;
    case ItemKind::Data: openDataPopup(host, entry); break;
    case ItemKind::Material:
    case ItemKind::Other: openSalePopup(host, entry); break;
    }
    if (USER_DATA()["tutorialState"].is(tutorialBoxState)) {
        const Point middle = screen::middle();
        // The finger's tip, which reaches 30 across and 32 up from its heel, on the one button of the box's popup,
        // right of its word.
        const Point button = openOnePlace();
        // Any earlier pointer goes first. From the button, 72 below the screen's middle, the
        // finger's heel stands at 100 below and 10 right, which brings its tip to 68 below and 40
        // right.
        host.pointers.removeChildren();
        host.pointers.insert(makeTutoPointCiecle({.hole = {middle.x - 10, middle.y},
                                                  .xScale = 5,
                                                  .yScale = 4.3,
                                                  .mask = "mask_r",
                                                  .fingerX = button.x + 10,
                                                  .fingerY = button.y + 28}));
    }
}

} // namespace torva::old::growth
