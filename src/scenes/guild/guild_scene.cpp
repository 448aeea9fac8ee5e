/*
 * Runs the guild's pages as one scene. `initFucn` asks for the guild's data, and `initView` uses
 * it to open the first page. Pages take turns in the two groups made by `init`: `beginPage`
 * empties both and records the view, from which `guildBack` later finds the way out.
 */
#include "scenes/guild/guild_scene.hpp"

#include "core/music_player.hpp"
#include "core/scene_manager.hpp"
#include "platform/clock.hpp"
#include "platform/device.hpp"
#include "platform/keyboard.hpp"
#include "scenes/common/global_menu/chat_menu.hpp"
#include "scenes/guild/home/home_page.hpp"
#include "scenes/guild/join/start_page.hpp"
#include "scenes/guild/raid/gvg_page.hpp"
#include "scenes/guild/raid/raid_page.hpp"
#include "scenes/guild/requests.hpp"
#include "toolkit/countdown.hpp"

namespace torva::guild {

void GuildScene::init(const Record& post) {
    bgm().loadPlay("sound/document/bgm/home.mp3");
    // Made before the two groups, so it lies beneath them; at twice the screen's size it reaches
    // beyond the edges.
    newRect(root(), 2 * screen::width, 2 * screen::height).at(screen::center).filled(black);
    bgGroup_ = newGroup(root());
    mainGroup_ = newGroup(root());
    currentView_ = viewNamed(post["currentView"].text());
}

void GuildScene::initFucn() {
    requestGuild(*this, endLoad([this](const Reply& reply) { state_.takeLoad(reply.data()); }));
}

void GuildScene::initView() {
    // Comes first, so that a player without a guild gets the start page even when a raid page was
    // asked for.
    if (!state_.hasGuild()) return guildStartView(*this, currentView_);
    if (currentView_ == View::GuildRaid) return guildRaidView(*this);
    if (currentView_ == View::GvgRaid) return gvgRaidView(*this);
    guildHomeView(*this);
}

void GuildScene::playView() {
    if (const auto left = raidClock_.advance(wallClock()))
        timeLimitText_.setText(makeCountDownC(static_cast<double>(*left)));
}

void GuildScene::touch(const TouchEvent&) {
    keyboard::release();
}

void GuildScene::onRequestDropped() {
    LoadingScene::onRequestDropped();
    if (viewStands()) ensurePage();
}

void GuildScene::final() {
    keyboard::release();
    device::setIdleTimer(true);
    makeChatMenu(ChatMode::Del);
}

Group GuildScene::beginPage(View view) {
    currentView_ = view;
    bgGroup_.removeChildren();
    mainGroup_.removeChildren();
    return newGroup(mainGroup_);
}

// `beginPage` always leaves a group here, so an empty `mainGroup_` means that no page stands, as
// when the request for the first one was dropped.
void GuildScene::ensurePage() {
    if (mainGroup_.childCount() == 0) guildHomeView(*this);
}

void GuildScene::guildBack() {
    switch (wayBack(currentView_, state_.hasGuild())) {
    case WayBack::HomeScene: gm().setView("mode_home"); break;
    case WayBack::GuildHome: guildHomeView(*this); break;
    case WayBack::GvgScreen: gvgRaidView(*this); break;
    case WayBack::FirstPage:
        // Cleared so that `initView` does not lead straight back to a raid page.
        currentView_ = View::None;
        initView();
        break;
    }
}

void GuildScene::showTimeLimit(Text timeLimitText) {
    // The clock must take in the guild's data before it is asked for the time limit.
    raidClock_.follow(state_.guild_data, wallClock());
    const auto left = raidClock_.timeLimit();
    timeLimitText_ = timeLimitText;
    timeLimitText_.setText(left ? makeCountDownC(static_cast<double>(*left)) : "--:--");
}

// Passes no `currentView`, so the page it was called from is not asked for again.
void reloadGuildScene() {
    gm().setViewWhenFree("mode_guild", Record::map());
}

} // namespace torva::guild
