/*
 * Builds the pieces that both raid pages are put together from, up to the step into battle. The
 * boss's description doesn't draw a second boss: it borrows the page's own image, moves it into an
 * overlay and puts it back on closing.
 */
#include "scenes/guild/raid/raid_parts.hpp"

#include "core/scene_manager.hpp"
#include "core/units.hpp"
#include "platform/tween.hpp"
#include "scenes/common/global_menu/chat_menu.hpp"
#include "scenes/common/global_menu/global_menu.hpp"
#include "scenes/common/windows/full_screen_window.hpp"
#include "scenes/guild/widgets.hpp"
#include "toolkit/popup.hpp"

namespace torva::guild {
namespace {

constexpr double infoFade = 200;

void showBossInfo(Group page, Image boss, std::string_view info) {
    const Group overlay = newGroup(page);
    // Hidden while the blurred backdrop is made, so that the boss isn't part of the blur; then it
    // is shown again, sharp, on top of it.
    boss.setVisible(false);
    const Sprite backdrop = newBlurredBackdrop(overlay).at(screen::center);
    overlay.insert(boss.shown(true));
    const Text text = newOutlined(overlay, info, 10).anchored(anchor::topLeft).at(40, 50);
    tween::from(backdrop, {.time = infoFade, .alpha = 0.01});
    tween::from(text, {.time = infoFade, .alpha = 0});

    const Action remove = [page, overlay, boss] {
        // The boss goes back to the bottom of the page before the overlay is removed, or it would
        // be removed along with it.
        page.insertAt(0, boss);
        overlay.remove();
    };
    newCornerBackButton(overlay, [=] {
        // Covers the overlay during the fade, so a second press can't start the closing again.
        newBlocker(overlay);
        tween::to(text, {.time = infoFade, .alpha = 0});
        // Both fades take the same time, so one of them is enough to trigger the removal.
        tween::to(backdrop, {.time = infoFade, .alpha = 0, .onComplete = remove});
    });
}

} // namespace

Group beginRaidPage(GuildScene& scene, View view, const Effect& wipe) {
    makeChatMenu(ChatMode::Del);
    makeGlobalMenu(MenuMode::Del);
    const Group page = scene.beginPage(view);
    addMenuBackground(scene.bgGroup());
    // At twice the screen's size and centred, the strip reaches half a screen beyond each edge.
    newStrip(scene.bgGroup(), 2 * screen::width, 2 * screen::height, 0.8).at(screen::center).withEffect(wipe);
    newCornerBackButton(page, [&scene] { scene.guildBack(); });
    return page;
}

Image addBoss(Group page, const Record& imageNo, const Record& place) {
    const Image boss = setImage(page, fmt::format("image/document/monster/mns_{}.png", imageNo.text()));
    // Entries 1 and 2 are offsets from the centre and entry 3 is the scale, 1 if missing: 10 and
    // -20 put the boss 10 to the right and 20 up at full size.
    boss.at(screen::center + Point{place[1].number(), place[2].number()}).scaledBy(place[3].number(1)).toBack();
    return boss;
}

Image newBossInfoButton(Group page, Image boss, const Record& info) {
    const Image button = setImage(page, "image/ui/Arena_info.png");
    Push(button, [page, boss, info] { showBossInfo(page, boss, info.text()); });
    return button;
}

RaidButton newRaidButton(Group page, std::string_view face, const Record& attempts) {
    const Group button = newGroup(page).named("sortie");
    newRoundedRect(button, 124, 30, 5).filled(black.withAlpha(0.6));
    const Image image = setImage(button, face).sized(80, 36).at(-22, 0);
    // The maximum of 4 is fixed in the text; 3 attempts read "3/4", and a missing count reads
    // "0/4".
    const Text count = newLabel(button, attempts.text("0") + "/4", 15, {21, 0}).fitWidth(29);
    newLabel(button, "回", 8, rightOf(count, 1) + Point{0, 3});
    return {button, image};
}

Group newRewardLine(Group parent, std::string_view label, int coinNo, const Record& amount) {
    const Group line = newGroup(parent);
    const Text caption = newOutlined(line, label, 10).anchored(anchor::left);
    const Image coin = setImage(line, itemIconPath(coinNo)).sized(15, 15).at(rightOf(caption, 10));
    newOutlined(line, amount.text(), 10).anchored(anchor::left).at(rightOf(coin, 3));
    return line;
}

void pickTeamAndFight(TeamType team, std::string battleType, const Record& gid) {
    // Runs when the picker hands over the chosen team, so the battle type and the id are held by
    // value until then.
    const auto fight = [battleType = std::move(battleType), gid](int teamNo) {
        gm().setView("mode_battle", Record::map({{"teamNo", teamNo}, {"gid", gid}, {"battleType", battleType}}));
    };
    teamSetUp(team, {.button = SortieButton{.pushFunc = fight}});
}

} // namespace torva::guild
