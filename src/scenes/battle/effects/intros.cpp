/*
 * Plays the opening pictures of raid and arena battles. Both build a dimmed backdrop on the stage,
 * slide their pieces in, and fade the whole root out before the callback lets the battle begin. A
 * raid closes once the boss's name has been typed, an arena match once the last portrait column
 * has arrived. The arena's two halves come from the same helpers, with a side of -1 or 1 that sets
 * position, mirroring and the direction of the slide.
 */
#include "scenes/battle/effects/intros.hpp"

#include "core/game_state.hpp"
#include "core/sound_player.hpp"
#include "core/units.hpp"
#include "scenes/battle/effects/stagecraft.hpp"
#include "scenes/battle/rules/battle_setup.hpp"
#include "toolkit/press.hpp"
#include "toolkit/text.hpp"
#include "toolkit/typewriter.hpp"

#include <fmt/format.h>

namespace torva::battle {
namespace {

constexpr std::string_view plainBackground = "menu_bg";
constexpr double slideDistance = 200;
constexpr double fadeOutMs = 200;
constexpr double bossNameY = 130;
constexpr Size portraitSlot{240, 72};
constexpr double columnX = 162;
constexpr Color rankColor = rgb(255, 214, 102);

Group newBackdrop(std::string_view background) {
    const Group root = newGroup(stage()).at(screen::center).named("intro");
    setImage(root, backgroundPath(background));
    newDim(root);
    return root;
}

/// The side is -1 for the left and 1 for the right.
void slideIn(Node piece, double side, double ms, Action onArrival = {}) {
    // The piece must already stand at its resting place, as the start is measured from there: a
    // left column at -162 begins at -362 and moves right.
    tween::from(piece,
                {.time = ms, .x = piece.x() + side * slideDistance, .alpha = 0, .onComplete = std::move(onArrival)});
}

void addPortraitSlot(Group column, int slot, const Record& member) {
    // The end slots use one mask and the inner ones another; from slot 3 on the mask is flipped
    // upside down, so the lower half mirrors the upper.
    const bool outer = slot == 1 || slot == teamSlots;
    // Slots 1 to 4 are centred at -108, -36, 36 and 108, evenly about the column's middle.
    const Group cell = newGroup(column).at(0, (slot - 2.5) * portraitSlot.height);
    cell.setMask({.path = fmt::format("image/ui/player_profile_mask{}.png", outer ? 1 : 2),
                  .xScale = 0.5,
                  .yScale = slot > 2 ? -0.5 : 0.5});
    newRect(cell, portraitSlot.width, portraitSlot.height).filled(rgb(8, 16, 30, 190));
    // An empty slot keeps its dark panel, so the column has the same shape for a smaller team.
    if (member.empty()) return;
    newPlacedArt(cell, portraitPath(member), Placement::of(portraitMaster(member)["mask_pos"])).withAlpha(0.5);
}

Group newPortraitColumn(Group root, const Record& team, double side) {
    // The scale is the side reversed: the left column is drawn as it is and the right one
    // mirrored, portraits included.
    const Group column = newGroup(root).at(side * columnX, 0).withScale(-side, 1);
    for (int slot = 1; slot <= teamSlots; ++slot)
        addPortraitSlot(column, slot, team[slot]);
    return column;
}

Group newNamePlate(Group root, const Record& player, const Record& rank, double side) {
    const Group plate = newGroup(root).at(side * columnX, 72);
    // Only the line picture is mirrored, not the plate, because the texts on it must stay
    // readable.
    setImage(plate, "image/ui/Arena_line.png").scaledBy(side, 1);
    newText(plate, player["name"].text(), {.size = 15, .outline = outlineFull}).fitWidth(170);
    newText(plate, rank["name"].text(), {.size = 11, .color = rankColor, .outline = outlineFull})
        .at(30, 20)
        .fitWidth(100);
    if (player["level"].present())
        newText(plate, "Lv:" + player["level"].text(), {.size = 11, .outline = outlineFull}).at(-50, 20);
    return plate;
}

} // namespace

void raidEffect(const Record& raid, std::string_view background, Action onEnd) {
    const Group root = newBackdrop(background.empty() ? plainBackground : background);
    touchOff(root);
    const std::string art = fmt::format("image/document/monster/mns_{}.png", raid["monster_no"].text("1"));
    slideIn(newPlacedArt(root, art, Placement::of(raid["effect_pos"])), 1, 500);
    spread(newBand(root, 30, 0.8).at(0, bossNameY), {.time = 300});
    sound().play("sound/document/se/textse.mp3");
    // The fade waits 700 ms after the name is complete and takes 200 more.
    textEffect(root, raid["monster_name"].text("レイドボス"), {.size = 18}, [root, onEnd = std::move(onEnd)] {
        endWith(root, {.time = fadeOutMs, .delay = 700, .alpha = 0}, onEnd);
    }).at(-220, bossNameY);
    // The streaks start when the name band has finished its 300 ms of spreading.
    after(root, 300, [root] { addStreaks(root, {.scale = 2, .fadeMs = 600}); });
}

void arenaEffect(const Record& own, const Record& rival, Action onEnd) {
    constexpr double slideMs = 200;
    const Group root = newBackdrop(plainBackground);
    sound().play("sound/document/se/arena_1.mp3");
    slideIn(newPortraitColumn(root, own["team"], -1), -1, slideMs);
    // Both columns take 200 ms, so one arrival can stand for both and the callback is passed on
    // only once. With the 1800 ms rest and the 200 ms fade the intro lasts 2200 ms.
    slideIn(newPortraitColumn(root, rival["team"], 1), 1, slideMs,
            [root, onEnd = std::move(onEnd)] { endWith(root, {.time = fadeOutMs, .delay = 1800, .alpha = 0}, onEnd); });
    // The player's own name and level come from the global user data, while the rank comes from
    // the battle's record; the rival's record supplies both.
    slideIn(newNamePlate(root, USER_DATA(), own["rank_data"], -1), -1, slideMs);
    slideIn(newNamePlate(root, rival, rival["rank_data"], 1), 1, slideMs, [root] { addStreaks(root, {.scale = 1.5}); });
    tween::from(setImage(root, "image/ui/battle_versus.png"), {.time = slideMs, .scale = 2, .alpha = 0});
}

} // namespace torva::battle
