/*
 * Shows rankings of a union's members and of unions against each other, each loaded when it is
 * asked for. The hub's button leads through a membership check to a window with one content group.
 * A tab or period button empties that group, and showRanking attaches a new list to it, which
 * sends its own request and draws the reply. Lists of unions add period controls, rewards and a
 * detail window, laid over the list in the same group. The lists and windows are attached to
 * groups because their handlers run long after the opening call.
 */
#include "old/union/rankings.hpp"

#include "core/game_state.hpp"
#include "core/sorting.hpp"
#include "old/common/icon.hpp"
#include "old/common/image_gauge.hpp"
#include "platform/clipboard.hpp"
#include "platform/clock.hpp"
#include "toolkit/back_button.hpp"
#include "toolkit/button.hpp"
#include "toolkit/image.hpp"
#include "toolkit/item_info.hpp"
#include "toolkit/press.hpp"
#include "toolkit/scroll_view.hpp"
#include "toolkit/text.hpp"
#include "toolkit/toast.hpp"

#include <fmt/format.h>

namespace torva::old::unions {
namespace {

// From one row's top to the next. A card image is 84 high and centred in its row, which leaves 6
// between neighbours.
constexpr double rowGap = 90;
constexpr double listTop = -120;
/// From the list's top to the screen's bottom edge: the list scrolls its last row into sight, where the screen's edge
/// cut it.
constexpr double listHeight = 360;

const Color tierColours[] = {rgb(240, 200, 60), rgb(110, 210, 110), rgb(90, 160, 240), rgb(200, 150, 230)};

/// A full-screen layer that swallows what lands on it, with a back button that removes it.
Group coveringLayer(Group parent) {
    const Group layer = newGroup(parent);
    const Size size = screen::size();
    setImage(layer, "image/ui/bg/BG_common.png").sized(size.width, size.height);
    newBlocker(layer);
    setBackButton(layer, [layer] { layer.remove(); }).at(-135, -212);
    return layer;
}

void addLabel(Group parent, std::string_view text, Point at, double size = 10, Color colour = white) {
    newText(parent, text, {.size = size, .color = colour, .outline = outlineFull}).anchored(anchor::left).at(at);
}

void addUnionEmblem(Group parent, const Record& icon, Point at, double side) {
    // Drawn first and 4 larger than the emblem, so that an edge of 2 shows on each side.
    newRect(parent, side + 4, side + 4).filled(rgb(200, 170, 90)).at(at);
    setImage(parent, emblemPath(icon.integer())).sized(side, side).at(at);
}

class UnionDetail {
public:
    UnionDetail(UnionScene& scene, Group host) : scene_(scene), host_(host) {}

    // The upper part of the window is drawn from the ranking row, which is copied into the
    // callback; only the member list comes from the reply. Nothing is built until that reply has
    // arrived, and a failed one leaves the ranking as it was.
    void load(const Record& row) {
        send(host_, unionDetailRequest(row["gid"]), [this, row](const Reply& reply) {
            if (!reply.ok()) {
                makeNotice(reply.errorText());
                return;
            }
            build(row, reply["guild_member_list"]);
        });
    }

private:
    void build(const Record& row, const Record& members) {
        const Group window = coveringLayer(host_);
        // The rows stand on a plate of their own, so that the scene's picture behind them does not blur their words.
        newRect(window, 300, 140).filled(rgb(16, 22, 36)).withAlpha(0.85).at(0, -125);
        addUnionEmblem(window, row["icon"], {-100, -160}, 64);
        const std::string id = row["gid"].text();
        addLabel(window, "ID : " + id, {-50, -180}, 11);
        makeGeneralButton(window, "image/ui/button/generic_s4.png", "コピー", {.size = 10}).at(110, -180).onPress([id] {
            clipboard::setText(id);
            makeNotice("IDをコピーしました");
        });
        const Record levels = _getMaster("guild_lvs");
        const int level = row["level"].integer();
        // A level without a capacity in the table makes the count read like 12/-.
        const Record capacity = capacityOf(levels, level);
        const std::pair<const char*, std::string> lines[] = {
            {"ユニオン名", row["name"].text()},
            {"管理者", row["master_name"].text()},
            {"ユニオン人数", row["member_count"].text() + "/" + (capacity.present() ? capacity.text() : "-")},
            {"プレイスタイル", styleName(row["style"].integer())},
            {"可否申請", row["join_check"].is(1) ? "あり" : "なし"},
            {"所持エナジー", row["asset"].text()},
            {"ユニオンLv", row["level"].text()},
        };
        // Seven lines, 15 apart, run from -160 to -70, within the plate's -195 to -55. Further
        // lines would meet its edge and then the gauge at -42.
        double y = -160;
        for (const auto& [label, value] : lines) {
            addLabel(window, label, {-50, y}, 9, grey(0.75));
            newText(window, value, {.size = 10, .color = white}).anchored(anchor::left).at(40, y).fitWidth(110);
            y += 15;
        }
        const LevelProgress progress = levelProgress(levels, level, row["exp"].integer64());
        const Group gauge = newGroup(window).at(0, -42);
        const ImgGauge bar = makeImgGauge(gauge, 250, 12);
        updateImgGauge(progress.share, 1, bar, Point{0, 0}); // along the middle of its trough
        newText(gauge, progress.text, {.size = 9, .color = white, .outline = outlineFull});
        addMembers(window, members);
    }

    // Turns the post into a sort key: 1 and 2 stay first and second, and any other value, 0
    // included, becomes 3. Sorting by the post itself would put 0 before the leaders.
    static int order(const Record& member) {
        const int post = member["user_post"].integer();
        return post == 1 ? 1 : post == 2 ? 2 : 3;
    }

    void addMembers(Group window, const Record& members) {
        std::vector<Record> rows = members.values();
        for (Record& member : rows)
            member.set("order", order(member));
        const Group mask = newGroup(window);
        const Group list = newGroup(mask).at(0, -20);
        double top = 0;
        // Taken once, so that all cards measure the last login against the same moment.
        const auto now = wallClock();
        for (const Record& member : tableSort(rows, "order", SortOrder::Ascending)) {
            // Cards are 112 high, in steps of 120 and placed by their centre, so the first three
            // stand at 60, 180 and 300.
            const Group card = newGroup(list).at(0, top + 60);
            setImage(card, "image/ui/union/60.png").sized(290, 112);
            addMemberHead(card, member["favorite_partner"], {-110, -20});
            if (member["order"].integer() < 3) {
                newRect(card, 56, 16).filled(rgb(160, 60, 60)).at(-110, 14);
                newText(card, member["order"].is(1) ? "管理者" : "副管理者", {.size = 9, .color = white}).at(-110, 14);
            }
            addLabel(card, member["name"].text(), {-80, -40}, 12);
            addLabel(card, "Lv " + member["level"].text(), {60, -40}, 10);
            addLabel(
                card,
                fmt::format("獲得貢献 : {}/{}", member["donate_weekly"].text("0"), member["donate_total"].text("0")),
                {-80, -20}, 9);
            addLabel(card, "最終ログイン : " + sinceLogout(now - member["userData"]["logout"].integer64()), {-80, -4},
                     9);
            addLabel(card, fmt::format("本日の建設 : {}進行", member["donate_today"].text("0")), {-80, 12}, 9);
            addLabel(card, "総戦闘力 : " + member["fp"].text("0"), {-80, 28}, 9);
            top += 120;
        }
        sc::set({.group = list, .maskGroup = mask, .controlRect = {0, -20, 300, 255}, .scroll = scrollbar::normal});
    }

    UnionScene& scene_;
    Group host_;
};

// One ranking, loaded and drawn into its host. The offset moves the list down to leave room for
// controls above it, and the stage, when there is one, goes into the request.
class RankingList {
public:
    RankingList(UnionScene& scene, Group host, RankingType type, double offset, std::optional<MissionStage> stage)
        : scene_(scene), host_(host), type_(type), offset_(offset), stage_(std::move(stage)) {}

    void load() {
        send(host_, rankingRequest(scene_.unionInfo["gid"], type_, stage_), [this](const Reply& reply) {
            if (!reply.ok()) {
                makeNotice(reply.errorText());
                return;
            }
            draw(reply);
        });
    }

private:
    [[nodiscard]] bool unions() const { return type_ == RankingType::Unions || type_ == RankingType::EarlierUnions; }

    void draw(const Reply& reply) {
        if (reply["notice_text"].isText())
            newText(host_, reply["notice_text"].text(), {.size = 9, .color = white, .outline = outlineFull})
                .at(0, listTop + offset_ - 12)
                .fitWidth(290);
        const Record rows = rankingRows(reply.data());
        // An empty result gets this picture but does not end the method, so a list of unions still
        // gets its period buttons and the player can change to the other period.
        if (rows.empty()) setImage(host_, "image/ui/base/no_data.png").sized(200, 60).at(0, 0);
        const Group mask = newGroup(host_);
        const Group list = newGroup(mask).at(0, listTop + offset_);
        int index = 0;
        for (const Record& row : rows.values()) {
            const double top = unions() ? unionRowTop(index, row["rank"]) : rowGap * index;
            const Group card = newGroup(list).at(0, top + rowGap / 2);
            if (unions()) {
                // The line stands 53 above the card's centre, which is 8 above the row's own top
                // and 11 above the card image. Each union ranked past 10 gets one.
                if (row["rank"].integer() > 10) newRect(card, 290, 2).filled(rgb(200, 170, 90)).at(0, -rowGap / 2 - 8);
                drawUnion(card, row);
            } else {
                drawMember(card, row, index + 1);
            }
            ++index;
        }
        // The offset that lowers the top is taken off the height, so the lower edge stays put:
        // -120 + 360 = 240 without an offset, -70 + 310 = 240 with one of 50.
        sc::set({.group = list,
                 .maskGroup = mask,
                 .controlRect = {0, listTop + offset_, 310, listHeight - offset_},
                 .scroll = scrollbar::normal});
        if (unions()) addPeriodControls(reply);
    }

    // The position is the row's place in the list, counted from 1, where drawUnion shows the rank
    // the row brings. It also goes to damageBonusText, and an empty bonus leaves its line out.
    void drawMember(Group card, const Record& row, int position) {
        setImage(card, "image/ui/union/60.png").sized(290, 84);
        newText(card, std::to_string(position), {.size = 26, .color = rgb(240, 220, 150), .outline = outlineFull})
            .at(-125, 0);
        addMemberHead(card, row["favorite_partner"], {-80, 0});
        addLabel(card, row["userData"]["name"].text(), {-50, -26}, 15);
        addLabel(card, "Lv " + row["level"].text(), {80, -26}, 10);
        addLabel(card, "総戦闘力 : " + row["fp"].text("0"), {-50, -6}, 10);
        if (type_ == RankingType::Damage) {
            addLabel(card, "ダメージ : " + damageText(row["total_damage"]), {-50, 12}, 10);
            const std::string bonus = damageBonusText(scene_.tableData, position, row["total_damage"]);
            if (!bonus.empty()) addLabel(card, bonus, {-50, 28}, 9, rgb(250, 210, 80));
        } else {
            addLabel(card, "貢献度 : " + row["donate_weekly"].text("0"), {-50, 12}, 10);
        }
    }

    void drawUnion(Group card, const Record& row) {
        setImage(card, "image/ui/union/60.png").sized(290, 84);
        newText(card, row["rank"].text(), {.size = 26, .color = rgb(240, 220, 150), .outline = outlineFull})
            .at(-125, 0);
        addUnionEmblem(card, row["icon"], {-80, 0}, 50);
        addLabel(card, row["name"].text(), {-50, -26}, 13);
        addLabel(card, "Lv " + row["level"].text(), {50, -26}, 10);
        // The two periods stand in different fields of the row, so the type must match the ranking
        // that was requested.
        const Record gained = type_ == RankingType::Unions ? row["donate_weekly"] : row["old_donate_weekly"];
        addLabel(card, "獲得貢献 : " + gained.text("0"), {-50, -4}, 10);
        addLabel(card, "総戦闘力 : " + row["total_fp"].text("0"), {-50, 14}, 10);
        // The row is copied, as the loop's own ends with draw(). The detail goes into host_, not
        // into the card, so it does not scroll with the list.
        makeGeneralButton(card, "image/ui/button/generic_s4.png", "詳細", {.size = 10}).at(98, 14).onPress([this, row] {
            host_.attach<UnionDetail>(scene_, host_).load(row);
        });
    }

    // With the window's offset of 50 the period line stands at -122, the buttons at -98, the
    // dividing line at -74, and the list starts at -70. An offset of 0 would lift the period line
    // to -172, onto the tabs at -180.
    void addPeriodControls(const Reply& reply) {
        const double y = listTop + offset_ - 24;
        addLabel(host_, periodLine(reply.data()), {-150, y - 28}, 9);
        newRect(host_, 300, 2).filled(rgb(200, 170, 90)).at(0, listTop + offset_ - 4);
        // Changing the period empties the host before the other list is loaded into it, so the two
        // are not drawn over each other. The offset is passed on to keep the controls in place.
        if (type_ == RankingType::Unions) {
            makeGeneralButton(host_, "image/ui/button/generic_s4.png", "前回のランキング", {.size = 9})
                .at(-40, y - 4)
                .onPress([scene = &scene_, host = host_, offset = offset_] {
                    host.removeChildren();
                    showRanking(*scene, host, RankingType::EarlierUnions, offset);
                });
            // Read out now and copied into the handler, because the reply is only at hand while
            // the list is being drawn.
            const Record rewards = reply["ranking_reward"];
            const std::string text = reply["reward_text"].text();
            const std::string least = leastRank(reply.data());
            makeGeneralButton(host_, "image/ui/button/generic_s4.png", "ランキング報酬", {.size = 9})
                .at(90, y - 4)
                .onPress([this, rewards, text, least] { openRewards(rewards, text, least); });
        } else {
            makeGeneralButton(host_, "image/ui/button/generic_s4.png", "今回のランキング", {.size = 9})
                .at(90, y - 4)
                .onPress([scene = &scene_, host = host_, offset = offset_] {
                    host.removeChildren();
                    showRanking(*scene, host, RankingType::Unions, offset);
                });
        }
    }

    void openRewards(const Record& rewards, const std::string& text, const std::string& least) {
        const Group window = coveringLayer(host_);
        if (!text.empty())
            newText(window, text, {.size = 9, .color = white, .outline = outlineFull}).at(0, -185).fitWidth(290);
        const Group mask = newGroup(window);
        const Group panels = newGroup(mask).at(0, -170);
        double top = 0;
        for (int tier = 1; tier <= 4; ++tier) {
            const Record items = rewards[tier];
            // A tier without rewards in the reply is skipped before top moves on, so the next
            // panel closes up without a gap.
            if (!items.isCollection()) continue;
            // A tier of more than ten rewards takes a row more for each further five.
            const int rows = std::max(2, (items.size() + 4) / 5);
            // Ten rewards or fewer take the least of two rows and a height of 115; eleven take (11
            // + 4) / 5 = 3 rows and 160.
            const double height = 115 + 45.0 * (rows - 2);
            const Group panel = newGroup(panels).at(0, top);
            setImage(panel, fmt::format("image/ui/union/ranking/ranking{}.png", tier))
                .sized(300, height)
                .at(0, height / 2);
            const Color colour = tierColours[std::min(tier, 4) - 1];
            newText(panel, std::to_string(tier), {.size = 20, .color = colour, .outline = outlineFull}).at(-130, 20);
            if (tier == 4) addLabel(panel, "(" + least + "位以下)", {-118, 20}, 9, colour);
            int index = 0;
            for (const Record& item : items.values()) {
                // The index starts at 0 for rewardIconPlace, while a reward's own fields start at
                // 1: the first names the item for both the icon and its information window.
                const Point place = rewardIconPlace(index++);
                old::Icon icon = old::newIcon(panel, item[1], {place.x + 30, place.y + 32}, item[2].number());
                icon.withScale(0.85);
                Push(icon, [window, no = item[1]] { (void)itemInfo(window, no); });
            }
            top += height + 10;
        }
        sc::set({.group = panels, .maskGroup = mask, .controlRect = {0, -170, 310, 400}, .scroll = scrollbar::normal});
    }

    UnionScene& scene_;
    Group host_;
    RankingType type_;
    double offset_;
    std::optional<MissionStage> stage_;
};

class RankingWindow {
public:
    explicit RankingWindow(UnionScene& scene) : scene_(scene) {}

    void build() {
        const Group window = coveringLayer(scene_.windowGroup);
        const bool tabs = scene_.showUnionRanking;
        setImage(window, "image/ui/union/ranking_title.png").sized(200, 36).at(0, tabs ? -212 : -195);
        // Without the union ranking the members' list stands alone, and inner_ and between_ are
        // not set, so choose() must not be called on this path.
        if (!tabs) {
            content_ = newGroup(window);
            return showRanking(scene_, content_, RankingType::Members, 0);
        }
        inner_ = makeGeneralButton(window, "image/ui/button/generic_s2.png", "ユニオン内", {.size = 11});
        inner_.at(-60, -180).onPress([this] { choose(true); });
        between_ = makeGeneralButton(window, "image/ui/button/generic_s2.png", "ユニオン間", {.size = 11});
        between_.at(60, -180).onPress([this] { choose(false); });
        content_ = newGroup(window); // over the tabs, so that its windows cover them
        // Comes last, since choose() needs both buttons and the content group.
        choose(true);
    }

private:
    // The chosen tab gets its normal look and takes no touch, so it cannot load its own list
    // again; the other tab gets the opposite. Both are set at each call, so the first call needs
    // no special case.
    void choose(bool inner) {
        (inner ? inner_ : between_).resetEffect();
        (inner ? between_ : inner_).changeEffect();
        setTouchFlag(inner ? inner_ : between_, false);
        setTouchFlag(inner ? between_ : inner_, true);
        content_.removeChildren();
        if (inner) return showRanking(scene_, content_, RankingType::Members, 0);
        // Only the unions' list has period controls above it, hence the offset.
        showRanking(scene_, content_, RankingType::Unions, 50);
    }

    UnionScene& scene_;
    Group content_;
    Button inner_;
    Button between_;
};

} // namespace

void addMemberHead(Group parent, const Record& favoritePartner, Point at) {
    newCircle(parent, 24).filled(rgb(200, 170, 90)).at(at);
    const Image head = setImage(parent, headPath(favoritePartner)).sized(44, 44).at(at);
    head.setMask({.path = "image/ui/home/head_player_mask2.png"});
}

void showRanking(UnionScene& scene, Group host, RankingType type, double offset,
                 const std::optional<MissionStage>& stage) {
    // Attached to the host because the reply's handler and the buttons use the list after this
    // function has returned.
    host.attach<RankingList>(scene, host, type, offset, stage).load();
}

void openRankings(UnionScene& scene) {
    scene.windowGroup.attach<RankingWindow>(scene).build();
}

void addRankingButton(UnionScene& scene, Group hub) {
    const Image button = setImage(hub, "image/ui/union/union_ranking.png").sized(58, 58).at(118, 208);
    // The rankings open from the callback given to membershipCheck, not from the press itself.
    // Both lambdas hold the scene by reference, so it must outlive the button.
    Push(button, [&scene] { scene.membershipCheck([&scene] { openRankings(scene); }); });
}

} // namespace torva::old::unions
