/*
 * Requests a player's data and shows it in a popup card, with a block button for other players
 * and, for a union member, a union section that can open a details window and send an application.
 * The board's group holds the handles of both popups, so that a new card or a rebuilt board can
 * close them together. A UserCard attached to the card popup keeps the reply, from which the later
 * windows are filled without another request. Blocking ends in a rebuild of the board, which
 * closes the card as well.
 */
#include "old/home/chat/chat_user_card.hpp"

#include "old/common/frame/popup.hpp"
#include "old/home/chat/chat_board.hpp"
#include "old/home/parts/window_requests.hpp"
#include "old/home/rules/home_windows.hpp"
#include "platform/clipboard.hpp"
#include "platform/clock.hpp"
#include "toolkit/button.hpp"
#include "toolkit/dialog.hpp"
#include "toolkit/image.hpp"
#include "toolkit/motion.hpp"
#include "toolkit/press.hpp"
#include "toolkit/text.hpp"
#include "toolkit/toast.hpp"

namespace torva::old::home {
namespace {

constexpr Color red = rgb(255, 70, 70);
constexpr Color lightBlue = rgb(50, 210, 255);
constexpr Color appliedGreen = rgb(0, 255, 186);
// 288, nine tenths of a 320 wide layout; the positions below count from the card's centre, so its
// sides are at -144 and 144.
constexpr double cardWidth = 0.9 * 320;
/// Tall enough that the union's details button stands inside the card's foot.
constexpr double cardWithUnion = 246;

// Both windows are made without a parent group, so removing the board's children does not reach
// them, and closeUserCard needs these handles.
struct CardHandles {
    Popup card;
    Popup details;
};

// Attaches an empty pair on first use. closeUserCard looks the pair up itself, so closing never
// creates one.
CardHandles& handles(Group board) {
    auto* found = board.attached<CardHandles>();
    return found ? *found : board.attach<CardHandles>();
}

// Anchored at its left, so x is where the text starts, however long it is.
Text label(Group parent, std::string_view text, double x, double y, double size = 12, Color color = white) {
    return newText(parent, text, {.size = size, .color = color}).anchored(anchor::left).at(x, y);
}

class UserCard {
public:
    UserCard(Group board, Popup card, Record reply) : board_(board), card_(card), reply_(std::move(reply)) {}

    // Needs shownUid_ to be set already, since the block button depends on isOwnCard. Everything
    // is placed down from the card's top edge, which is at -70 for a height of 140.
    void build() {
        const Record user = reply_["user_info"]["userData"];
        const Record guild = reply_["user_info"]["guildData"];
        const double top = -card_.getHeight() / 2;
        const double left = -cardWidth / 2 + 16;
        const Group portrait = newGroup(card_).at(left + 26, top + 40);
        setImage(portrait, secretaryIcon(user["favorite_partner"]))
            .setMask({.path = "image/ui/home/head_player_mask2.png"});
        setImage(portrait, "image/ui/union/7.png");
        newText(card_, "Lv" + user["lv"].text("1"), {.size = 12, .color = white}).at(left + 26, top + 72);
        label(card_, user["name"].text(), left + 60, top + 22, 15).fitWidth(cardWidth - 90);
        const Timestamp now = wallClock();
        label(card_, "最終ログイン : " + sinceLogout(user["logout"].integer64(now), now), left + 60, top + 46);
        label(card_, "総戦闘力 : " + reply_["user_info"]["teamData"]["total_fp"].text("0"), left + 60, top + 64);
        label(card_, "所属ユニオン : " + (guild.isMap() ? guild["name"].text() : std::string("所属していません")),
              left + 60, top + 82)
            .fitWidth(cardWidth - 90);
        if (!isOwnCard())
            makeGeneralButton(card_, "image/ui/button/generic_s2.png", "ブロックする", {.size = 11})
                .at(cardWidth / 2 - 56, top + 112)
                .onPress([this] { askToBlock(); });
        // The same test gave the card its height. At 246 the top is -123, so the union section
        // starts at 17 and its details button is centred at 95, which is 28 above the foot at 123.
        if (guild.isMap()) addUnion(guild, top + 140);
    }

    /// The player whose card this is.
    std::string shownUid_;

private:
    /// The viewer's own card: the reply's `uid` is the shown player's.
    [[nodiscard]] bool isOwnCard() const { return reply_["uid"].text() == shownUid_; }

    // Blocking takes two questions in a row, with texts from the reply where it has them. The
    // second one's buttons count from 1, so 2 is "はい" and any other result leaves things as they
    // are.
    void askToBlock() {
        const std::string first =
            reply_["block_text"].text("このユーザーをブロックしますか？\nブロックしたユーザーの発言は表示されません");
        const std::string second = reply_["check_text"].text("本当によろしいですか？");
        confirm(card_, first, [this, second] {
            showAlert(card_, second, {"いいえ", "はい"}, [this](int chosen) {
                if (chosen == 2) block();
            });
        });
    }

    void block() {
        // The callback takes the board by value and not `this`, because the card may be closed
        // before the reply arrives, and boardList closes it in any case.
        const Group board = board_;
        send(card_, blockUser(Record(shownUid_)), [board](const Reply& reply) {
            if (!reply.ok()) return makeNoticeWindow(reply.errorText());
            boardList(board, reply["message_info"], reply["developer"], true);
        });
    }

    void addUnion(const Record& guild, double y) {
        const double left = -cardWidth / 2 + 16;
        setImage(card_, fmt::format("image/ui/union/unionIcon/uni_icon{}.png", guild["icon"].integer(1)))
            .withScale(0.25)
            .at(left + 26, y + 24);
        label(card_, "ユニオン名", left + 56, y + 6, 10, rgb(200, 200, 200));
        label(card_, guild["name"].text(), left + 116, y + 6, 12).fitWidth(cardWidth - 150);
        label(card_, "レベル:", left + 56, y + 22, 10, rgb(200, 200, 200));
        label(card_, guild["level"].text("1"), left + 100, y + 22);
        label(card_, "所属人数:", left + 140, y + 22, 10, rgb(200, 200, 200));
        const double members = guild["member_count"].number();
        const double most = guild["member_count_max"].number();
        // Red once the union is full: 30/30 is red, 29/30 white.
        label(card_, fmt::format("{}/{}", members, most), left + 190, y + 22, 12, most <= members ? red : white);
        label(card_, "申請可否:", left + 56, y + 38, 10, rgb(200, 200, 200));
        const bool approval = guild["join_check"].is(1);
        label(card_, approval ? "あり" : "なし", left + 106, y + 38, 12, approval ? lightBlue : red);
        label(card_, "コメント:", left + 56, y + 54, 10, rgb(200, 200, 200));
        const Group comment = newGroup(card_).at(left + 106, y + 54);
        newText(comment, guild["comment"].text(), {.size = 11, .color = white}).anchored(anchor::left);
        // A box 100 wide and one line high; the rest is in the details.
        comment.setClip({0, -8, 100, 8});
        // The label and the details button share this place. The label is made even when hidden,
        // so that apply can show it later; the button is made only when no application is pending.
        applied_ = label(card_, "申請済み", cardWidth / 2 - 66, y + 78, 12, appliedGreen);
        const bool pending = guild["is_apply"].integer() != 0;
        applied_.setVisible(pending);
        if (!pending) {
            detailButton_ = makeGeneralButton(card_, "image/ui/button/generic_s4.png", "詳細", {.size = 11})
                                .at(cardWidth / 2 - 46, y + 78)
                                .onPress([this, guild] { openDetails(guild); });
            flashing(detailButton_, 2000);
        }
    }

    void openDetails(const Record& guild) {
        // At most 450 high, and 30 less than the screen where that is smaller: a screen of 460
        // gives 430.
        Popup details = makePopupWindow({.position = Point{160, 250},
                                         .height = std::min(450.0, screen::size().height - 30),
                                         .closeMode = CloseMode::CornerButton});
        // Registered with the board, so that this window goes when the card is replaced or the
        // board rebuilt.
        handles(board_).details = details;
        const double top = -details.getHeight() / 2;
        const std::string icon = fmt::format("image/ui/union/unionIcon/uni_icon{}.png", guild["icon"].integer(1));
        setImage(details, icon).withScale(2).filled(rgb(0, 0, 0)).withAlpha(0.2).named("unionEmblemBehind");
        label(details, "ID : " + guild["gid"].text(), -120, top + 30, 13);
        makeGeneralButton(details, "image/ui/button/generic_s4.png", "コピー", {.size = 11})
            .at(60, top + 30)
            .onPress([gid = guild["gid"].text()] {
                clipboard::setText(gid);
                makeNotice("IDをコピーしました");
            });
        setImage(details, "image/ui/union/7.png").at(-90, top + 90);
        setImage(details, icon).withScale(0.25).at(-90, top + 90);
        newText(details, guild["name"].text(), {.size = 15, .color = white})
            .fitWidth(120)
            .anchored(anchor::left)
            .at(-50, top + 74);
        label(details, unionStyleName(guild["style"].integer()), -50, top + 96, 12, lightBlue);
        label(details, guild["join_check"].is(1) ? "申請許可制" : "申請可否無し", -50, top + 116, 12);
        newText(details, "ユニオンメッセージ", {.size = 12, .color = white}).at(0, top + 150);
        newText(details, guild["comment"].text(), {.size = 12, .color = white, .width = 250, .height = 80})
            .anchored(anchor::top)
            .at(0, top + 166);
        // A positive `gid` at the top of the reply ends the window here, without the button to
        // apply or join.
        if (reply_["gid"].number() > 0) return;
        const bool approval = guild["join_check"].is(1);
        action_ = makeGeneralButton(details, "image/ui/button/generic_m4.png", approval ? "申請" : "加入", {.size = 15})
                      .at(0, details.getHeight() / 2 - 40)
                      .onPress([this, guild, details] { apply(guild, details); });
    }

    void apply(const Record& guild, Popup details) {
        // Only an explicit false stops the application. A reply without `apply_level`, or with
        // another type in it, passes on to the question.
        if (reply_["apply_level"].isBool() && !reply_["apply_level"].isSet())
            return (void)makeNotice(reply_["apply_text"].text("司令官Lv10以上で申請、加入することができます"));
        const bool approval = guild["join_check"].is(1);
        const std::string question = guild["name"].text() + (approval ? "\nに加入申請を送りますがよろしいですか？"
                                                                      : "\nに加入しますがよろしいですか？");
        confirm(details, question, [this, guild, details] {
            send(details, unionApplication(guild["gid"]), [this, guild, details](const Reply& reply) {
                if (!reply.ok()) return makeNoticeWindow(reply.errorText());
                // A `check` of 0 reports that the player has joined at once. Any other value
                // counts as a pending application, so the card behind swaps its details button for
                // "申請済み".
                if (reply["check"].is(0)) {
                    makeNotice(guild["name"].text() + "に加入しました");
                } else {
                    makeNotice("申請しました");
                    applied_.setVisible(true);
                    detailButton_.remove();
                }
                // Closes the details after either success; after an error they stay open for
                // another try.
                details.remove();
            });
        });
    }

    Group board_;
    Popup card_;
    Record reply_;
    Text applied_;
    Button detailButton_;
    Button action_;
};

} // namespace

void openUserCard(Group board, const Record& uid, Node blocker) {
    // Kept as text for the callback, which compares it with the reply's `uid` and sends it on in a
    // block request.
    const std::string shown = uid.text();
    send(board, userCard(uid), [board, blocker, shown](const Reply& reply) {
        // Removed before the reply is checked, or an error would leave the sheet lying over the
        // board.
        blocker.remove();
        if (!reply.ok()) return makeNoticeWindow(reply.errorText());
        // The old card is closed only now, when its successor is ready, so a failed request leaves
        // it standing. Of two requests under way, the one answered last keeps its card.
        closeUserCard(board);
        const bool hasUnion = reply["user_info"]["guildData"].isMap();
        const Popup card = makePopupWindow({.position = Point{160, 240},
                                            .height = hasUnion ? cardWithUnion : 140,
                                            .closeMode = CloseMode::CornerButton});
        card.setName("userCard");
        handles(board).card = card;
        UserCard& shownCard = card.attach<UserCard>(board, card, reply.data());
        // Must come before build, which compares this uid with the viewer's.
        shownCard.shownUid_ = shown;
        shownCard.build();
    });
}

// Called for a new card and for each rebuild. The details handle is still empty if that window was
// never opened, and remove is called on it all the same.
void closeUserCard(Group board) {
    auto* found = board.attached<CardHandles>();
    if (!found) return;
    found->details.remove();
    found->card.remove();
}

} // namespace torva::old::home
