/*
 * Opens popups that list things with their icon, name and quantity: a pack's contents, a box's
 * contents and rewards. Each opener makes the popup and its background, then adds rows to a shared
 * list builder while looking names up in master tables, and makes the list scrollable last. A box
 * inside a pack has a button that requests its contents from the server, and the reply opens the
 * second kind of popup on the stage. The list builder lives only while the popup is being filled;
 * the nodes it made stay in the popup.
 */
#include "toolkit/content_list.hpp"

#include "core/game_state.hpp"
#include "core/layers.hpp"
#include "core/request.hpp"
#include "core/text_table.hpp"
#include "platform/tween.hpp"
#include "protocol/gacha.hpp"
#include "toolkit/icon.hpp"
#include "toolkit/label.hpp"
#include "toolkit/popup.hpp"
#include "toolkit/press.hpp"
#include "toolkit/scroll_view.hpp"

namespace torva {
namespace {

using RequestCode = protocol::gacha::Code;

// Key of the box popup's title in the text table.
constexpr int boxTitleText = 5014;
/// In a pack's row, an item that is a box itself.
constexpr int boxRowKind = 0;

// What differs between the popups' lists; names and quantities start 32 to the right of `iconX`.
struct ListStyle {
    double iconX;
    Color text;
    Color separator;
};

constexpr ListStyle packStyle{-110, white, {0.6, 0.5, 0.4}};
constexpr ListStyle boxStyle{-100, white, grey(0.6)};
constexpr ListStyle rewardStyle{-110, rgb(53, 15, 15), packStyle.separator};

/// The title and the rows, which are added from the top down.
class ContentList {
public:
    ContentList(Group popup, std::string_view title, const ListStyle& style) : style_(style) {
        newText(popup, title, {.size = 17, .color = style.text}).at(0, -117);
        setImage(popup, "image/ui/Dispatch_line.png").at(0, -100).withScale(0.45);
        host_ = newGroup(popup);
        content_ = newGroup(host_).at(0, 30);
        newRect(content_, 0, 0).at(160, 0);
    }

    /// Gives the row's group, whose origin is level with its icon.
    Group addRow(const Record& quantity) {
        // The first row is at -90 and the second at -30. The separator at 30 falls midway between
        // two rows.
        const Group row = newGroup(content_).at(0, -150 + 60 * ++rows_);
        addLine(row, quantity.text() + "個", 10);
        newRect(row, 260, 1.5).at(0, 30).filled(style_.separator);
        return row;
    }

    // Adds to a row from `addRow`, which has already written the quantity; the name goes 20 above
    // it.
    void addThing(Group row, const Record& no, const Record& master, IconKind kind, const IconOptions& options = {}) {
        newIcon(row, no, kind, options).at(style_.iconX, 0);
        addLine(row, master["name"].text(), -10);
    }

    void makeScrollable() { sc::set({.group = content_, .maskGroup = host_, .controlRect = {0, -90, 350, 210}}); }

private:
    void addLine(Group row, std::string_view text, double y) {
        newLabel(row, text, 12, {style_.iconX + 32, y}, style_.text).fitWidth(150);
    }

    ListStyle style_;
    Group host_;
    Group content_;
    int rows_ = 0;
};

// The backdrop belongs to the popup, so a tap on it removes both together.
Group openOverBlur(Group layer, Point position, Color tint) {
    const Group popup = newGroup(layer).at(position);
    onTapped(newBlurredBackdrop(popup, tint), [popup] { popup.remove(); });
    return popup;
}

// For rows that are not items; `itemInfoAll` handles those itself. Kinds other than Chara and Gem
// fall to the fairy table.
std::string_view packTable(IconKind kind) {
    if (kind == IconKind::Chara) return "chara_master";
    return kind == IconKind::Gem ? "gem_master" : "fairy_master";
}

// Chara leads to the avatar table here, unlike in a pack.
std::string_view boxTable(IconKind kind) {
    switch (kind) {
    case IconKind::Chara: return "avatar_master";
    case IconKind::Equip: return "equip_master";
    case IconKind::Item: return "item_master";
    case IconKind::Gem: return "gem_master";
    default: return "fairy_master";
    }
}

} // namespace

Group itemInfoAll(const Record& rows, const Record& records, Point position) {
    const Group popup = openOverBlur(layers().now_front, position, grey(0.7));
    ContentList list(popup, "パック詳細", packStyle);
    // Rows count from 1 and end at the first gap. Column 1 is the number, 2 the quantity and 3 the
    // kind.
    for (int i = 1; rows[i].present(); ++i) {
        const Record no = rows[i][1];
        const Record rowKind = rows[i][3];
        // Both a missing kind and 0 mean an item, but only an explicit 0 gets the detail button
        // below.
        const bool item = rowKind.absent() || rowKind.is(boxRowKind);
        const IconKind kind = item ? IconKind::Item : IconKind{rowKind.integer()};
        const Record master = _getMaster(item ? "item_master" : packTable(kind), no);
        // An unknown number ends the list: the popup comes back with the rows before it and
        // without scrolling.
        if (master.absent()) return popup;
        const Group row = list.addRow(rows[i][2]);
        list.addThing(row, no, master, kind, {.record = item ? Record() : records[i], .showInfo = true});
        if (rowKind.is(boxRowKind))
            Push(setImage(row, "image/ui/detail_BTN.png").at(108, 10).withScale(0.4),
                 [popup, no] { showBoxContents(popup, no); });
    }
    list.makeScrollable();
    return popup;
}

Group itemInfoAllBox(const Record& rows, const Record& texts, const Record& records, Point position) {
    const Group popup = openOverBlur(stage(), position, white);
    // The capture is not darkened, and the rows lie over the icons of a list.
    newRoundedRect(popup, 300, 272, 6).at(0, -4).filled(black.withAlpha(0.8));
    ContentList list(popup, getTextData(boxTitleText), boxStyle);
    for (int i = 1; rows[i].present(); ++i) {
        const Record no = rows[i][1];
        // A row without a kind has no icon or name, only its quantity and its text. `texts` and
        // `records` share the row's index.
        const bool named = rows[i][3].present();
        // Here the column is read as an `IconKind` directly, with no special value for boxes.
        const IconKind kind{rows[i][3].integer()};
        const Record master = _getMaster(boxTable(kind), no);
        if (named && master.absent()) return popup;
        const Group row = list.addRow(rows[i][2]);
        if (named) list.addThing(row, no, master, kind, {.record = records[i]});
        newLabel(row, texts[i].text(), 12, {80, 15}).fitWidth(150);
    }
    list.makeScrollable();
    return popup;
}

void showBoxContents(Owner owner, const Record& boxNo) {
    // The popup opens only once a successful reply arrives, at its default position.
    send(owner, Request{RequestCode::BoxContents}.value("boxNo", boxNo),
         onSuccess([](const Reply& reply) { itemInfoAllBox(reply["itemAll"], reply["par"], reply["itemDataAll"]); }));
}

Group DispatchRewardAll(Owner owner, const Record& rewards, Action onClose, Point position) {
    const Group popup = newGroup(stage()).at(position);
    // Swallows touches instead of closing, so that this popup is left through its button, which
    // also runs `onClose`.
    touchOff(newRect(popup, 2 * screen::width, 2 * screen::height).filled(black.withAlpha(0.6)));
    setImage(popup, "image/ui/Dispatch_base.png").withScale(0.45);
    Push(setImage(popup, "image/ui/profile_back.png").at(145, -125).withScale(0.75),
         [popup, closed = Action(owner.bind(std::move(onClose)))] {
             popup.remove();
             closed();
         });
    ContentList list(popup, "獲得報酬", rewardStyle);
    // Rewards are read by named fields and in key order, not by numbered columns.
    for (const Record& reward : rewards.valuesByKey()) {
        const Record master = _getMaster("item_master", reward["no"]);
        if (master.absent()) return popup;
        list.addThing(list.addRow(reward["add_qty"]), reward["no"], master, IconKind::Item);
    }
    list.makeScrollable();
    // Fades in the finished popup, so this comes after the rows are added.
    tween::from(popup, {.time = 300, .alpha = 0});
    return popup;
}

} // namespace torva
