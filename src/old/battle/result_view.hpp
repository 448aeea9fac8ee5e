#pragma once

#include "old/battle/battle_state.hpp"

#include <functional>

/// The end of an earlier battle: the report to the server, what it grants, the victory or defeat, the stars, the
/// team's experience, the drops, the buttons that lead on, the automatic repeat and the leave timer.
namespace torva::old::battle {

/// Files what an accepted report grants: its items, and the squad's units with their experience and grades, which are
/// the account's partners, kept by pid; the figures shown beside them (what was gained, grades risen) are the
/// report's alone. Units resting from a union fight keep the time they began.
void fileBattleResult(const Record& reply);

class ResultView {
public:
    ResultView(Owner owner, BattleState& battle);

    /// Sends the report (none in the tutorial) and shows the result on its reply.
    void initResultView();

private:
    void buildCover();
    void fileReply(const Record& reply);
    void showRefusal(const std::string& text);
    void show();
    void showEmblem(bool won);
    /// The scrolling column of sections: where the next one stands, when it shows and how long after it the one after.
    struct SectionColumn {
        Group group;
        double at = 6;
        double delay = 1000;
        double pace = 1000;
    };
    void showSections(double y, double height);
    Group newSection(SectionColumn& column);
    void addStarMissions(SectionColumn& column);
    void addTeamRow(SectionColumn& column, const Record& list, const Record& roleResources, bool first);
    void addMember(Group row, const Record& member, int shown, double delay, const Record& roleResources);
    void addDropPanels(SectionColumn& column, const Record& items);
    void addDropPanel(SectionColumn& column, const Record& panel, const Record& items);
    /// Two short panels side by side, in one section.
    void addDropPanelPair(SectionColumn& column, const Record& left, const Record& right, const Record& items);
    /// The panel's title over `x` and its icons, `perRow` to a row from `left`; gives the rows.
    int fillDropPanel(Group section, const Record& panel, const Record& items, double x, double left, int perRow,
                      double delay);
    void showButtons();
    void showDefeatAdvice();
    void startAutoRepeat();
    void armLeaveTimer();
    void leave(LeaveWith with);
    void go(const Destination& destination);
    void tutorialEnd(const std::vector<std::string>& keys, std::size_t at, int save);
    void raiseRound();
    [[nodiscard]] Record teamRows() const;
    /// What a button of the result does, once the buttons have risen in.
    [[nodiscard]] std::function<void()> onceRisen(std::function<void()> action);

    Owner owner_;
    BattleState& battle_;
    Group cover_;
    Group view_;
    Record reply_;
    bool won_ = false;
    bool left_ = false;
    bool buttonsRisen_ = false;
};

} // namespace torva::old::battle
