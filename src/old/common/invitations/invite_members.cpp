/*
 * Lists the invited members in the invite window's sub-view and runs the mail and removal steps
 * that start from a row. Mail takes two requests with a dialog between them: the first checks the
 * mail and brings back its text, and the press in the dialog sends it; the list is then asked for
 * again. Removal asks the player once, sends one request, and on success has the whole invite
 * window built anew. The list and its frame live in groups shared with the invite window, while
 * both dialogs use the confirm group, which a refresh of the list leaves alone.
 */
#include "old/common/invitations/invite_members.hpp"

#include "core/game_state.hpp"
#include "core/layers.hpp"
#include "core/loading_indicator.hpp"
#include "core/sound_player.hpp"
#include "old/common/data/earlier_state.hpp"
#include "old/common/data/script_request.hpp"
#include "old/common/draw_text.hpp"
#include "old/common/frame/close_mark.hpp"
#include "old/common/rules/invitations.hpp"
#include "old/common/text_or.hpp"
#include "old/common/thumbnails.hpp"
#include "platform/clock.hpp"
#include "platform/display.hpp"
#include "toolkit/button.hpp"
#include "toolkit/countdown.hpp"
#include "toolkit/image.hpp"
#include "toolkit/press.hpp"
#include "toolkit/scroll_view.hpp"
#include "toolkit/text.hpp"
#include "toolkit/toast.hpp"
#include "toolkit/window.hpp"

#include <algorithm>

namespace torva::old {
namespace {

constexpr std::string_view script = "invite.php";
constexpr std::string_view networkError = "通信エラーが発生しました";
// The y down to which mail text fits without scrolling; confirmMail turns whatever passes it into
// the scroll range.
constexpr double mailBottom = 280;

/// The signature's name: the earlier account's `NAME` when one was given, else the name of its user record, which the
/// login loads and a rename changes.
std::string playerName() {
    const std::string& name = earlier().NAME;
    return name.empty() ? USER_DATA()["name"].text() : name;
}

/// The toast of a refusal: the reason's own text, or the network error.
void showRefusal(int text) {
    // The comma with `void()` drops whatever makeNotice returns, so each case can leave at once
    // and needs no break. A number without a case here ends as the network error.
    switch (text) {
    case 600050: return makeNotice(textOr(text, "今日はもうメールを送りました")), void();
    case 600055: return makeNotice(textOr(text, "最近ログインしているため外せません")), void();
    case 600056: return makeNotice(textOr(text, "レベルの条件を満たしているため外せません")), void();
    default: makeNotice(std::string(networkError));
    }
}

// Attached to `ubase`, whose children closeInviteSubView removes while the group itself stays, so
// the list can be cleared and drawn again from inside this object.
class MembersView {
public:
    explicit MembersView(InviteGroups& groups) : groups_(groups), width_(screen::size().width) {}

    void ask() {
        loading::noimgPlayFunc();
        // The request is tied to `base` because the reply empties `ubase`, `mask` and `list`, and
        // `base` is untouched by that.
        retryGetDBdata(groups_.base, script, ScriptBody("inviteMember"), [this](const Record& reply) {
            loading::stopFunc();
            show(reply);
        });
    }

private:
    void show(const Record& reply) {
        // The old sub-view goes before the reply is judged, so a failed load leaves just the main
        // page and a notice, with no empty frame.
        closeInviteSubView(groups_);
        if (!succeeded(reply)) return makeNotice(textOr(600052, "招待した人の一覧を読み込めませんでした")), void();
        addInviteSubFrame(groups_);
        // Set before the rows are filled, since addRow makes one mail button for each entry.
        mailKinds_ = reply["mail"].values();
        const std::vector<Record> members = reply["list"].values();
        // fillInviteRows calls back before it returns, so the local `members` may be captured by
        // reference here.
        fillInviteRows(groups_, members.size(), "招待した人はまだいません",
                       [this, &members](std::size_t i, double y) { addRow(members[i], y); });
    }

    void addRow(const Record& member, double y) {
        const Group list = groups_.list;
        const double centre = width_ / 2;
        setImage(list, "image/ui/daily/event_base.png").at(centre, y);
        setImage(list, "image/ui/ranking/name_bar.png").at(150, y - 12).withScale(0.8 * artScale, 0.45 * artScale);
        flexibleLengthText(list, member["name"].text(), 25, {.size = 12, .color = white})
            .anchored(anchor::left)
            .at(150 - 60, y - 12);
        makeAvatar(list, member["avatar"], 50, false, {.vip = member["vip"], .lv = member["lv"]}).at(60, y);
        drawText(list, textOr(10006, "Lv") + "：" + member["lv"].text(), {.size = 10, .color = rgb(50, 50, 50)})
            .anchored(anchor::left)
            .at(90, y + 8);
        // The time since the last login and the red cross come together: a row shows both when the
        // server marks the member removable with 1, and neither otherwise.
        if (member["remove"].number() == 1) {
            // The elapsed time is now minus `login`: with now at 4600 and login at 1000, 3600 is
            // formatted. The wall clock steps in when `TimeMaster` holds no value.
            const double now = earlier().TimeMaster.value_or(static_cast<double>(wallClock()));
            drawText(list,
                     textOr(10057, "最終ログイン") + "  " + makeCountDownB(now - member["login"].number()) +
                         textOr(10011, "前"),
                     {.size = 10, .color = rgb(50, 50, 50)})
                .anchored(anchor::left)
                .at(90, y + 21);
            // Captured by value, because `member` refers into a vector that is gone once show()
            // returns, long before a press.
            const Record removed = member;
            Push(setImage(list, "image/ui/button/system/batu_red.png")
                     .at(centre + 122, y - 20)
                     .withScale(0.3 * artScale),
                 [this, removed] { askRemoval(removed); });
        }
        // A member marked -1 gets no mail button. The return must stay after the removal cross,
        // which such a row may still have.
        if (member["mail"].number() == -1) return;
        // Buttons start 80 right of the centre, so kinds 0 and 1 stand at +80 and +120. The frame
        // is 300 wide and ends at +150.
        for (std::size_t k = 0; k < mailKinds_.size(); ++k) {
            const Record kind = mailKinds_[k]["type"];
            const Record who = member;
            // Two kinds stand 40 apart, so a button is kept narrower than that.
            makeGeneralButton(list, "image/ui/general/button_102x60.png", textOr(600053, "メール"),
                              {.size = 10, .xScale = 0.18, .yScale = 0.22})
                .at(centre + 80 + 40 * static_cast<double>(k), y + 15)
                .onPress([this, who, kind] { checkMail(who, kind); });
        }
    }

    void checkMail(const Record& member, const Record& kind) {
        loading::noimgPlayFunc();
        retryGetDBdata(groups_.base, script,
                       ScriptBody("inviteMailCheck").item("eid", member["mid"]).item("type", kind),
                       [this, member, kind](const Record& reply) {
                           // The indicator is stopped before the reply is judged, so a refusal
                           // does not leave it running.
                           loading::stopFunc();
                           if (!succeeded(reply)) return showRefusal(mailRefusalText(reply));
                           confirmMail(member, kind, reply);
                       });
    }

    void confirmMail(const Record& member, const Record& kind, const Record& mail) {
        const Group confirm = groups_.confirm;
        // Clears an earlier dialog first, so that two do not lie on top of each other.
        confirm.removeChildren();
        // Two layers: `frame` holds the parts that stand still, and `content` holds the mail text
        // that scrolls under the mask. The frame is made first so that the text lies over its
        // window.
        const Group frame = newGroup(confirm);
        const Group masked = newGroup(confirm);
        const Group content = newGroup(masked);
        const Size size = screen::size();
        touchOff(newRect(frame, size.width + 100, size.height + 100)
                     .at(size.width / 2, size.height / 2)
                     .filled(black)
                     .withAlpha(200.0 / 255));
        touchOff(makeGeneralWindow(frame, {.center = {width_ / 2, 200}, .width = 250, .height = 280}));
        // From here `y` runs down the text: title at 85, line at 100, body from 105. A body 200
        // high puts the second line at 310 and leaves `y` at 325.
        double y = 85;
        flexibleLengthText(content, mail["title"].text(), 43, {.size = 15, .color = white}).at(width_ / 2, y);
        y += 15;
        setImage(content, "image/ui/general/line.png").at(width_ / 2, y).withScale(0.5 * artScale, 0.6 * artScale);
        y += 5;
        const std::string body = mail["data"].text() + "\n\n" + textOr(600048, "{1}より", {Record(playerName())});
        // Light on the dark window, where the dark grey of a light one could not be read.
        const Text text = drawText(content, body, {.wrap = 220, .size = 12.5, .color = rgb(225, 228, 235)})
                              .anchored(anchor::topLeft)
                              .at(55, y);
        y += text.height() + 5;
        setImage(content, "image/ui/general/line.png").at(width_ / 2, y).withScale(0.5 * artScale, 0.6 * artScale);
        y += 15;
        // The area starts at 65 and is 270 high, so it ends at 335, just inside the window, which
        // spans 60 to 340. The question and the send button stand below that edge.
        const ScrollView view =
            sc::set({.group = content, .maskGroup = masked, .controlRect = {width_ / 2, 200 - 140 + 5, 250, 270}});
        // With `y` at 325 the range is 45. A body of up to 155 high ends at 280 or above and gives
        // 0, which the max keeps from going negative.
        view.setViewHeight(std::max(0.0, y - mailBottom));
        drawText(frame, textOr(600049, "このメールを送りますか？"), {.size = 11, .outline = Outline::Standard})
            .at(width_ / 2, 355);
        makeGeneralButton(frame, "image/ui/button/button_y_l.png", textOr(10046, "送信"),
                          {.size = 14, .xScale = 0.65 * artScale, .yScale = 0.65 * artScale})
            .at(width_ / 2, 380)
            .onPress([this, member, kind] { sendMail(member, kind); });
        // The removal is put off with a zero delay because the mark is itself a child of
        // `confirm`, the group being emptied.
        makeCloseMark(frame, [confirm] { after(confirm, 0, [confirm] { confirm.removeChildren(); }); }).at(285, 70);
    }

    void sendMail(const Record& member, const Record& kind) {
        loading::noimgPlayFunc();
        retryGetDBdata(groups_.base, script, ScriptBody("inviteMail").item("eid", member["mid"]).item("type", kind),
                       [this](const Record& reply) {
                           loading::stopFunc();
                           if (!inviteDone(reply)) {
                               showRefusal(mailRefusalText(reply));
                           } else {
                               makeNotice(textOr(600051, "メールを送りました"));
                               // Closed on success alone. After a refusal the dialog stays over
                               // the refreshed list until the player sends again or closes it.
                               groups_.confirm.removeChildren();
                           }
                           // The list is asked for again whatever came back, so the buttons show what stands.
                           ask();
                       });
    }

    void askRemoval(const Record& member) {
        const Group confirm = groups_.confirm;
        confirm.removeChildren();
        const Size size = screen::size();
        touchOff(newRect(confirm, size.width + 100, size.height + 100)
                     .at(size.width / 2, size.height / 2)
                     .filled(black)
                     .withAlpha(200.0 / 255));
        // Heights mix shares of the screen with fixed offsets. On a screen 480 high the window is
        // centred at 168 and ends at 243, with the question at 144, the line at 187 and the
        // buttons at 215.
        touchOff(makeGeneralWindow(confirm, {.center = {width_ / 2, size.height * 0.35}, .width = 235, .height = 150}));
        drawText(confirm, textOr(600054, "{1}を招待リストから外しますか？", {member["name"]}),
                 {.wrap = 215, .size = 14})
            .at(width_ / 2 + 5, size.height * 0.3);
        setImage(confirm, "image/ui/general/line.png")
            .at(width_ / 2, size.height / 2 - 53)
            .withScale(0.45 * artScale, 0.5 * artScale);
        const ButtonStyle style{.size = 13.5, .xScale = 0.65 * artScale, .yScale = 0.65 * artScale};
        const Button ok = makeGeneralButton(confirm, "image/ui/button/button_y_l.png", textOr(10001, "OK"), style)
                              .at(width_ / 2 - 45, size.height / 2 - 25);
        const Button cancel =
            makeGeneralButton(confirm, "image/ui/button/button_y_l.png", textOr(10002, "キャンセル"), style)
                .at(width_ / 2 + 45, size.height / 2 - 25);
        onTapped(cancel, [confirm] {
            sound().play("sound/click.wav");
            after(confirm, 0, [confirm] { confirm.removeChildren(); });
        });
        // Only the id is kept for the press, since the request needs nothing else of the member.
        const Record mid = member["mid"];
        onTapped(ok, [this, mid] {
            sound().play("sound/click.wav");
            remove(mid);
        });
    }

    void remove(const Record& mid) {
        loading::noimgPlayFunc();
        // The reply works through the shared groups rather than `this`, as it touches nothing else
        // of the view.
        InviteGroups& groups = groups_;
        retryGetDBdata(groups_.base, script, ScriptBody("inviteRemove").item("eid", mid),
                       [&groups](const Record& reply) {
                           loading::stopFunc();
                           // The dialog closes whatever the answer, unlike the mail dialog; a
                           // refusal is then told in a notice over the unchanged list.
                           groups.confirm.removeChildren();
                           if (!inviteDone(reply)) return showRefusal(removalRefusalText(reply));
                           makeNotice(textOr(600057, "招待リストから外しました"));
                           // makeInviteView clears the layer that holds this window, so it runs
                           // after the reply handler, and for the application, not for a group it
                           // is about to remove. The new window sends "check" again, which renews
                           // its numbers too.
                           after(Owner::application(), 0, [] { makeInviteView(); });
                       });
    }

    // Owned by the invite window's view, which must outlive this object.
    InviteGroups& groups_;
    double width_;
    // The kinds of mail from the latest list reply, in the order of the buttons.
    std::vector<Record> mailKinds_;
};

} // namespace

void openInviteMembers(InviteGroups& groups) {
    groups.ubase.attach<MembersView>(groups).ask();
}

} // namespace torva::old
