#pragma once

#include "scenes/common/team/team_requests.hpp"

namespace torva {

/// Plays "<no>_<event>.mp3" of a character's voices; nothing when it has no such file.
void playMemberVoice(int charaNo, std::string_view event);

/// The team that a screen shows, kept in step with the server. No callback outlives the editor or its owner.
class TeamEditor {
public:
    /// The two kinds of screen word their requests slightly differently.
    enum class Screen { Picker, Formation };

    TeamEditor(Owner owner, Screen screen) : owner_(std::move(owner)), screen_(screen) {}

    [[nodiscard]] const TeamModel& team() const { return team_; }
    [[nodiscard]] TeamModel& team() { return team_; }

    /// A failure leaves the present team as it is.
    void load(TeamAddress address, Action onLoaded, OnReply onFailed = {});
    /// Sets a character, who answers with a word, or `nobody`. The team is not loaded again. A refusal is shown and
    /// runs `onRefused`. `onTaken` alone runs on a success also when the editor has gone, before `onAssigned`.
    void assign(int slot, int charaNo, Action onAssigned, Action onRefused = {}, Action onTaken = {});
    /// Moves a member to the other row at once. `showRows` runs now, and again if the server's rows turn out to differ.
    void switchRow(int slot, const Action& showRows);

private:
    [[nodiscard]] std::vector<int> positions() const;
    void rowsAnswered(const Action& showRows);

    Owner owner_;
    Screen screen_;
    TeamModel team_;
    Lifetime alive_;
    Lifetime shownTeam_;
    std::vector<int> storedPositions_;
    int unansweredSaves_ = 0;
};

} // namespace torva
