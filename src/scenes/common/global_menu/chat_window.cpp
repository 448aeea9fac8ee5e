/*
 * Shows one channel's messages in a scrolling list, with a line for writing unless it is the log.
 * Sending and deleting follow one path: the reply goes into the shared log, `onChange_` tells the
 * bar, and `showMessages` rebuilds the rows. The bar calls `showMessages` as well, after a poll
 * with news. Replies can arrive after the window has closed, so their callbacks keep the log and
 * the root and look the window up again.
 */
#include "scenes/common/global_menu/chat_window.hpp"

#include "core/game_state.hpp"
#include "core/settings.hpp"
#include "core/text_table.hpp"
#include "platform/tween.hpp"
#include "scenes/common/global_menu/menu_requests.hpp"
#include "scenes/common/global_menu/menu_windows.hpp"
#include "scenes/common/global_menu/player_display.hpp"
#include "toolkit/dialog.hpp"
#include "toolkit/motion.hpp"
#include "toolkit/popup.hpp"
#include "toolkit/press.hpp"
#include "toolkit/text_entry.hpp"
#include "toolkit/toast.hpp"

namespace torva {
namespace {

constexpr int placeholderText = 1031;
constexpr int refusedText = 1033;
constexpr int emptyMessageText = 1034;
constexpr int moderatorHintText = 1035;
constexpr int deletionHintText = 1036;

constexpr int longestMessage = 130;
constexpr int questTeam = 1;
constexpr double fadeTime = 200;
constexpr double listTop = -107;
constexpr double rowHeight = 55;
// Four rows take 4 * 55 = 220, roughly the list's height of 205 or 235. With no more than these,
// the list is neither scrolled nor marked.
constexpr std::size_t rowsInView = 4;
/// A player who is further than this from the newest message is reading older ones.
constexpr double followReach = 120;
constexpr Color systemInk{0, 0.05, 0.3};

} // namespace

Text newChatText(Group parent, std::string_view text, double size, Color color, Size box) {
    return newText(parent, text,
                   {.size = size, .color = color, .width = box.width, .height = box.height, .font = "normal"});
}

void ChatWindow::open() {
    newBlurredBackdrop(root_.at(screen::center).named("chatWindow"));
    // The frame image stays hidden and only lends its bounds for placing the cancel button and the
    // input line.
    const Bounds frame = setImage(root_, "image/ui/win_6.png").hidden().boundsInParent();
    list_ = newGroup(root_);
    Push(setImage(root_, "image/ui/btn_cancel.png").at(frame.right - 18, frame.top + 18), [this] { close(); });
    if (channel_ != ChatChannel::Log) addInputLine(frame.bottom - 33);
    const int hint = log_.moderates(channel_) ? moderatorHintText : deletionHintText;
    newText(root_, getTextData(hint), {.size = 8, .color = white}).at(0, -115);
    // The marker must exist before `showMessages`, which sets its visibility.
    addMarker();
    showMessages();
    tween::from(root_, {.time = fadeTime, .alpha = 0});
}

void ChatWindow::close() const {
    // Put on top first, the blocker keeps the buttons from being pressed during the 200 ms fade.
    newBlocker(root_);
    tween::fadeOutAndRemove(root_, fadeTime);
}

void ChatWindow::addInputLine(double y) {
    const Group box = newGroup(root_).at(-45, y).named("chatInput");
    setImage(box, "image/ui/home_chat_base2.png");
    draftText_ = newText(box, "", {.size = 12, .color = white, .width = 340, .height = 20}).at(0, 2);
    // The placeholder is stored as the draft itself, which is why `edit` and `sendDraft` compare
    // the draft with it.
    setDraft(getTextData(placeholderText));
    onTapped(box, [this] { edit(); });
    Push(setImage(root_, "image/ui/home_chat_enter2.png").at(155, y), [this] { sendDraft(); });
}

void ChatWindow::edit() {
    if (draft_ == getTextData(placeholderText)) setDraft("");
    textField(root_, {.text = draft_, .cap = longestMessage}, [this](const std::string& typed) { setDraft(typed); });
}

void ChatWindow::setDraft(std::string text) {
    draft_ = std::move(text);
    draftText_.setText(draft_);
}

void ChatWindow::sendDraft() {
    if (draft_.empty() || draft_ == getTextData(placeholderText)) {
        makeNotice(getTextData(emptyMessageText));
        return;
    }
    // The bar owns the request, so the reply still reaches the log and the preview if the window
    // is closed meanwhile. If the server refuses, the draft stays for another try.
    sendChatMessage(bar_, channel_, draft_, [&log = log_, root = root_, changed = onChange_](const Reply& reply) {
        if (!reply.ok()) {
            makeNotice(getTextData(refusedText));
            return;
        }
        log.takeSent(reply.data());
        changed();
        if (auto* window = root.attached<ChatWindow>()) {
            window->setDraft("");
            // The player's own message counts as one new row.
            window->showMessages(1);
        }
    });
}

// Rebuilds all rows, then restores the player's place. `newCount` is the number of messages added
// since the last call; 0 suits the opening and deletions.
void ChatWindow::showMessages(int newCount) {
    // The distance to the newest message has to be read before `sc::set` replaces the view below.
    double fromBottom = -view_.getViewHeight() - view_.getYpos();
    list_.removeChildren();

    const std::vector<Record> messages = log_.messages(channel_);
    const Group rows = newGroup(list_).at(0, listTop);
    // Rows are placed by their centres: index 2 lies at 27 + 2 * 55 = 137.
    for (int index = 0; index < std::ssize(messages); ++index)
        addRow(newGroup(rows).at(0, 27 + rowHeight * index), messages[index]);
    const double height = rows.height();
    view_ = sc::set({.group = rows,
                     .maskGroup = list_,
                     .controlRect = {0, listTop, 480, channel_ == ChatChannel::Log ? 235.0 : 205.0},
                     .scroll = scrollbar::normal,
                     .bottomFunc = [this] { marker_.setVisible(false); }});

    // Keeps the same messages in view by adding what was put below them. Two more rows raise the
    // height by 110, and the distance with it. If the height is unchanged although messages are
    // new, as when old ones drop out at the top, two new messages add 2 * 55 = 110 instead. On the
    // first call there is no former height, and a count of 0 adds nothing.
    fromBottom += contentHeight_ && *contentHeight_ != height ? height - *contentHeight_ : rowHeight * newCount;
    contentHeight_ = height;
    // The new rows are already included: a player at the bottom who gets one message is 55 away,
    // below 120, and so follows to it.
    const bool readsOlder = messages.size() > rowsInView && fromBottom > followReach;
    marker_.setVisible(readsOlder && newCount > 0);
    // The cap keeps the target within the list when the remembered place has moved beyond its top.
    if (messages.size() > rowsInView)
        view_.scrollBottomMove(readsOlder ? std::min(fromBottom, -view_.getViewHeight()) : 0);
}

void ChatWindow::addRow(Group row, const Record& message) {
    const ChatMessageKind kind = chatMessageKind(message);
    const bool system = kind == ChatMessageKind::System;
    const Record sender = message["user_data"];

    // The system's dark ink needs a light ground.
    const Shape plate = newRect(row, 460, 50).filled(system ? rgb(214, 226, 236, 235) : black.withAlpha(0.3));
    newLine(row, {{-230, 25}, {230, 25}}, 1, grey(0.5));
    if (system) {
        setImage(row, "image/ui/admin_icon.png").sized(40, 40).anchored(anchor::right).at(-188, 0);
    } else {
        newRect(row, 40, 40).at(-210, 0).filled(grey(0.5));
        Push(newCommanderIcon(row, sender, 40).at(-210, 0),
             [uid = sender["uid"]] { upcalls<ProfileWindows>().showUserInfo(uid, questTeam, {}); });
    }

    // Highlighted text is cyan here, unlike in the bar's preview, where it is orange.
    const Color ink = system ? systemInk : kind == ChatMessageKind::Highlighted ? chatCyan : white;
    newChatText(row, system ? log_.systemName() : sender["name"].text(), 12, system ? systemInk : chatOrange)
        .anchored(anchor::left)
        .at(-185, -15);
    newChatText(row, chatMessageText(message), 8, ink, {370, 29}).anchored(anchor::topLeft).at(-185, -7);
    newChatText(row, chatMessageTime(message), 8, system ? systemInk : chatCyan)
        .anchored(anchor::bottomRight)
        .at(229, 20)
        .fitWidth(43);

    // The plate becomes a button for the player's own messages, and for all messages in a channel
    // the player moderates. The handler copies the id, because a redraw discards the row.
    if (message["uid"].is(USER_DATA()["uid"].number()) || log_.moderates(channel_))
        Push(plate, {}, [this, id = message["id"]] { askToDelete(id); });
}

void ChatWindow::addMarker() {
    marker_ = newGroup(root_).at(-230, 73).named("chatNews");
    const Image arrow = setImage(marker_, "image/ui/banner_arrow.png").rotated(-90).at(0, 10);
    repeatMotionB(arrow, 1500, {.y = arrow.y() + 3});
    newText(marker_, "new", {.size = 8, .color = rgb(238, 207, 181), .outline = fontColorOMFM});
    Push(marker_, [this] {
        // Jumps to the newest message. Scrolling there by hand hides the marker too, through the
        // view's `bottomFunc`.
        view_.scrollBottom();
        marker_.setVisible(false);
    });
}

void ChatWindow::askToDelete(const Record& id) {
    confirm(root_, "メッセージを削除しますか？", [this, id] {
        deleteChatMessage(bar_, channel_, id, [&log = log_, root = root_, changed = onChange_](const Reply& reply) {
            if (!reply.ok()) return;
            // `takeDeletion` also accepts an empty list, so deleting the last message really
            // clears the channel.
            log.takeDeletion(reply.data());
            changed();
            // Without a count, the redraw leaves the marker hidden, since a deletion brings no
            // news.
            if (auto* window = root.attached<ChatWindow>()) window->showMessages();
        });
    });
}

} // namespace torva
