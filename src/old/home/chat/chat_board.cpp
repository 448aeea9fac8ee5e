/*
 * Fills the world chat's group with message rows and keeps the scroll position and running totals
 * in a BoardState attached to that group. boardList either clears the group and builds it anew, or
 * stacks new rows under the old ones and follows them when the reader stood at the newest end. A
 * tap on a row leads to the author's card, a long press to a delete whose reply comes back through
 * boardList as a rebuild. The read-outs at the end use the same state and give zeros or empty
 * bounds until a first rebuild has attached it.
 */
#include "old/home/chat/chat_board.hpp"

#include "base/calendar.hpp"
#include "old/home/chat/chat_user_card.hpp"
#include "old/home/parts/window_requests.hpp"
#include "old/home/rules/home_windows.hpp"
#include "toolkit/dialog.hpp"
#include "toolkit/image.hpp"
#include "toolkit/press.hpp"
#include "toolkit/scroll_view.hpp"
#include "toolkit/text.hpp"
#include "toolkit/toast.hpp"

namespace torva::old::home {
namespace {

constexpr Color othersTint = rgb(61, 105, 122);
constexpr Color ownTint = rgb(51, 145, 163);
constexpr Color ink = rgb(1, 1, 1);
constexpr double wrapWidth = 190;
/// The list's area begins 220 above the board's centre; the rows scroll through all of it, past the window's grey hint
/// at its top, which stands on a strip of its own in front of them.
constexpr double listTop = -220;
constexpr double listArea = boardArea;

/// What the board keeps between a rebuild and the appends that follow it.
struct BoardState {
    Group resScroll; ///< The rows.
    ScrollView view;
    // The sum of the rows' heights, each with its gap of 10. The next row starts at 25 plus this
    // sum.
    double textHeight = 0;
    double newestEnd = 0; ///< The list's offset at its newest end, as the board last set it (0 or below).
    // The height of the last row with its gap, which append hands to followsNewRows.
    double lastMessageHeight = 0;
    int count = 0;
    // Set by a rebuild and left alone by an append; 1 or more lets a long press offer the delete.
    int developer = 0;
};

/// The author's round picture under its frame.
void addPortrait(Group row, const Record& message, double x, double y) {
    const Group portrait = newGroup(row).at(x, y + 20);
    const Image picture = setImage(portrait, secretaryIcon(message["favorite_partner"]));
    picture.setMask({.path = "image/ui/home/head_player_mask2.png"});
    setImage(portrait, "image/ui/union/7.png");
    // Above the frame, which rises 24 above the picture's centre.
    newText(row, message["name"].text(), {.size = 11, .color = white}).fitWidth(40).at(x, y - 11);
}

// A successful reply brings the list to show, so the board is rebuilt from it; on an error the
// rows stay as they are.
void askToDelete(Group board, const Record& message) {
    confirm(board, "メッセージを削除しますがよろしいですか？", [board, message] {
        send(board, chatDelete(message["message_time"], message["uid"]), [board](const Reply& reply) {
            if (!reply.ok()) return makeNoticeWindow(reply.errorText());
            boardList(board, reply["message_info"], reply["developer"], true);
        });
    });
}

// The faint sheet is twice the screen's size so that it covers the screen although it is centred
// on the board. openUserCard takes it over and removes it when the reply arrives.
void openCard(Group board, const Record& uid) {
    const Shape blocker = newRect(board, 2 * screen::size().width, 2 * screen::size().height).filled(rgb(0, 0, 0));
    blocker.setAlpha(0.05);
    touchOff(blocker);
    openUserCard(board, uid, blocker);
}

/// One row at its top offset; gives its height.
double addRow(Group board, Group rows, const Record& message, double top) {
    const bool own = message["my_message"].is(1);
    const Group row = newGroup(rows).at(0, top);
    addPortrait(row, message, own ? 110 : -110, 10);

    const Group bubble = newGroup(row);
    // The words are first set without a width to measure them. Only those wider than 190 are made
    // again with wrapping, so a short message stays on one line.
    Text words = newText(row, withoutCarriageReturns(message["message"].text()), {.size = 13, .color = ink});
    if (words.getWidth() > wrapWidth) {
        const std::string text = withoutCarriageReturns(message["message"].text());
        words.remove();
        words = newText(row, text, {.size = 13, .color = ink, .width = wrapWidth});
    }
    const double textLeft = own ? -120 : -70;
    const Image upper = setImage(bubble, "image/ui/union/union_chat3.png");
    const Image middle = setImage(bubble, "image/ui/union/union_chat2.png");
    const Image lower = setImage(bubble, "image/ui/union/union_chat1.png");
    // Both kinds of bubble reach leftwards from this edge: the viewer's own by the right anchor,
    // the others' by mirroring a left-anchored slice.
    const double edge = own ? 85 : 130;
    double y = 0;
    for (const Image slice : {upper, middle, lower}) {
        slice.anchored(own ? anchor::topRight : anchor::topLeft).at(edge, y);
        if (!own) slice.setXScale(-slice.xScale());
        slice.setFill(own ? ownTint : othersTint);
        // Only the middle slice stretches, to the height of the words, which start where the upper
        // slice ends. The minimum of 1 keeps an empty message from scaling it to nothing.
        if (slice == middle) slice.setYScale(slice.yScale() * std::max(words.getHeight(), 1.0) / slice.getHeight());
        y += slice.getHeight();
    }
    words.anchored(anchor::topLeft).at(textLeft, upper.getHeight());
    const double foot = y;
    newText(row, formatTime(message["message_time"].integer64(), "%Y/%m/%d %H:%M"),
            {.size = 8, .color = rgb(255, 255, 255, 180)})
        .anchored(anchor::topLeft)
        .at(own ? 10 : textLeft, foot + 1);
    // Measured once the bubble, words and time line are all in the row, because the callers place
    // the next row by it.
    const double height = row.height();

    const Record uid = message["uid"];
    Push(
        row, [board, uid] { openCard(board, uid); },
        [board, message] {
            // The state is looked up at the press and not captured, so the row goes by the board's
            // current developer value.
            const auto* state = board.attached<BoardState>();
            if (state && state->developer >= 1) askToDelete(board, message);
        });
    return height;
}

// The card is closed first, as it belongs to a row about to go. The state is then replaced as a
// whole, so no total or handle of the old list survives.
void rebuild(Group board, const Record& messages, int developer) {
    closeUserCard(board);
    board.removeChildren();
    const Group host = newGroup(board);
    const Group rows = newGroup(host).at(0, listTop);
    // An invisible point at the top, so that the group's height also counts the 25 above the first
    // row.
    newRect(rows, 1, 1).withAlpha(0).anchored(anchor::topLeft).at(0, 0);
    auto& state = board.attach<BoardState>();
    state = {.resScroll = rows, .developer = developer};
    for (const Record& message : messages.values()) {
        if (!message.isMap()) continue;
        // Rows of 40 and 60 stand at 25 and 75, and leave textHeight at 50 and then 120.
        const double height = addRow(board, rows, message, 25 + state.textHeight);
        state.textHeight += height + 10;
        state.lastMessageHeight = height + 10;
        ++state.count;
    }
    state.view =
        sc::set({.group = rows, .maskGroup = host, .controlRect = {0, listTop, 2 * screen::size().width, listArea}});
    if (const double offset = newestEndOffset(rows.height(), listArea); offset > 0) state.view.setYpos(offset, 0);
    // The sign is turned: a list moved up by 300 is kept as -300, and one that fits its area as 0.
    state.newestEnd = -state.view.getYpos();
}

void append(Group board, const Record& messages) {
    auto* state = board.attached<BoardState>();
    if (!state || !state->resScroll.alive()) return;
    // The new last height waits in a local, since followsNewRows below needs the height from
    // before this append. Without new rows the old value stays.
    double remembered = state->lastMessageHeight;
    double added = 0;
    for (const Record& message : messages.values()) {
        if (!message.isMap()) continue;
        const double height = addRow(board, state->resScroll, message, 25 + state->textHeight);
        state->textHeight += height + 10;
        added += height + 10;
        remembered = height + 10;
        ++state->count;
    }
    // The range counts the rows' own heights, not the drawn content: the scroll view's end for the rows added. A list
    // at its newest end moves up by all the rows added, also where that passes the range's end.
    if (state->textHeight <= listArea) return;
    state->view.setViewHeight(state->textHeight - listArea);
    const double offset = -state->view.getYpos();
    // With the list at -300 and two rows adding 120, it moves up to 420 and newestEnd becomes
    // -420. When the rows are not followed, both stay, and the reader keeps the place.
    if (followsNewRows(offset, state->newestEnd, state->lastMessageHeight)) {
        state->view.moveUp(added);
        state->newestEnd -= added;
    }
    state->lastMessageHeight = remembered;
}

} // namespace

// The check for a living group matters because server replies call this later, when the chat may
// be gone. The developer value is read only for a rebuild.
void boardList(Group board, const Record& messages, const Record& developer, bool rebuildIt) {
    if (!board.alive()) return;
    if (rebuildIt) return rebuild(board, messages, developer.integer());
    append(board, messages);
}

int boardRows(Group board) {
    const auto* state = board.attached<BoardState>();
    return state ? state->count : 0;
}

double boardScroll(Group board) {
    const auto* state = board.attached<BoardState>();
    return state ? state->view.getYpos() : 0;
}

double boardRange(Group board) {
    const auto* state = board.attached<BoardState>();
    return state ? -state->view.getViewHeight() : 0;
}

Bounds boardListArea(Group board) {
    const auto* state = board.attached<BoardState>();
    if (!state) return {};
    const Point origin = board.localToContent({0, listTop});
    return {origin.x - screen::size().width, origin.y, origin.x + screen::size().width,
            origin.y + state->view.getHeight()};
}

double boardTextHeight(Group board) {
    const auto* state = board.attached<BoardState>();
    return state ? state->textHeight : 0;
}

// Turned back to the sign of boardScroll, so the two are equal right after a rebuild.
double boardNewestEnd(Group board) {
    const auto* state = board.attached<BoardState>();
    return state ? -state->newestEnd : 0;
}

} // namespace torva::old::home
