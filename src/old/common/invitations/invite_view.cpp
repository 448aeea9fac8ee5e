/*
 * Builds the invite window on the front message layer and provides the sub-view helpers that the
 * rewards and the members list share. Opening it clears the layer, draws the frame, and fills the
 * main page once the "check" reply is in. The sub-view is handled in a fixed order: close the old
 * one, add the frame, fill the rows, set the scroll range. Its state is the set of groups in
 * InviteGroups, passed by reference, so the helpers can replace the list group for every user at
 * once. Claiming a reward files the goods first and then asks for the reward list again.
 */
#include "old/common/invitations/invite_view.hpp"

#include "core/layers.hpp"
#include "core/loading_indicator.hpp"
#include "core/sound_player.hpp"
#include "old/common/data/granted_goods.hpp"
#include "old/common/data/script_request.hpp"
#include "old/common/draw_text.hpp"
#include "old/common/frame/close_mark.hpp"
#include "old/common/frame/top_values.hpp"
#include "old/common/global_views/help_view.hpp"
#include "old/common/invitations/invite_members.hpp"
#include "old/common/rules/invitations.hpp"
#include "old/common/text_or.hpp"
#include "old/common/thumbnails.hpp"
#include "platform/clipboard.hpp"
#include "platform/clock.hpp"
#include "platform/display.hpp"
#include "toolkit/image.hpp"
#include "toolkit/motion.hpp"
#include "toolkit/press.hpp"
#include "toolkit/scroll_view.hpp"
#include "toolkit/text.hpp"
#include "toolkit/toast.hpp"
#include "toolkit/window.hpp"

namespace torva::old {
namespace {

constexpr std::string_view script = "invite.php";
// The y of the first row's centre; the empty-list text stands there too.
constexpr double rowTop = 120;
// The distance between row centres. inviteListRange is given just the number of rows, so a new
// spacing here does not reach the scroll range by itself.
constexpr double rowHeight = 70;

// Attached to the window's root group, and its handlers capture `this`; a reply that may arrive
// after the root has gone must check the root before using it.
class InviteView {
public:
    explicit InviteView(Group root) : root_(root), width_(screen::size().width) {}

    void open() {
        // The order of creation is the stacking order: main page, sub-view frame, masked rows,
        // then the dialogs on top. `list` sits inside `mask` so that its rows are cut to the
        // scroll area.
        groups_.base = newGroup(root_);
        groups_.ubase = newGroup(root_);
        groups_.mask = newGroup(root_);
        groups_.list = newGroup(groups_.mask);
        groups_.confirm = newGroup(root_);
        addFrame();
        // Made after the frame so that the page lies over it, and kept apart from it so that
        // buildMain can empty the page without losing the window and its close mark.
        main_ = newGroup(groups_.base);
        loading::playFunc();
        retryGetDBdata(root_, script, ScriptBody("check"), [this](const Record& reply) {
            loading::stopFunc();
            // On failure the frame stays with an empty page, and the close mark still works. The
            // server's own message is preferred to the network error.
            if (!succeeded(reply)) return makeNotice(reply["messe"].text("通信エラーが発生しました")), void();
            buildMain(reply);
        });
    }

private:
    void addFrame() {
        const Size size = screen::size();
        touchOff(newRect(groups_.base, size.width + 100, size.height + 100)
                     .at(size.width / 2, size.height / 2)
                     .filled(black)
                     .withAlpha(200.0 / 255));
        touchOff(makeGeneralWindow(groups_.base,
                                   {.center = {size.width / 2, size.height / 2 + 10}, .width = 300, .height = 415}));
        makeCloseMark(groups_.base, [] { layers().front_message.removeChildren(); }).at(300, 40);
        setImage(groups_.base, "image/ui/general/title_bar.png").at(width_ / 2, 40);
        drawText(groups_.base, textOr(600043, "友達招待"),
                 {.size = 16, .color = rgb(255, 255, 0), .outline = Outline::Standard})
            .at(width_ / 2, 40);
    }

    void buildMain(const Record& reply) {
        main_.removeChildren();
        const double centre = width_ / 2;
        setImage(main_, "image/ui/invite/1.png").at(centre, 120).sized(280, 110);
        const Image band = setImage(main_, "image/ui/invite/2.png").at(centre, 215).sized(270, 75);
        setImage(main_, "image/ui/invite/diamond.png").at(centre - 101, 215).sized(56, 56);
        if (reply["text"].present()) {
            const Text text = drawText(main_, reply["text"], {.wrap = 190, .size = 11.5, .color = rgb(18, 100, 16)});
            // Placed after drawing because the offset needs the measured width. At the full 190
            // the text runs from 66.5 left of the centre, just clear of the diamond, which ends at
            // 73, to 123.5 right of it, inside the band's 135.
            text.anchored(anchor::left).at(centre - 0.35 * text.width(), 215);
        }
        const Image rewards = setImage(main_, "image/ui/invite/button1.png").at(centre - 65, 275).sized(110, 35);
        drawText(main_, textOr(600058, "招待報酬"), {.size = 14}).at(centre - 65, 275);
        // The button flashes when the server sets the flag to 1; it can be pressed either way.
        if (reply["rewardFlag"].number() == 1) flashing(rewards);
        Push(rewards, [this] { askRewards(); });
        const Image members = setImage(main_, "image/ui/invite/button2.png").at(centre + 65, 275).sized(110, 35);
        drawText(main_, textOr(600059, "招待した人"), {.size = 14}).at(centre + 65, 275);
        Push(members, [this] { openInviteMembers(groups_); });

        setImage(main_, "image/ui/invite/4.png").at(centre, 372).sized(280, 145);
        drawText(main_, textOr(10023, "あと"), {.size = 12.5, .outline = Outline::Standard}).at(centre - 58, 317);
        drawText(main_, textOr(600060, "人招待できます"), {.size = 12.5, .outline = Outline::Standard})
            .at(centre + 40, 317);
        // What is left is the maximum less the count so far: 10 and 3 show 7. If either is absent
        // the number is left out rather than counted as zero.
        if (reply["okcntMax"].present() && reply["okcnt"].present())
            drawText(main_, Record(reply["okcntMax"].number() - reply["okcnt"].number()),
                     {.size = 15, .color = rgb(255, 255, 0), .outline = Outline::Standard})
                .at(centre - 25, 315);
        Push(setImage(main_, "image/ui/general/help_button.png").at(35, 315).withScale(0.45 * artScale),
             [] { makeHelpView("invite"); });
        addCodeBox(reply["inviteId"].text());
        addAutoBox(reply);
        if (reply["text3"].present())
            drawText(main_, reply["text3"], {.wrap = 255, .size = 10.5, .color = rgb(20, 20, 20)}).at(centre, 417);
        (void)band;
    }

    void addCodeBox(const std::string& code) {
        // The box takes the tap, and the code is drawn over it.
        const Shape box = newRect(main_, 190, 32).at(width_ / 2, 350).filled(rgb(50, 50, 50));
        drawText(main_, code, {.size = 16, .outline = Outline::Standard}).at(width_ / 2, 350);
        // The code is captured by value, since the parameter refers to a temporary string in
        // buildMain.
        onTapped(box, [code] {
            sound().play("sound/click.wav");
            clipboard::setText(code);
            makeNotice(textOr(600061, "招待コードをコピーしました"));
        });
    }

    void addAutoBox(const Record& reply) {
        const double x = width_ / 2 - 60;
        // The box must exist before applyAuto runs, which takes the tick's position from it.
        autoBox_ = setImage(main_, "image/ui/invite/checkbox.png").at(x, 385).sized(25, 25);
        drawText(main_, textOr(600062, "自動で承認する"), {.size = 14, .outline = Outline::Standard})
            .at(width_ / 2 + 15, 385);
        applyAuto(reply);
        Push(autoBox_, [this] {
            // The request carries no wanted state. The tick is left as it is until the answer
            // comes, and a failed request changes nothing on screen.
            retryGetDBdata(root_, script, ScriptBody("auto"), [this](const Record& answer) {
                if (!succeeded(answer)) return makeNotice(answer["messe"].text("通信エラーが発生しました")), void();
                applyAuto(answer);
            });
        });
    }

    void applyAuto(const Record& reply) {
        // Whether the tick image is alive is the only record of the current state, so there is no
        // separate flag to keep in step. It is passed along with the reply, and the image is made
        // or removed only when the outcome differs from it.
        const bool ticked = autoTicked(tick_.alive(), reply);
        if (ticked && !tick_.alive())
            tick_ = setImage(main_, "image/ui/invite/check.png").at(autoBox_.x(), autoBox_.y()).sized(28, 28);
        else if (!ticked && tick_.alive())
            tick_.remove();
    }

    void askRewards() {
        loading::noimgPlayFunc();
        retryGetDBdata(root_, script, ScriptBody("inviteReward"), [this](const Record& reply) {
            loading::stopFunc();
            // A failure returns before showRewards, so a list that is already open stays as it
            // was.
            if (!succeeded(reply)) return makeNotice(reply["messe"].text("通信エラーが発生しました")), void();
            showRewards(reply["list"]);
        });
    }

    void showRewards(const Record& list) {
        // Also run when the list is refreshed after a claim; without it a second frame and second
        // rows would pile up on the first.
        closeInviteSubView(groups_);
        addInviteSubFrame(groups_);
        const std::vector<Record> rows = inviteRewardRows(list);
        // The rows are drawn within this call, so the local vector can be captured by reference.
        fillInviteRows(groups_, rows.size(), "報酬はありません",
                       [this, &rows](std::size_t i, double y) { addRewardRow(rows[i], y); });
    }

    void addRewardRow(const Record& row, double y) {
        const Group list = groups_.list;
        const double centre = width_ / 2;
        const Image base = setImage(list, "image/ui/daily/event_base.png").at(centre, y);
        const double nameX = centre + 3.125 - 70;
        const double nameY = y - 15;
        // The title's band lies under the title, so that the white name reads on it.
        setImage(list, "image/ui/daily/event_title_base.png").at(centre + 3.125, nameY);
        flexibleLengthText(list, row["name"].text(), 38, {.size = 13.5, .color = white})
            .anchored(anchor::left)
            .at(nameX, nameY);
        setImage(list, "image/document/quest/drop.png").at(60, y).sized(50, 50);
        // The flag has two values with a meaning here: -1 puts the clear mark on the row, and 1,
        // further down, makes it claimable. Any other value leaves a plain row.
        if (row["flag"].number() == -1) setImage(list, "image/ui/general/clearmark.png").at(60, y).rotated(-20);
        // Shows how many are still missing: a maximum of 5 with 3 so far gives 2.
        if (row["now"].present() && row["max"].present())
            flexibleLengthText(list, textOr(600046, "あと{1}人", {Record(row["max"].number() - row["now"].number())}),
                               53, {.size = 11, .color = black})
                .anchored(anchor::left)
                .at(nameX, nameY + 19);
        if (row["lv"].present() && row["num"].present())
            flexibleLengthText(list, textOr(600047, "到達{1}人", {row["num"]}), 53, {.size = 11, .color = black})
                .anchored(anchor::right)
                .at(centre + 130, nameY + 19);
        // The goods stand 37.5 under the name, which is 22.5 under the row's centre and so inside
        // its 70.
        addRewardGoods(row["reward"], nameX, nameY + 37.5);
        // Everything after this is for claimable rows; the others neither flash nor take a press.
        if (row["flag"].number() != 1) return;
        flashing(base);
        // A copy for the press, as `row` belongs to a vector that ends with showRewards.
        const Record claim = row;
        Push(base, [this, claim] { claimReward(claim); });
    }

    void addRewardGoods(const Record& goods, double x, double y) {
        const Group list = groups_.list;
        drawText(list, textOr(10034, "報酬") + "：", {.size = 11, .color = black}).anchored(anchor::left).at(x, y);
        // `at` is the left edge of the next piece. An icon 14 wide is centred at `at` + 7, its
        // quantity starts at `at` + 16, and the next icon follows 5 after that text. A skipped
        // kind does not move `at`, so it leaves no gap.
        double at = x + 27.5;
        for (const Record& one : goods.values()) {
            const std::string type = one["type"].text();
            Node icon;
            if (type == "exp")
                icon = setImage(list, "image/ui/general/team_exp.png").sized(20, 10);
            else if (type == "stamina" || type == "gem" || type == "money")
                icon = setImage(list, "image/ui/general/icon_" + std::string(type == "money" ? "gold" : type) + ".png")
                           .sized(14, 14);
            else if (type == "item")
                icon = makeItemThum(list, one["no"]).group.withScale(0.28);
            else
                continue; // a kind this view does not know has no icon and is left out
            // The drawn width needs the scale, as an item thumbnail is shrunk to 0.28.
            const double width = icon.width() * icon.xScale();
            icon.setPosition({at + width / 2, y});
            at += width + 2;
            const Text qty = drawText(list, "x" + one["qty"].text(), {.size = 10, .color = rgb(60, 60, 60)})
                                 .anchored(anchor::left)
                                 .at(at, y);
            at += qty.width() + 5;
        }
    }

    void claimReward(const Record& row) {
        // Without a claim type nothing is sent, and the player gets the same notice as for a
        // refusal.
        const std::optional<std::string> type = rewardClaimType(row);
        if (!type) return makeNotice(textOr(600044, "報酬を受け取れませんでした")), void();
        loading::noimgPlayFunc();
        // Sent for the whole run, so that what the server granted is filed after the window has gone.
        retryGetDBdata(Owner::application(), script,
                       ScriptBody("rewardGet").item("type", *type).item("key", row["key"]),
                       [this, root = root_](const Record& reply) {
                           loading::stopFunc();
                           if (inviteDone(reply)) {
                               // The goods are filed before the top values are set, so that the
                               // values take them in.
                               fileGrantedGoods(reply);
                               setTopValue();
                           }
                           // Nothing above this touches the view. Past it the window is known to
                           // stand, so askRewards may be called on it.
                           if (!root.alive()) return;
                           if (!inviteDone(reply))
                               return makeNotice(textOr(600044, "報酬を受け取れませんでした")), void();
                           makeNotice(textOr(600045, "報酬を受け取りました"));
                           askRewards();
                       });
    }

    Group root_;
    double width_;
    // Handed out by reference to the sub-view helpers, their close mark and the members view, so
    // it has to stay in place while the window is open.
    InviteGroups groups_;
    Group main_;
    Image autoBox_;
    Image tick_;
};

} // namespace

void closeInviteSubView(InviteGroups& groups) {
    // Removing the mask's children takes the list group with it, so a new one is made at the end;
    // without it later rows would go to a dead group. `base` and `confirm` are left alone. With
    // nothing open the call just swaps an empty list.
    groups.list.removeChildren();
    groups.mask.removeChildren();
    groups.ubase.removeChildren();
    groups.list = newGroup(groups.mask);
}

void addInviteSubFrame(InviteGroups& groups) {
    const Size size = screen::size();
    touchOff(newRect(groups.ubase, size.width + 100, size.height + 100)
                 .at(size.width / 2, size.height / 2)
                 .filled(black)
                 .withAlpha(200.0 / 255));
    touchOff(
        makeGeneralWindow(groups.ubase, {.center = {size.width / 2, size.height / 2}, .width = 300, .height = 350}));
    // The mark lies in `ubase`, which the closing empties, so the work is put off and tied to
    // `base`, which stays. `groups` is held by reference and must outlive the frame.
    makeCloseMark(groups.ubase, [&groups] {
        after(groups.base, 0, [&groups] { closeInviteSubView(groups); });
    }).at(300, 60);
}

void scrollInviteRows(InviteGroups& groups, std::size_t rows) {
    const Size size = screen::size();
    // The frame is 350 high, so 330 leaves 10 free above and below. On a screen 480 high the area
    // runs from 75 to 405.
    constexpr double areaHeight = 330;
    const ScrollView view = sc::set({.group = groups.list,
                                     .maskGroup = groups.mask,
                                     .controlRect = {size.width / 2, size.height / 2 - areaHeight / 2, 300, areaHeight},
                                     .scroll = {.inset = 17.5, .width = 3}});
    view.setViewHeight(inviteListRange(rows));
}

void fillInviteRows(InviteGroups& groups, std::size_t count, std::string_view none,
                    const std::function<void(std::size_t, double)>& addRow) {
    // The text is placed in the list like a row, and the scroll range is still set, for zero rows.
    if (count == 0) drawText(groups.list, std::string(none), {.size = 13}).at(screen::size().width / 2, rowTop);
    for (std::size_t i = 0; i < count; ++i)
        addRow(i, rowTop + rowHeight * static_cast<double>(i));
    scrollInviteRows(groups, count);
}

void makeInviteView() {
    const Group layer = layers().front_message;
    // Whatever the layer held is removed, an earlier invite window included, so calling this again
    // serves as a full reload.
    layer.removeChildren();
    const Group root = newGroup(layer);
    root.attach<InviteView>(root).open();
}

} // namespace torva::old
