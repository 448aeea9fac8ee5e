/*
 * Shows the guild rankings of two periods and the rewards that go with them. The entry function
 * clears the tab area, asks for the ranking, and attaches an object that keeps the reply. A toggle
 * changes between the ranking side and the reward side, each with its own bars, and the bars draw
 * into one shared page group. Switching redraws from the kept reply and sends no request.
 */
#include "core/sorting.hpp"
#include "core/text_table.hpp"
#include "core/units.hpp"
#include "platform/clock.hpp"
#include "scenes/guild/home/home_tabs.hpp"
#include "scenes/guild/requests.hpp"
#include "scenes/guild/widgets.hpp"
#include "toolkit/digits.hpp"

namespace torva::guild {
namespace {

constexpr int rewardText = 2012;
constexpr int rankingRewardText = 2018;
constexpr int currentText = 7042;
constexpr int previousText = 7043;
constexpr int pointsNeededText = 7085;
constexpr int lowestRank = 9999;
constexpr double buttonY = -90;
constexpr double headerY = -70;
constexpr double rowWidth = 270;
// 270 / 2 - 10 = 125, so texts run from -125 to 125, 10 inside each end of the row.
constexpr double edge = rowWidth / 2 - 10;

/// The fields that one period's ranking is read from.
struct Period {
    const char* list;
    const char* ownRank;
    const char* points;
};
constexpr Period current{"now_ranking", "guild_ranking", "rate"};
constexpr Period previous{"old_ranking", "guild_old_ranking", "old_rate"};

void drawStanding(Group row, const std::string& rank, const Record& name, const Record& points) {
    newLabel(row, rank + "位", 15, {-edge, 0}).fitWidth(40);
    newLabel(row, name.text(), 15, {-edge + 46, 0}).fitWidth(118);
    newFigure(row, points.text() + "pt", 20, {edge, 0}).fitWidth(80);
    newSeparator(row, rowWidth, 22);
}

class RankingTab {
public:
    // page_ is scaled by 0.9 and moved down by 10, so a y of -100 in it is -80 in the tab, just
    // below the bars, which end at -82.5.
    RankingTab(const GuildState& state, Group tab, Record reply)
        : state_(state), tab_(tab), reply_(std::move(reply)), page_(newGroup(tab).withScale(0.9).at(0, 10)),
          rankingSide_(newGroup(tab)), rewardSide_(newGroup(tab)) {}

    void open() {
        // The bars hang on a side group, not on page_, so they outlast the emptying of the page
        // and are hidden together with their side.
        const auto bar = [](Group side, std::string_view label, double width, double x) {
            return makeRectButton(side, label, {.width = width, .height = 15, .size = 10}).at(x, buttonY);
        };
        periods_.add(bar(rankingSide_, getTextData(currentText), 80, -44), [this] { drawRanking(current); });
        periods_.add(bar(rankingSide_, getTextData(previousText), 80, 44), [this] { drawRanking(previous); });
        rewards_.add(bar(rewardSide_, "称号報酬", 100, 0), [this] { drawTitleRewards(); });
        rewards_.add(bar(rewardSide_, getTextData(rankingRewardText), 100, 100).scaledBy(0.7).hidden(),
                     [this] { drawRankingRewards(); });

        const Image toggle = setImage(tab_, "image/ui/status_formation2.png").scaledBy(-0.9, 0.9).at(137, 89);
        Push(toggle, [this] { flipSoon(); });
        showSide();
    }

private:
    void flipSoon() {
        // Presses are ignored while the delay of 100 runs. The flag turns at once, but the sides
        // change when the timer runs out.
        if (flip_.active()) return;
        showsRewards_ = !showsRewards_;
        flip_ = after(tab_, 100, [this] { showSide(); });
    }

    void showSide() {
        rewardSide_.setVisible(showsRewards_);
        rankingSide_.setVisible(!showsRewards_);
        (showsRewards_ ? rewards_ : periods_).select(0);
    }

    void addList(double top, const std::vector<Record>& rows,
                 const std::function<void(Group, const Record&)>& drawRow) {
        newRowList(page_, {.area = {0, top, rowWidth, 130}}, rows, drawRow);
    }

    void drawRanking(const Period& period) {
        page_.removeChildren();
        const Record guild = state_.guild_data;
        // A missing rank becomes -1, and a value below 1 draws no header for the own guild. From 1
        // to 9999 the number is shown; 10000 and above become "--".
        const int rank = guild[period.ownRank].integer(-1);
        if (rank >= 1)
            drawStanding(newHeader(), rank > lowestRank ? "--" : std::to_string(rank), guild["name"],
                         guild[period.points]);
        // Below a header the list starts at -70 + 30 = -40, since the header reaches down to -70 +
        // 21 = -49. Without one it moves up to -100.
        addList(rank >= 1 ? headerY + 30 : -100, reply_[period.list].values(), [&](Group row, const Record& entry) {
            drawStanding(row, entry["ranking"].text(), entry["name"], entry[period.points]);
        });
    }

    [[nodiscard]] Group newHeader() const {
        const Group header = newGroup(page_).at(0, headerY);
        newRect(header, rowWidth, 42).filled(lightBlue.withAlpha(0.15));
        return header;
    }

    void beginRewards() const {
        page_.removeChildren();
        const Group header = newHeader();
        newLabel(header, state_.guild_data["name"].text(), 15, {-edge, 0}).fitWidth(150);
        newFigure(header, "現在のpt", 10, {edge, -13}, lightBlue);
        newFigure(header, state_.guild_data["rate"].text() + "pt", 20, {edge, 6}).fitWidth(90);
        newSeparator(header, rowWidth, 22);
    }

    void drawReward(Group row, const Record& reward, double left) const {
        newLabel(row, reward["rate"].text(), 13,
                 rightOf(newLabel(row, getTextData(pointsNeededText), 13, {left, 0}), 6));
        // The figure ends at the edge, so its left side depends on its width. If that is at 85,
        // the coin's centre is at 67, which leaves 3 beside its half width of 15, and the label
        // goes to 48.
        const double coinX = newFigure(row, reward["gvg_coin"].text(), 20, {edge, 0}).boundsInParent().left - 18;
        setImage(row, itemIconPath(state_.gvg_raid_coin)).sized(30, 30).at(coinX, 0);
        newFigure(row, getTextData(rewardText), 10, {coinX - 19, 0}, lightBlue);
        newSeparator(row, rowWidth, 22);
    }

    void drawTitleRewards() {
        beginRewards();
        // Descending, so the highest rank value stands at the top.
        addList(headerY + 30, tableSort(reply_["title_reward"], "rank", SortOrder::Descending),
                [this](Group row, const Record& reward) { drawReward(row, reward, -edge); });
    }

    void drawRankingRewards() {
        beginRewards();
        addList(headerY + 30, tableSort(reply_["ranking_reward"], "ranking"), [this](Group row, const Record& reward) {
            const int plate = std::clamp(reward["ranking"].integer(), 1, 9);
            setImage(row, fmt::format("image/ui/ranking_title_{}.png", plate)).scaledBy(0.7).at(-105, 0);
            drawNumOld(newGroup(row), reward["ranking"].text() + "r",
                       {.position = {-68, 0}, .prefix = "rank_", .step = 25, .scale = 0.5});
            drawReward(row, reward, -72);
        });
    }

    const GuildState& state_;
    Group tab_;
    Record reply_;
    Group page_;
    Group rankingSide_;
    Group rewardSide_;
    BarSwitch periods_;
    BarSwitch rewards_;
    // The tab opens on the rewards, as open() ends by showing the side that this flag names.
    bool showsRewards_ = true;
    Timer flip_;
};

} // namespace

void showRankingTab(const TabArea& area) {
    const Group tab = area.begin();
    // The request and the new object are both tied to the group made just above, which stays empty
    // until an ok reply comes.
    requestRanking(tab, area.state.gid(), ifOk([&area, tab](const Reply& reply) {
                       tab.attach<RankingTab>(area.state, tab, reply.data()).open();
                   }));
}

} // namespace torva::guild
