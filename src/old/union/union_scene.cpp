/*
 * Runs the union scene: it loads the union's state, chooses the first view and then polls for the
 * board. `play` steps through the phases; the load's replies move Loading to Loaded, and the next
 * `play` builds the view. `takeUnion` spreads a reply over the scene's fields, among them the
 * poll's wait and permission. From then on `pollStep` and `receivePoll` hand the `poll` gate back
 * and forth, so that polls follow one another and never overlap.
 */
#include "old/union/union_scene.hpp"

#include "base/calendar.hpp"
#include "core/game_state.hpp"
#include "core/loading_indicator.hpp"
#include "core/music_player.hpp"
#include "core/scene_manager.hpp"
#include "old/common/data/common_requests.hpp"
#include "old/common/frame/bottom_menu.hpp"
#include "old/common/frame/head_bar.hpp"
#include "old/union/missions/missions.hpp"
#include "old/union/requests.hpp"
#include "old/union/rules/mission_rules.hpp"
#include "platform/clock.hpp"
#include "platform/keyboard.hpp"
#include "protocol/old/home.hpp"
#include "toolkit/button.hpp"
#include "toolkit/image.hpp"
#include "toolkit/scroll_view.hpp"
#include "toolkit/text.hpp"
#include "toolkit/toast.hpp"

#include <fmt/format.h>

namespace torva::old::unions {

std::string emblemPath(int icon) {
    return fmt::format("image/ui/union/unionIcon/uni_icon{}.png", icon);
}

std::string styleName(int style) {
    static const char* const names[] = {"まったり", "普通", "1日1回", "1日頻繁"};
    // The bounds test guards the array: styles 1 to 4 read entries 0 to 3, and any other number
    // gives an empty name.
    return style >= 1 && style <= 4 ? names[style - 1] : "";
}

// A number of 0 or below falls back to character 16. The number is padded to three digits, so 7
// gives "R007_Icon.png".
std::string headPath(const Record& favoritePartner) {
    const int no = favoritePartner.integer() > 0 ? favoritePartner.integer() : 16;
    return fmt::format("image/document/icon/R{:03}_Icon.png", no);
}

void UnionScene::init(const Record& post) {
    bgm().loadPlay("sound/document/bgm/home.wav");
    gameGroup = newGroup(root()).at(screen::middle());
    bgGroup = newGroup(gameGroup);
    mainGroup = newGroup(gameGroup);
    windowGroup = newGroup(gameGroup);
    putMenus();
    // Kept until the load is done, when `initView` uses it to choose the view.
    caseName = post["case"].text();
    phase_ = Phase::Start;
}

void UnionScene::putMenus() const {
    makeHeadBar();
    makeBottomMenu("union");
}

void UnionScene::removeMenus() {
    removeHeadBar();
    removeBottomMenu();
}

void UnionScene::leaveTo(std::string_view scene, const Record& post) {
    gm().setView(scene, post);
}

void UnionScene::play() {
    switch (phase_) {
    // The phase moves on before the load is sent. Later calls then wait in Loading instead of
    // sending it again, and a reply cannot have its own phase change overwritten.
    case Phase::Start: phase_ = Phase::Loading; return initFucn();
    case Phase::Loading: return;
    case Phase::Loaded:
        loading::stopFunc();
        phase_ = Phase::Shown;
        return initView();
    case Phase::Shown: return pollStep();
    }
}

void UnionScene::touch(const TouchEvent&) {
    keyboard::release();
}

void UnionScene::final() {
    keyboard::release();
    windowBack.remove();
    removeMenus();
}

// Without `whole`, only the union's own state is renewed: the texts, the limits, the mission and
// ranking switches and the poll's settings keep what the last whole reply gave them.
void UnionScene::takeUnion(const Reply& reply, bool whole) {
    unionInfo = reply["guild_info"].orElse(Record::map());
    unionSysInfo = reply["guild_system_info"].orElse(Record::list());
    donateNotice = reply["guildDonateNotice"].orElse(Record::list());
    donate = Record::map({{"donate_item", reply["donate_item"]}, {"donate_reward", reply["donate_reward"]}});
    userPost = unionInfo["user_post"].integer();
    chapterData = reply["mission_data"];
    tableData = reply["table_data"].orElse(Record::map());
    createCost = reply["create_cost"].integer(300);
    // The current path is its own fallback, so a reply without one leaves the picture as it is.
    unionExpBgPath = reply["union_exp_bg_path"].text(unionExpBgPath);
    unionExpPath = reply["union_exp_path"].text(unionExpPath);
    if (!whole) return;
    createText = reply["create_text"].text();
    leaveText = reply["leave_text"].text();
    showUnionRanking = isExactlyTrue(reply["show_union_ranking"]);
    missionOpen = missionOpenOf(reply["mission_open"]);
    // An absent `batchCheck` leaves the mark as it was, whereas an absent flag read directly would
    // hide it.
    if (reply["batchCheck"].present()) messageBatchVisible = isTrue(reply["batchCheck"]);
    chatUpdateTime = reply["chat_update_time"].number(60000);
    // This only switches polling on; a reply without the flag does not take back a permission
    // given before.
    if (isTrue(reply["chat_update_flag"])) poll.allow();
    textData = TextLimits::of(reply.data());
}

void UnionScene::initFucn() {
    send(*this, Request{RequestCode::Load}, [this](const Reply& reply) {
        // After a failure the phase stays at Loading, so no view is built and no poll starts.
        if (!reply.ok()) {
            if (reply["__bastion"]["error_data"].present() || reply["error_data"].present())
                makeNoticeWindow(reply.errorText());
            return; // the head bar and the bottom menu lead away
        }
        takeUnion(reply, true);
        // The level table is asked for only when the masters held do not have it yet.
        if (_getMaster("guild_lvs").isCollection() && !_getMaster("guild_lvs").empty()) {
            phase_ = Phase::Loaded;
            return;
        }
        // This reply is not tested for success: whatever it brings, the scene goes on to its view,
        // and the table is stored only when it came.
        send(*this, mastersRequest({"guild_lvs"}), [this](const Reply& masters) {
            if (masters["db"]["guild_lvs"].isCollection())
                DB_MASTER_DATA().set("guild_lvs", masters["db"]["guild_lvs"]);
            // Without the table a union's capacity shows as unknown; the views stand without it.
            phase_ = Phase::Loaded;
        });
    });
}

// Empties the background and main groups before building, so it can run again without doubling the
// view; `windowGroup` is left alone.
void UnionScene::initView() {
    mainGroup.removeChildren();
    bgGroup.removeChildren();
    // Tested before the case, so a player without a union gets the join view even when the post
    // asks for the missions.
    if (gid() == 0) return joinView(*this);
    if (caseName == "mission") return missionStartWindow(*this);
    mainView(*this);
}

/// One wait or one request out at a time: a second switch-on while one is out starts nothing.
void UnionScene::pollStep() {
    // The union is tested first because `start` marks a poll as out, and only a reply settles it.
    // Calling `start` where nothing is then sent would block every later poll.
    if (gid() <= 0 || !poll.start()) return;
    after(*this, chatUpdateTime, [this] {
        // Whether the board is open is asked when the wait ends, not when it begins, so a board
        // opened or closed meanwhile is told correctly.
        send(*this, pollRequest(messageGroup.alive()).quietly(), [this](const Reply& reply) { receivePoll(reply); });
    });
}

void UnionScene::receivePoll(const Reply& reply) {
    // Settled on success and failure alike; otherwise `start` would refuse from then on, even
    // after a new `allow`.
    poll.settle();
    if (!reply.ok()) {
        poll.stop();
        if (reply["__bastion"]["error_data"].present() || reply["error_data"].present())
            makeNoticeWindow(reply.errorText());
        return;
    }
    // This closes the circle: the next `play` finds the gate open and begins another wait.
    poll.allow();
    // The board may have been closed while the request was out, so the group is tested along with
    // the callback that fills it.
    if (messageGroup.alive() && appendMessages) appendMessages(reply["guild_message_info"]);
    if (messageBatch.alive() && reply["batchCheck"].present()) messageBatch.setVisible(isTrue(reply["batchCheck"]));
}

// Rebuilds the list from nothing at each call. Rows are 30 apart and placed by their middle, the
// first at 15.
void UnionScene::recordList(Group host, const Record& records, double x, double y, double viewHeight) {
    host.removeChildren();
    const Group mask = newGroup(host);
    const Group content = newGroup(mask).at(x, y);
    double top = 0;
    for (const Record& record : records.values()) {
        const Group row = newGroup(content).at(0, top + 15);
        setImage(row, "image/ui/union/60.png").sized(280, 28);
        newText(row, record["text"].text(), {.size = 10, .color = white}).anchored(anchor::left).at(-130, 5);
        newText(row, formatTime(record["message_time"].integer64(), "%m/%d %H:%M"), {.size = 8, .color = grey(0.8)})
            .at(0, -7);
        top += 30;
    }
    sc::set({.group = content,
             .maskGroup = mask,
             .controlRect = {x, y, 2 * screen::size().width, viewHeight},
             .scroll = scrollbar::normal});
    // A list longer than the view starts at its end. Ten records make 300; with a view of 200 the
    // mask moves up by 300 - 190 = 110, which leaves 10 free beneath the last row.
    if (top > viewHeight) mask.moveBy(0, -(top - (viewHeight - 10)));
}

// Returns the window so that the caller can add its question to it. The "No" button only closes
// it, without telling the caller.
Popup UnionScene::checkWindow(Action onYes, const CheckWindowOptions& options) {
    PopupOptions popup{.height = options.height, .closeMode = CloseMode::CornerButton};
    if (options.position) popup.position = *options.position;
    const Popup window = makePopupWindow(popup);
    const double y = options.height / 2 - 30;
    // The handler holds its own copy of the window handle and owns the action, since both are used
    // after this function has returned.
    makeGeneralButton(window, "image/ui/button/generic_s2.png", "はい", {.size = 15, .xScale = 0.7, .yScale = 0.7})
        .at(60, y)
        .onPress([window, onYes = std::move(onYes)] {
            // The action runs while the window still stands; the window goes only afterwards.
            onYes();
            window.removeChildren();
            window.remove();
        });
    makeGeneralButton(window, "image/ui/button/generic_s4.png", "いいえ", {.size = 15, .xScale = 0.7, .yScale = 0.7})
        .at(-60, y)
        .onPress([window] { window.remove(); });
    return window;
}

void UnionScene::updateItem(const Reply& reply) {
    if (reply["new_items"].absent()) return;
    // `fileNewItems` returns nothing and writes through the record it is given, so it must get the
    // player's own items, not a separate copy.
    fileNewItems(USER_DATA().child("items"), reply["new_items"]);
}

// Asks the server before a view is opened, and `open` runs only after a good reply without a
// `union_flag` text. Such a text means refusal: the player is taken to the home scene and shown it
// there. A failed reply opens nothing.
void UnionScene::membershipCheck(Action open) {
    send(*this, Request{protocol::old::home::Code::UnionGate}, [this, open = std::move(open)](const Reply& reply) {
        if (!reply.ok()) return;
        if (const std::string flag = reply["union_flag"].text(); reply["union_flag"].isText()) {
            leaveTo("mode_home");
            return makeNoticeWindow(flag);
        }
        open();
    });
}

void UnionScene::applicationBadgeCheck(Node badge) {
    send(*this, badgeRequest(), [badge](const Reply& reply) {
        // The badge's view may be gone by the time the reply comes, so the node is tested before
        // it is touched.
        if (badge.alive()) badge.setVisible(isTrue(reply["applyCheck"]));
    });
}

} // namespace torva::old::unions
