/*
 * Builds the world raid page from one server reply: the boss, a right column with name, period and
 * sortie button, and a left column of lists. `openWorldRaid` sends the request, and a usable reply
 * clears the hub's groups and attaches a `WorldRaidPage` to a new root. The page keeps that reply
 * and draws the first ranking, both reward lists and the player's own damage from it, while the
 * ranking tab and its period switches ask the server again. The lists share `column_`, so each
 * empties it and then redraws its rows and switches.
 */
#include "core/game_state.hpp"
#include "core/request.hpp"
#include "core/scene_manager.hpp"
#include "core/text_table.hpp"
#include "core/units.hpp"
#include "platform/tween.hpp"
#include "scenes/common/global_menu/global_menu.hpp"
#include "scenes/common/team/team_picker.hpp"
#include "scenes/common/windows/full_screen_window.hpp"
#include "scenes/quest/hub/detail_sheet.hpp"
#include "scenes/quest/hub/hub_guidance.hpp"
#include "scenes/quest/hub/page_frame.hpp"
#include "scenes/quest/hub/pages.hpp"
#include "scenes/quest/requests.hpp"
#include "scenes/quest/rules/raid_texts.hpp"
#include "scenes/quest/stagecraft.hpp"
#include "toolkit/image_pages.hpp"
#include "toolkit/label.hpp"
#include "toolkit/popup.hpp"
#include "toolkit/press.hpp"
#include "toolkit/tabs.hpp"
#include "toolkit/toast.hpp"

namespace torva::quest {
namespace {

// Item number for the coin icon when the reply carries no `raid_coin_no`.
constexpr int defaultRaidCoin = 10008;
constexpr double rowStep = 45;
constexpr Point listTop{0, -105};
constexpr Size listView{210, 250};

constexpr Color chosenSwitch = rgb(22, 128, 124);

/// A row of the left column, centred on its origin: a quiet plate closed by a line.
Group newRow(Group parent, double y) {
    const Group row = newGroup(parent).at(0, y);
    newRect(row, 204, rowStep - 3).filled(black.withAlpha(0.25));
    newRect(row, 204, 1).at(0, rowStep / 2 - 1).filled(grey(0.35));
    return row;
}

void addStanding(Group row, std::string_view name, const Record& damage, double size) {
    newLabel(row, name, size, {-35, -10}).fitWidth(100);
    // Each piece is placed from the right edge of the one before, after `fitWidth` has settled the
    // figure's size, so the order of these lines matters.
    const Text corner = newLabel(row, "└", 10, {-35, 8});
    const Text figure = newLabel(row, damage.text("0"), size, rightOf(corner, 3)).fitWidth(60);
    newLabel(row, "damage", 8, rightOf(figure, 4));
}

class WorldRaidPage {
public:
    WorldRaidPage(QuestVisit& visit, Group root, Record reply)
        : visit_(visit), root_(root), reply_(std::move(reply)), raid_(reply_["world_raid"]) {}

    void show() {
        if (raid_["map_bg"].isSet()) addBackground(visit_.bgGroup, raid_["map_bg"]);
        dimLeftHalf(visit_.bgGroup, 0.8);
        // The boss goes into `root_` first, so it lies behind the columns. `showInformation`
        // relies on this when it returns the boss with `toBack`.
        boss_ = addBoss(root_, raid_["boss_data"]["image_no"].text(), raid_["info_pos"]);
        newCornerBackButton(root_, visit_.backToSpecialOperations());
        addRightColumn();
        addLeftColumn();
        // The page's own reply holds the current ranking, so the first list needs no further
        // request. `addLeftColumn` has to run before this, as it creates `column_`.
        showRanking(reply_);
    }

private:
    [[nodiscard]] int sortiesLeft() const { return reply_["world_raid_user"]["battle_count"].integer(); }

    void addRightColumn() {
        const Group column = newGroup(root_).at(screen::centerX + 100, screen::centerY);
        newText(column, raid_["name"].text(), {.size = 15, .outline = outlineFull}).at(0, -130).fitWidth(280);
        newText(column, raidPeriodText(raid_), {.size = 10, .outline = outlineFull}).at(0, -110);

        const Group sortie = newGroup(column).at(0, 125).named("sortie");
        const Image face = setImage(sortie, "image/ui/Arena_go.png").scaledBy(0.85);
        // The press handler below is set either way, so a press with no sorties left still reaches
        // `pressSortie` and gets its notice.
        if (sortiesLeft() <= 0) face.changeEffect();
        // Built from the right: the unit ends at -64 and the count, such as "3/4", ends 2 before
        // the unit begins, so a wider count grows to the left.
        const Text unit = newText(sortie, "回", {.size = 8, .outline = outlineFull}).anchored(anchor::right).at(-64, 3);
        newText(sortie, std::to_string(sortiesLeft()) + "/4", {.size = 15, .outline = outlineFull})
            .anchored(anchor::right)
            .at(unit.boundsInParent().left - 2, 0);
        Push(sortie, [this] { pressSortie(); });
        Push(setImage(column, "image/ui/Arena_info.png").at(80, 125), [this] { showInformation(); });
    }

    void pressSortie() const {
        if (sortiesLeft() <= 0) {
            makeNotice(getTextData(text::noMoreSorties));
            return;
        }
        // Captures nothing from the page; the team number arrives from the picker when its button
        // is pressed.
        const auto fight = [](int teamNo) {
            gm().setViewWhenFree("mode_battle", Record::map({{"teamNo", teamNo}, {"battleType", "WORLD_RAID"}}));
        };
        teamSetUp(TeamType::WorldRaid, {.button = SortieButton{.pushFunc = fight}});
    }

    void showInformation() const {
        // Hidden while the blurred backdrop is made, then shown in front of the overlay, so that
        // the boss stands sharp above the blur.
        boss_.setVisible(false);
        const Group overlay = newGroup(root_);
        newBlurredBackdrop(overlay).at(screen::center);
        newParagraph(overlay, raid_["info"].text(), 10, {40, 50}, 230);
        boss_.shown(true).toFront();
        tween::from(overlay, {.time = 200, .alpha = 0});
        // The boss goes to the back once the fade has removed the overlay; any sooner, it would
        // drop behind the fading blur. Both handles are captured by value.
        newCornerBackButton(
            overlay, [overlay, boss = boss_] { tween::fadeOutAndRemove(overlay, 200, [boss] { boss.toBack(); }); });
    }

    void addLeftColumn() {
        // The board that the lists stand on, as the arena's do.
        setImage(root_, "image/ui/raid_board.png").at(screen::centerX - 150, screen::centerY + 12);
        column_ = newGroup(root_).at(screen::centerX - 150, screen::centerY);
        TabGroup()
            .add(setImage(root_, "image/ui/btn_tab13.png").at(60, 20), [this] { loadRanking(RaidPeriod::Current); })
            .add(setImage(root_, "image/ui/btn_tab15.png").at(130, 20), [this] { showRankRewards(); })
            .highlight(0);
        Push(setImage(root_, "image/ui/batch3.png").at(15, 20),
             [] { makeImageRect("image/document/tuto/tutorial_banner7.png"); });
    }

    /// One of the two small buttons over a list, counted from 0.
    void addSwitch(int index, std::string_view label, bool current, Action action) const {
        const RectButtonStyle style{
            .width = 100, .height = 18, .fill = current ? chosenSwitch : grey(0.18), .size = 10};
        const Button button = makeRectButton(column_, label, style).at(-51 + 102 * index, -117);
        // The switch of the list on show takes no press, so it cannot load the same list again.
        setTouchFlag(button.onPress(std::move(action)), !current);
    }

    void loadRanking(RaidPeriod period) {
        // The old list stays up until a successful reply, as `showRanking` is what empties the
        // column.
        requestRaidRanking(root_, period,
                           onSuccess([this, period](const Reply& reply) { showRanking(reply.data(), period); }));
    }

    void showRanking(const Record& ranking, RaidPeriod period = RaidPeriod::Current) {
        column_.removeChildren();
        // One field serves the player's row and the others, so all figures belong to the same
        // period. The player's damage comes from the page's reply, the rank from `ranking`.
        const char* damageField = period == RaidPeriod::Current ? "total_damage" : "old_damage";
        const int ownRank = ranking["my_ranking"].integer();
        // A rank below 1 means no row for the player, and the list then begins at -105 with a
        // height of 250 instead of at -60 with 200. The player's plate is 42 high around -84, so
        // it spans -105 to -63 and stays clear of the list.
        if (ownRank >= 1) addOwnRow(ownRank, reply_["world_raid_user"][damageField]);

        const Group rows = newListContent(column_, ownRank >= 1 ? Point{0, -60} : listTop);
        for (const Record& entry : ranking["ranking"].valuesByKey()) {
            // The child count serves as the row index, giving 18, 63, 108 and so on, so `rows` may
            // hold nothing but rows.
            const Group row = newRow(rows, 18 + rowStep * rows.childCount());
            newLabel(row, entry["rank"].text() + "位", 12, {-95, 0}).fitWidth(55);
            addStanding(row, entry["user_data"]["name"].text(), entry[damageField], 10);
        }
        makeScrollable(rows, ownRank >= 1 ? Size{listView.width, 200} : listView);
        addSwitch(0, "今回", period == RaidPeriod::Current, [this] { loadRanking(RaidPeriod::Current); });
        addSwitch(1, "前回", period == RaidPeriod::Previous, [this] { loadRanking(RaidPeriod::Previous); });
    }

    void addOwnRow(int rank, const Record& damage) const {
        const Group row = newRow(column_, -84);
        const Text figure = newLabel(row, ownRankText(rank, damage.number()), 15, {-95, 0}).fitWidth(42);
        newLabel(row, "位", 10, rightOf(figure, 2) + Point{0, 2});
        addStanding(row, USER_DATA()["name"].text(), damage, 15);
    }

    void showRankRewards() {
        column_.removeChildren();
        const Group rows = newListContent(column_, listTop);
        for (const Record& reward : reply_["ranking_reward"].valuesByKey()) {
            const Group row = newRow(rows, 18 + rowStep * rows.childCount());
            newLabel(row, rankRangeText(reward), 12, {-95, 0}).fitWidth(115);
            const Text coins = newText(row, reward["world_raid_coin"].text(), {.size = 15, .color = white});
            coins.anchored(anchor::right).at(95, 0);
            // Placed from the left edge of the coin figure, so it must follow that figure's
            // anchoring. The icon is 20 wide and centred 13 away, which leaves a gap of 3.
            setImage(row, itemIconPath(reply_["raid_coin_no"].orElse(defaultRaidCoin)))
                .sized(20, 20)
                .at(coins.boundsInParent().left - 13, 0);
        }
        makeScrollable(rows, listView);
        addRewardSwitches(true);
    }

    void showSortieRewards() {
        column_.removeChildren();
        // Five icons to a row are wider than the other lists.
        addScrollingPrizes(column_, distinctItems(raid_["drop"], Counts::Shown), listTop,
                           {5 * prizeStep, listView.height});
        addRewardSwitches(false);
    }

    void addRewardSwitches(bool byRank) {
        addSwitch(0, "順位報酬", byRank, [this] { showRankRewards(); });
        addSwitch(1, "出撃報酬", !byRank, [this] { showSortieRewards(); });
    }

    QuestVisit& visit_;
    Group root_;
    Record reply_;
    Record raid_;
    Image boss_;
    Group column_;
};

void showWorldRaidPage(QuestVisit& visit, const Reply& reply) {
    makeGlobalMenu(MenuMode::Del);
    visit.mainGroup.removeChildren();
    visit.bgGroup.removeChildren();
    const Group root = newGroup(visit.mainGroup);
    root.attach<WorldRaidPage>(visit, root, reply.data()).show();
}

} // namespace

void openWorldRaid(QuestVisit& visit) {
    // `onPage` deals with refused replies before this body runs. A reply that succeeded but brings
    // no raid takes the same way out here: the menu first, then the notice.
    const OnReply build = visit.onPage([&visit](const Reply& reply) {
        // Without its raid the page would be a placeholder boss with no period.
        if (reply["world_raid"].isCollection()) return showWorldRaidPage(visit, reply);
        visit.fallBack();
        makeNotice(reply.errorText());
    });
    requestWorldRaid(visit.owner, [&visit, build](const Reply& reply) {
        build(reply);
        guideFirstPageVisit(visit.owner, "worldraid", "wordraid-1-");
    });
}

} // namespace torva::quest
