/*
 * Draws one of three pages on the guild's board, the notice, the log or the comment, and moves to
 * the next when the change button is pressed. A redraw empties the board and reads the shared
 * state again. The master gets a pen on the two text pages, and what is typed goes to that page's
 * own save method. A notice is sent first and shown when accepted, while a comment is shown at
 * once and taken back if refused.
 */
#include "core/text_table.hpp"
#include "scenes/guild/home/home_tabs.hpp"
#include "scenes/guild/requests.hpp"
#include "scenes/guild/widgets.hpp"
#include "toolkit/text_entry.hpp"
#include "toolkit/toast.hpp"

namespace torva::guild {
namespace {

constexpr int logText = 7072;
constexpr int unusableText = 7073;
constexpr double titleY = -104;
constexpr Point textCorner{-85, -86};
constexpr double textWidth = 170;
constexpr double textHeight = 200;

class NoticeBoard {
public:
    NoticeBoard(Group board, GuildState& state) : board_(board), state_(state) {}

    void turn() {
        // Wraps around: Notice 0 goes to 1, Log 1 to 2, and Comment 2 to 3 % 3 = 0. A new page
        // needs pageCount raised with it.
        page_ = Page{(static_cast<int>(page_) + 1) % pageCount};
        draw();
    }

    void draw() {
        board_.removeChildren();
        newSeparator(board_, textWidth, titleY + 13);
        switch (page_) {
        case Page::Notice: return drawText("お知らせ", "notice", longestNotice, &NoticeBoard::saveNotice);
        case Page::Log: return drawLog();
        case Page::Comment: return drawText("紹介コメント", "comment", longestComment, &NoticeBoard::saveComment);
        }
    }

private:
    enum class Page { Notice, Log, Comment };
    static constexpr int pageCount = 3;
    using Save = void (NoticeBoard::*)(const std::string&);

    Text addTitle(std::string_view title) const { return newLabel(board_, title, 10, {-80, titleY}, lightBlue); }

    void drawText(std::string_view title, std::string_view field, int longest, Save save) {
        const Text heading = addTitle(title);
        const std::string text = withoutCarriageReturns(state_.guild_data[field]);
        if (!text.empty()) state_.guild_data.set(field, text);
        newText(board_, text, {.size = 9, .color = white, .width = textWidth, .height = textHeight})
            .anchored(anchor::topLeft)
            .at(textCorner);
        if (!state_.isMaster()) return;

        const auto saveIfChanged = [this, text, save](const std::string& typed) {
            if (typed != text) (this->*save)(typed);
        };
        newPen(board_, [=, this] {
            textField(board_, {.lines = 2, .text = text, .cap = longest}, saveIfChanged);
        }).at(rightOf(heading, 16));
    }

    void drawLog() const {
        addTitle(getTextData(logText));
        if (state_.guild_sys_message.empty()) return;
        const Group host = newGroup(board_);
        // Two groups are needed because the entries move when scrolled, while the host stays in
        // place to mask them.
        const Group entries = newGroup(host).at(textCorner);
        double y = 0;
        for (const Record& entry : state_.guild_sys_message.values()) {
            // The paragraphs wrap, so each is measured to find where the next begins. With heights
            // of 10 and 20, the following entry starts 10 + 20 + 3 = 33 lower.
            y +=
                newParagraph(entries, entry["message_time"].text(), 8, {0, y}, textWidth).filled(lightBlue).getHeight();
            y += newParagraph(entries, entry["text"].text(), 8, {0, y}, textWidth).getHeight() + 3;
        }
        sc::set({.group = entries, .maskGroup = host, .controlRect = {0, textCorner.y, 180, textHeight}})
            .scrollBottom();
    }

    void saveNotice(const std::string& notice) {
        if (!checkTypedText(notice)) return;
        requestNotice(board_, notice, [this, notice](const Reply& reply) {
            if (!reply.ok()) return void(makeNotice(getTextData(unusableText)));
            state_.guild_data.set("notice", notice);
            // The board may have been turned while the request was under way; draw() shows
            // whichever page stands now.
            draw();
        });
    }

    void saveComment(const std::string& comment) {
        guildEdit(state_, {.comment = comment}, Owner(board_).bind([this] { draw(); }));
    }

    Group board_;
    GuildState& state_;
    Page page_ = Page::Notice;
};

} // namespace

void addNoticeBoard(Group board, Node changeButton, GuildState& state) {
    NoticeBoard& notices = board.attach<NoticeBoard>(board, state);
    notices.draw();
    // The button comes from outside the board, yet its action refers to an object attached to the
    // board, so the action is bound to the board.
    Push(changeButton, Owner(board).bind([&notices] { notices.turn(); }));
}

} // namespace torva::guild
