#pragma once

#include "platform/node.hpp"
#include "scenes/battle/arena/lobby_rules.hpp"

namespace torva::battle {

/// The lobby's lists: the rankings, the reward tables and the log. Its group's origin is the middle of its top edge.
class ArenaBoard {
public:
    enum class Rewards { Ranking, Title, Promotion };

    ArenaBoard(Group content, ArenaLobby lobby) : content_(content), lobby_(std::move(lobby)) {}

    void showRanking(ArenaSeason season);
    void showRewards(Rewards kind);
    void showLog();

private:
    using DrawRow = std::function<void(Group row, const Record& entry)>;

    /// Begins a page with a row of captions, of which the chosen one cannot be pressed.
    void beginPage(const std::vector<std::string>& captions, int chosen, const std::function<void(int)>& onChoose);
    /// A list without entries says so in a line of its own.
    void addList(const Record& entries, double rowHeight, double height, const DrawRow& drawRow,
                 std::string_view whenEmpty) const;
    void drawRewardRow(Group row, const Record& entry, Rewards kind) const;

    Group content_;
    ArenaLobby lobby_;
};

} // namespace torva::battle
