/*
 * Keeps a screen's team in step with the server. `load` replaces the whole model, `assign` sends
 * one slot and leaves the model alone, and `switchRow` changes the model first and sends the rows
 * afterwards. For the last, the editor remembers the rows last known to be stored and counts open
 * saves, so that it can go back if a save fails.
 */
#include "scenes/common/team/team_editor.hpp"

#include "core/sound_player.hpp"
#include "toolkit/toast.hpp"

#include <fmt/format.h>

namespace torva {

void playMemberVoice(int charaNo, std::string_view event) {
    sound().play(fmt::format("sound/document/voice/{0}/{0}_{1}.mp3", charaNo, event));
}

void TeamEditor::load(TeamAddress address, Action onLoaded, OnReply onFailed) {
    const auto order = screen_ == Screen::Picker ? TeamKeyOrder::TypeFirst : TeamKeyOrder::DetailFirst;
    requestTeam(alive_, address, order, owner_.bind([=, this](const Reply& reply) {
        // A reply without a team counts as a failure too, even if the request itself went well.
        if (!reply.ok() || reply["team"].empty()) return owner_.bind(onFailed)(reply);
        team_ = TeamModel(address, reply.data());
        // Row saves sent for the former team are tied to this lifetime. Renewing it drops their
        // answers, which would otherwise upset the count and the stored rows reset below.
        shownTeam_.renew();
        storedPositions_ = positions();
        unansweredSaves_ = 0;
        onLoaded();
    }));
}

void TeamEditor::assign(int slot, int charaNo, Action onAssigned, Action onRefused, Action onTaken) {
    const auto answered = owner_.bind([=](const Reply& reply) {
        if (!reply.ok()) {
            makeNotice(reply.errorText());
            if (onRefused) onRefused();
            return;
        }
        if (charaNo != nobody) playMemberVoice(charaNo, "Teaming");
        onAssigned();
    });
    requestTeamSlot(alive_, team_.address(), slot, charaNo, answered, std::move(onTaken));
}

void TeamEditor::switchRow(int slot, const Action& showRows) {
    team_.switchRow(slot);
    showRows();
    ++unansweredSaves_;
    // A snapshot, since the player may switch further rows before the answer comes.
    const std::vector<int> sent = positions();
    requestTeamPositions(shownTeam_, team_.address(), sent, owner_.bind([=, this](bool stored) {
        if (stored) storedPositions_ = sent;
        rowsAnswered(showRows);
    }));
}

/// Each save carries the whole team, so only the last answer tells what the server holds.
void TeamEditor::rowsAnswered(const Action& showRows) {
    // With two saves open, the first answer lowers the count to 1 and returns; the second reaches
    // 0 and compares. If that last save failed, the rows differ from the stored ones and are set
    // back.
    if (--unansweredSaves_ > 0 || positions() == storedPositions_) return;
    team_.setPositions(storedPositions_);
    showRows();
}

std::vector<int> TeamEditor::positions() const {
    return team_.positions(screen_ == Screen::Picker ? TeamModel::EmptySlots::Front : TeamModel::EmptySlots::AsStored);
}

} // namespace torva
