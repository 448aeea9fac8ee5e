#include "old/home/chat/world_chat.hpp"

#include "core/request.hpp"
#include "old/common/data/server_image_path.hpp"
#include "old/home/chat/chat_board.hpp"
#include "old/home/parts/window_requests.hpp"
#include "old/home/rules/home_windows.hpp"
#include "platform/clock.hpp"
#include "platform/input.hpp"
#include "platform/keyboard.hpp"
#include "toolkit/button.hpp"
#include "toolkit/image.hpp"
#include "toolkit/press.hpp"
#include "toolkit/text.hpp"
#include "toolkit/text_entry.hpp"
#include "toolkit/toast.hpp"

namespace torva::old::home {
namespace {

constexpr std::string_view entryHint = "メッセージを入力";
constexpr double defaultPollMs = 60000;

Image drawGround(Group parent, const std::string& path) {
    const Size shape = screen::size();
    const Image ground = setImage(parent, path);
    ground.setScale(
        std::max(shape.width / std::max(ground.width(), 1.0), shape.height / std::max(ground.height(), 1.0)));
    return ground;
}

Image drawPanel(Group parent) {
    return setImage(parent, "image/ui/common/gray_bg.png")
        .anchored(anchor::top)
        .at(0, -220)
        .sized(screen::size().width - 16, boardArea)
        .filled(black)
        .withAlpha(0.75);
}

/// The grey hint at the top of the board, on a strip that shows the ground and the panel as they stand there: the rows
/// scroll through the whole list's area, and a row at its top passes under the strip, not through the hint's words.
void drawHint(Group body, const std::string& ground) {
    constexpr double stripBottom = -196;
    const Group strip = newGroup(body).named("chatHintStrip");
    strip.setClip({-screen::size().width / 2, -220, screen::size().width / 2, stripBottom});
    drawGround(strip, ground);
    drawPanel(strip);
    newText(strip, "メッセージが入力されます", {.size = 12, .color = rgb(150, 150, 150)}).at(0, -208);
}

class WorldChat {
public:
    WorldChat(Group root, const Reply& opening)
        : root_(root), pollMs_(opening["updateTime"].number(defaultPollMs)),
          polling_(opening["updateFlag"].isSet() && opening["updateFlag"].isBool()) {}

    void build(const Reply& opening) {
        const Group body = newGroup(root_).at(screen::middle());
        const Size shape = screen::size();
        // A picture that the server names is shown only when it lies inside the game's folders.
        const std::string named = opening["bg_Img_path"].text();
        const std::string ground = isSafeImagePath(named) ? named : std::string("image/ui/bg/BG_common.png");
        touchOff(drawGround(body, ground));
        setImage(body, "image/ui/bag/bagmaterial_2.png").at(0, -shape.height / 2 + 6);
        setImage(body, "image/ui/bag/bagmaterial_2.png").at(0, shape.height / 2 - 6).setYScale(-artScale);
        drawPanel(body).named("chatBoardPanel");
        makeGeneralButton(body, "image/ui/common/option_btn.png", "< ホームへ戻る",
                          {.size = 15, .xScale = 0.35, .yScale = 0.35})
            .at(-90, 194)
            .onPress([this] { close(); });
        const Group entry = newGroup(body).at(-40, 222);
        setImage(entry, "image/ui/union/generic_textbox.png");
        entryLabel_ = newText(entry, entryHint, {.size = 15, .color = rgb(60, 60, 60)}).fitWidth(190);
        onTapped(entry, [this] { edit(); });
        makeGeneralButton(body, "image/ui/button/generic_m4.png", "送信", {.size = 15, .xScale = 0.25, .yScale = 0.5})
            .at(120, 222)
            .onPress([this] { sendPending(); });
        messageGroup_ = newGroup(body);
        boardList(messageGroup_, opening["message_info"], opening["developer"], true);
        drawHint(body, ground);
        schedulePoll();
        // The device's back key goes home as the button does.
        onKey(root_, [this](const KeyEvent& event) {
            if (event.name != "back") return false;
            if (event.phase == KeyPhase::Up) close();
            return true;
        });
    }

private:
    void edit() {
        // A box across the middle of the portrait screen, its top 120 below the screen's, with "決定" under it. The
        // pending text follows every edit, so a tap beside the box keeps it; the label follows it too, so that what
        // "送信" posts is always what the player sees. The end of editing keeps the text and drops the keyboard; only
        // "決定" lifts the layer.
        entry_ = textField(root_,
                           {.lines = mostMessageLines,
                            .text = pending_,
                            .decideBelow = true,
                            .decideBelowBy = 90,
                            .decideImage = "image/ui/button/generic_m1.png",
                            .keepOpen = true,
                            .tapBesideDismisses = true,
                            .onEdit = [this](const std::string& typed) { takePending(typed); },
                            .x = screen::size().width / 2,
                            .y = 170,
                            .width = 280,
                            .height = 100},
                           [this](const std::string& typed) {
                               keyboard::release();
                               takePending(typed);
                               entry_.remove();
                           });
    }

    void takePending(const std::string& typed) {
        pending_ = typed;
        entryLabel_.setText(pending_.empty() ? std::string(entryHint) : pending_);
        entryLabel_.fitWidth(190);
    }

    void sendPending() {
        if (pending_.empty()) return (void)makeNotice("メッセージを入力してください");
        if (!messageFits(pending_)) return;
        // The request layer would drop them without a word.
        if (!fitsInRequest(pending_)) return (void)makeNotice("使用できない文字が含まれています");
        send(root_, chatPost(withoutCarriageReturns(pending_)), [this](const Reply& reply) {
            if (!reply.ok()) return makeNoticeWindow(reply.errorText());
            takePending({});
            boardList(messageGroup_, reply["message_info"], reply["developer"], true);
        });
    }

    void schedulePoll() {
        if (!polling_) return;
        polling_ = false;
        after(root_, pollMs_, [this] { poll(); });
    }

    void poll() {
        send(root_, chatPoll(messageGroup_.alive()), [this](const Reply& reply) {
            if (!reply.ok()) return makeNoticeWindow(reply.errorText());
            polling_ = true;
            if (messageGroup_.alive()) boardList(messageGroup_, reply["message_info"], reply["developer"], false);
            schedulePoll();
        });
    }

    void close() {
        keyboard::release();
        root_.remove();
    }

    Group root_;
    Group messageGroup_;
    Group entry_;
    Text entryLabel_;
    std::string pending_;
    double pollMs_;
    bool polling_;
};

} // namespace

void openWorldChat(Group host) {
    send(host, chatOpening(), [host](const Reply& reply) {
        if (!reply.ok()) return makeNoticeWindow(reply.errorText());
        const Group root = newGroup(host);
        root.attach<WorldChat>(root, reply).build(reply);
    });
}

} // namespace torva::old::home
