#include "old/common/frame/frame.hpp"

#include "core/game_state.hpp"
#include "core/scene_manager.hpp"
#include "core/settings.hpp"
#include "old/common/data/earlier_state.hpp"
#include "old/common/frame/bottom_menu.hpp"
#include "platform/input.hpp"
#include "toolkit/back_button.hpp"

namespace torva::old {
namespace {

/// The names that the earlier scenes open, that no scene of the earlier generation bears and that no live scene
/// answers as they expect, each with the scene that does that job, or the least one that lets the player go on.
constexpr SceneAlias aliases[] = {
    // The party formation, with {campaign: quest}: the earlier squads.
    {"mode_set_party", "old.mode_team"},
    // The tutorial's unit step: the earlier unit list.
    {"mode_hero", "old.mode_card"},
    // The tutorial's name entry: the opening with its name entry, which the earlier title also hands new players to.
    {"mode_title_name", "mode_prologue"},
    // Another player's page, with {coopSend: player}: the earlier generation has none, so the player goes home.
    {"mode_friend", "old.mode_home"},
    // An open trial, with {phase: 30}: the earlier stage hub, where the stages are.
    {"mode_adventure", "old.mode_stage"},
    // The stage map, where a material drops, and the quest hub, where a mission's stages are cleared: both are the
    // earlier stage hub. The live scenes would find no live account after an earlier start.
    {"mode_map", "old.mode_stage"},
    {"mode_quest", "old.mode_stage"},
    // Exploration: the earlier dispatch, which sends units out.
    {"mode_search", "old.mode_dispatch"},
    // The town, the hub of the base and its facilities: the earlier base.
    {"mode_town", "old.mode_base"},
};

/// The live account's number, kept while an earlier scene shows.
struct LiveAccount {
    std::optional<std::int64_t> uid;
};

void switchAccounts(bool toEarlier) {
    LiveAccount& live = perRun<LiveAccount>();
    if (toEarlier) {
        live.uid = UID();
        UID() = earlier().AID;
        return;
    }
    // Inside the earlier generation `UID()` is the earlier account, whoever set it.
    if (UID()) earlier().AID = UID();
    UID() = std::exchange(live.uid, std::nullopt);
}

/// On an earlier screen the back key goes back as the screen's back button does; only a screen without one asks
/// whether to quit. Windows that answer the key themselves hear it first.
bool goBackOnBackKey(const KeyEvent& event) {
    const bool back = event.name == "back" || (isSimulator() && (event.name == "deleteBack" || event.name == "space"));
    if (!back || event.phase != KeyPhase::Up || !gm().inEarlierGeneration()) return false;
    return pressBackWay();
}

} // namespace

std::string startScene() {
    for (const std::string_view scene : {logoScene, benchScene})
        if (gm().knows(scene)) return std::string(scene);
    return {};
}

std::span<const SceneAlias> sceneAliases() {
    return aliases;
}

void adoptAccount(std::int64_t aid) {
    earlier().AID = aid;
    if (gm().inEarlierGeneration()) UID() = aid;
}

void installFrame() {
    onKey(Owner::application(), goBackOnBackKey);
    for (const auto& [name, target] : aliases)
        gm().alias(name, target);
    upcalls<GenerationUpcalls>().switched = [](bool toEarlier) {
        switchAccounts(toEarlier);
        // The earlier furniture on `front_ui` has no place on the live screen.
        if (!toEarlier) removeBottomMenu();
    };
}

} // namespace torva::old
