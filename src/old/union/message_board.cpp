/*
 * Puts the union's message board and its notice panel on the hub. openBoard asks for the messages
 * after a membership check and, once a good reply is in, opens a window whose Board runs the input
 * row and leaves the drawing of messages to a BoardList. Sending and deleting both answer with a
 * list that is rebuilt whole, while messages handed to scene.appendMessages go below the last row.
 * That hook points straight at the list, so closing the window clears it first. The notice works
 * apart from this: the pen, the entry box and the server's reply share one string.
 */
#include "base/calendar.hpp"
#include "core/game_state.hpp"
#include "old/union/requests.hpp"
#include "old/union/union_scene.hpp"
#include "platform/input.hpp"
#include "platform/keyboard.hpp"
#include "toolkit/back_button.hpp"
#include "toolkit/button.hpp"
#include "toolkit/dialog.hpp"
#include "toolkit/image.hpp"
#include "toolkit/motion.hpp"
#include "toolkit/press.hpp"
#include "toolkit/scroll_view.hpp"
#include "toolkit/text.hpp"
#include "toolkit/text_entry.hpp"
#include "toolkit/toast.hpp"

namespace torva::old::unions {
namespace {

constexpr double listHeight = 360; ///< Of the 400 laid out for the taller screen, fitted between title and input.

std::string writtenAt(std::int64_t seconds) {
    return formatTime(seconds, "%Y/%m/%d %H:%M");
}

/// The board's list: rows appended below the last, and the whole list rebuilt after a change.
class BoardList {
public:
    BoardList(UnionScene& scene, Group host) : scene_(scene), host_(host) {}

    /// With `rebuild` the whole list anew; otherwise the lines go below the last row.
    void boardList(const Record& lines, bool rebuild) {
        if (rebuild) return build(lines);
        append(lines);
    }

private:
    // Clearing the host takes the former mask, rows and scroll group with it, so height_ has to
    // start from zero again. The BoardList itself must outlive this, since Board keeps calling it
    // through list_.
    void build(const Record& lines) {
        host_.removeChildren();
        const Group mask = newGroup(host_);
        // The list starts at the top of controlRect: from -160 the 360 shown reach down to 200,
        // just short of the input box, which is 30 tall around 218 and so begins at 203.
        resScroll_ = newGroup(mask).at(0, -160);
        height_ = 0;
        for (const Record& line : lines.values()) {
            lastMessageHeight_ = addRow(line, height_);
            height_ += lastMessageHeight_;
        }
        scroll_ = sc::set({.group = resScroll_,
                           .maskGroup = mask,
                           .controlRect = {0, -160, screen::size().width, listHeight},
                           .scroll = scrollbar::normal});
        if (height_ > listHeight) scroll_.scrollBottom();
    }

    /// New rows come into view only while the end of the list shows.
    void append(const Record& lines) {
        // Without a living scroll group, as before the first build, there is nothing to add rows
        // to.
        if (!resScroll_.alive()) return;
        // Judged before the new rows change height_, and with one row of slack. With 600 of rows,
        // the last of them 66 tall, the furthest scroll is 240, and from 174 on the view counts as
        // being at the end.
        const bool atEnd = height_ <= listHeight || scroll_.getYpos() >= (height_ - listHeight) - lastMessageHeight_;
        for (const Record& line : lines.values()) {
            lastMessageHeight_ = addRow(line, height_);
            height_ += lastMessageHeight_;
        }
        if (height_ <= listHeight) return;
        // The scroll takes the distance it can travel, not the full height: one more row of 66
        // makes 666, which gives 306. Someone reading further up keeps their place and only gains
        // room below.
        scroll_.setViewHeight(height_ - listHeight);
        if (atEnd) scroll_.setYpos(height_ - listHeight, 0);
    }

    // Draws one message below `offset` and returns the height it takes, which both callers add to
    // height_ to place the next row.
    double addRow(const Record& line, double offset) {
        const Group row = newGroup(resScroll_).at(0, offset + 25);
        const bool own = line["my_message"].integer() == 1;
        // Mirrors the row. An own message has its 206 wide bubble centred at -20, so its right
        // edge lies at 83, where the tail begins, and the head follows at 125. Other members'
        // messages have the tail and the head on the left.
        const double side = own ? 1 : -1;
        const std::string message = withoutReturns(line["message"].text());
        // The text comes first because its wrapped height decides the size of the bubble.
        const Text text = newText(row, message, {.size = 13, .color = white, .width = 190});
        const double textHeight = std::max(text.height(), 16.0);
        const double bubbleHeight = textHeight + 16;
        const Shape bubble = newRoundedRect(row, 206, bubbleHeight, 8)
                                 .filled(own ? rgb(70, 120, 130, 230) : rgb(20, 55, 60, 230))
                                 .at(-side * 20, bubbleHeight / 2);
        // Made after the text, the bubble would otherwise cover it.
        bubble.toBack();
        newPolygon(row, {{0, 0}, {side * 10, -6}, {side * 10, 6}})
            .filled(own ? rgb(70, 120, 130, 230) : rgb(20, 55, 60, 230))
            .at(side * 83, 12);
        text.at(-side * 20, bubbleHeight / 2);
        const Point head{side * 125, 14};
        newCircle(row, 19).filled(rgb(200, 170, 90)).at(head);
        const Image face = setImage(row, headPath(line["favorite_partner"])).sized(34, 34).at(head);
        face.setMask({.path = "image/ui/home/head_player_mask2.png"});
        newText(row, line["name"].text(), {.size = 8, .color = white}).at(head.x, 42).fitWidth(40);
        newText(row, writtenAt(line["message_time"].integer64()), {.size = 8, .color = white})
            .withAlpha(0.7)
            .anchored(own ? anchor::left : anchor::right)
            .at(own ? -120 : 80, bubbleHeight + 8);
        // Members may delete their own messages; a userPost of 1 may delete anyone's.
        const bool deletable = own || scene_.userPost == 1;
        if (deletable) {
            newText(row, "長押しで削除", {.size = 8, .color = grey(0.8)})
                .anchored(own ? anchor::right : anchor::left)
                .at(own ? 80 : -120, bubbleHeight + 8);
            // The tap handler is left empty so that only a hold asks for deletion. The line is
            // captured by value, as the record passed in belongs to the caller's loop.
            Push(bubble, {}, [this, line] { askDelete(line); });
        }
        // The 56 keeps short rows tall enough for the head and the name under it. One line of text
        // gives a bubble of 32, and 48 is raised to 56, so the row takes 66; a text 48 high gives
        // 64, then 80, then 90.
        return std::max(bubbleHeight + 16, 56.0) + 10;
    }

    // A message is named to the server by its time and its writer's uid together. A refused
    // request shows the error and leaves the rows alone; a good one redraws the whole list, since
    // every row below the deleted one moves up.
    void askDelete(const Record& line) {
        showAlert(scene_, "メッセージを削除しますがよろしいですか？", {"はい", "いいえ"}, [this, line](int chosen) {
            if (chosen != 1) return;
            send(host_,
                 Request{RequestCode::DeleteMessage}
                     .value("message_time", line["message_time"])
                     .value("message_uid", line["uid"]),
                 [this](const Reply& reply) {
                     if (!reply.ok()) return makeNoticeWindow(reply.errorText());
                     boardList(reply["guild_message_info"], true);
                 });
        });
    }

    UnionScene& scene_;
    Group host_;
    Group resScroll_;
    ScrollView scroll_;
    double height_ = 0;
    double lastMessageHeight_ = 0;
};

// The window around the list: title, input row, send and return buttons. It is attached to the
// window it fills, and its handlers hold `this`.
class Board {
public:
    Board(UnionScene& scene, Group window) : scene_(scene), window_(window) {}

    void build(const Record& lines) {
        const Size size = screen::size();
        setImage(window_, "image/ui/bg/BG_common.png").sized(size.width, size.height);
        newBlocker(window_);
        setImage(window_, "image/ui/union/board_title.png").sized(200, 34).at(0, -222);
        newText(window_, "メッセージが入力されます", {.size = 9, .color = grey(0.7)}).at(55, -180);
        scene_.messageGroup = newGroup(window_);
        // The list is attached to the very group it draws in, and list_ is a plain pointer to it,
        // good only as long as that group stands.
        list_ = &scene_.messageGroup.attach<BoardList>(scene_, scene_.messageGroup);
        list_->boardList(lines, true);
        scene_.appendMessages = [list = list_](const Record& added) { list->boardList(added, false); };

        const Group input = newGroup(window_).at(-38, 218);
        newRoundedRect(input, 220, 30, 6).filled(rgb(20, 30, 45, 230));
        shown_ = newText(input, "メッセージを入力", {.size = 11, .color = white})
                     .anchored(anchor::left)
                     .at(-108, 0)
                     .fitWidth(215);
        onTapped(input, [this] { write(); });
        makeGeneralButton(window_, "image/ui/button/generic_s2.png", "送信",
                          {.size = 12, .xScale = 0.35, .yScale = 0.5})
            .at(115, 218)
            .onPress([this] { sendTyped(); });
        makeGeneralButton(window_, "image/ui/button/generic_s4.png", "< ユニオンホームへ戻る", {.size = 9})
            .at(-95, -180)
            .onPress([this] { close(); });
        // The device's back key goes back to the hub as the button does, rather than ask to leave the game.
        onKey(window_, [this](const KeyEvent& event) {
            // Both phases of the key count as handled, but only Up closes, so one press acts once
            // and goes no further.
            if (event.name != "back") return false;
            if (event.phase == KeyPhase::Up) close();
            return true;
        });
    }

private:
    void write() {
        // "決定" under the box shows what was typed in the row; a tap beside it keeps the typing but not the row.
        textField(window_,
                  {.lines = 4,
                   .text = typed_,
                   .cap = 500,
                   .decideBelow = true,
                   .tapBesideDismisses = true,
                   .onEdit = [this](const std::string& typed) { typed_ = typed; }},
                  [this](const std::string& typed) {
                      typed_ = typed;
                      shown_.setText(typed.empty() ? "メッセージを入力" : typed);
                  });
    }

    // Sends typed_, not what the row shows, so the prompt can't go out as a message, while typing
    // kept after a tap beside the box can. The checks run from the cheapest on, and a refusal at
    // any point leaves typed_ as it was for another try.
    void sendTyped() {
        if (typed_.empty()) return makeNoticeWindow("メッセージを入力してください");
        if (!withinLimits(typed_, scene_.textData)) return makeNoticeWindow(scene_.textData.errorText);
        const std::optional<Request> request = messageRequest(typed_);
        if (!request) return;
        send(window_, *request, [this](const Reply& reply) {
            if (!reply.ok()) return makeNoticeWindow(reply.errorText());
            typed_.clear();
            shown_.setText("メッセージを入力");
            list_->boardList(reply["guild_message_info"], true);
        });
    }

    // Hides the new-message mark, if the hub that holds it still stands, then drops the scene's
    // hook and its handle to the list's group. The removal comes last because it can take this
    // Board with it.
    void close() {
        if (scene_.messageBatch.alive()) scene_.messageBatch.setVisible(false);
        scene_.appendMessages = {};
        scene_.messageGroup = {};
        window_.remove();
    }

    UnionScene& scene_;
    Group window_;
    BoardList* list_ = nullptr;
    Text shown_;
    // The input's true content; shown_ is only its display and holds the prompt while this is
    // empty.
    std::string typed_;
};

/// The notice as the panel shows it; an empty one shows a dimmed line that says what may go there.
void showNotice(Text shown, const std::string& notice, bool editable) {
    // The reply to an edit can come after the hub and its panel have gone.
    if (!shown.alive()) return;
    shown.setText(notice.empty() ? (editable ? "お知らせを入力" : "お知らせはありません") : withoutReturns(notice));
    shown.setAlpha(notice.empty() ? 0.4 : 1);
}

// Opens the entry box for a userPost of 1 and turns others away with a message. The box's own
// callback has to remove the box, whose handle exists only after textField returns, so the handle
// sits in a shared cell that is filled afterwards.
void editNotice(UnionScene& scene, std::shared_ptr<std::string> notice, Text shown) {
    if (scene.userPost != 1) return makeNoticeWindow("管理者のみ編集可能です");
    // The entry stays open over a notice that is refused, here or by the server, so that it can be mended.
    auto entry = std::make_shared<Group>();
    *entry = textField(
        scene.mainGroup,
        {.lines = 4, .text = *notice, .cap = 500, .decideBelow = true, .keepOpen = true, .tapBesideDismisses = true},
        [&scene, notice, shown, entry](const std::string& typed) {
            if (!withinLimits(typed, scene.textData)) return makeNoticeWindow(scene.textData.errorText);
            const std::optional<Request> request = noticeRequest(typed);
            if (!request) return;
            send(scene, *request, [notice, shown, entry](const Reply& reply) {
                if (!reply.ok()) return makeNoticeWindow(reply.errorText());
                keyboard::release();
                // A tap beside the box may have removed it while the request was under way.
                if (entry->alive()) entry->remove();
                *notice = reply["notice"].text();
                showNotice(shown, *notice, true);
            });
        });
}

} // namespace

// Nothing is drawn until the reply is good, so a failed request leaves the hub as it was with an
// error over it.
void openBoard(UnionScene& scene) {
    scene.membershipCheck([&scene] {
        send(scene, Request{RequestCode::Board}, [&scene](const Reply& reply) {
            if (!reply.ok()) return makeNoticeWindow(reply.errorText());
            if (const Record update = reply["chat_update_data"]; update.present()) {
                // A reply that has the chat record but no time in it falls back to 60000.
                scene.chatUpdateTime = update["time"].number(60000);
                scene.poll.allow();
            }
            const Group window = newGroup(scene.mainGroup);
            window.attach<Board>(scene, window).build(reply["guild_message_info"]);
        });
    });
}

// Adds the board's button and the notice panel to the hub. The new-message mark is kept in the
// scene so that other code can switch it, and it starts from messageBatchVisible, which outlasts a
// rebuilt hub.
void addBoardControls(UnionScene& scene, Group hub) {
    const Group button = newGroup(hub).at(95, -110);
    Image picture = setImage(button, "image/ui/union/board.png").sized(70, 60);
    repeatMotionB(picture, 2000, {.scale = picture.xScale() * 1.02});
    Image ring = setImage(button, "image/ui/union/union_circle.png").sized(46, 46).at(-25, 25);
    repeatMotion(ring, 14000, {.rotation = 360});
    flashing(ring, 2000, 0.3);
    newText(button, "掲示板", {.size = 10, .color = white, .outline = outlineFull}).at(-25, 25);
    scene.messageBatch = setImage(button, "image/ui/globalmenu/batch.png").sized(20, 20).at(22, -24);
    scene.messageBatch.setVisible(scene.messageBatchVisible);
    Push(picture, [&scene] { openBoard(scene); });

    // High enough that the ranking's crown beneath its right end stays clear of it.
    const Group panel = newGroup(hub).at(0, 138);
    newRoundedRect(panel, 270, 80, 8).filled(rgb(10, 20, 35, 220)).named("noticePanel");
    newText(panel, "お知らせ", {.size = 10, .color = rgb(255, 210, 90)}).anchored(anchor::left).at(-125, -30);
    auto notice = std::make_shared<std::string>(scene.unionInfo["notice"].text());
    // Anchored at its top, the text runs from -18 to 38, inside a panel that ends at 40 and below
    // the heading at -30.
    const Text shown = newText(panel, "", {.size = 12, .color = white, .width = 240, .height = 56});
    shown.anchored(anchor::top).at(0, -18);
    showNotice(shown, *notice, scene.userPost == 1);
    const Button pen = makeGeneralButton(panel, "image/ui/union/pen.png", "", {.xScale = 0.5, .yScale = 0.5});
    pen.at(118, -28).onPress([&scene, notice, shown] { editNotice(scene, notice, shown); });
    // The pen is only dimmed for other members; a press still reaches editNotice, which explains
    // the refusal.
    if (scene.userPost != 1) pen.changeEffect();
}

} // namespace torva::old::unions
