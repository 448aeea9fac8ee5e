#pragma once

#include "scenes/common/loading_scene.hpp"
#include "scenes/guild/rules/guild_state.hpp"
#include "scenes/guild/rules/navigation.hpp"
#include "scenes/guild/rules/raid_rules.hpp"
#include "toolkit/layout.hpp"

namespace torva::guild {

/// The frame of the guild's pages: what they share, which one comes first, and the ways back. One page stands at a
/// time, as a class attached to the group that `beginPage` gives.
class GuildScene : public LoadingScene {
public:
    void init(const Record& post) override;
    void touch(const TouchEvent& event) override;
    void onRequestDropped() override;
    void final() override;

    [[nodiscard]] GuildState& state() { return state_; }
    [[nodiscard]] Group bgGroup() const { return bgGroup_; }

    /// Removes the page that stands, with its background, and gives the next one's group.
    [[nodiscard]] Group beginPage(View view);
    /// Builds the guild home when no page stands, as after a failed request for the first one.
    void ensurePage();
    void guildBack();

    /// Writes the raid's remaining time into the text, and keeps it counting down.
    void showTimeLimit(Text timeLimitText);

private:
    void initFucn() override;
    void initView() override;
    void playView() override;

    GuildState state_;
    View currentView_ = View::None;
    Group bgGroup_;
    Group mainGroup_;
    RaidClock raidClock_;
    Text timeLimitText_;
};

/// Starts the scene anew, which loads the guild again.
void reloadGuildScene();

} // namespace torva::guild
