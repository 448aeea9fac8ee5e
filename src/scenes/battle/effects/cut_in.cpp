/*
 * Plays the cut-in: a blocker and streaks, a title band on which the text is typed, and a larger
 * band that carries the portrait in from the right. The entry animations start together, but the
 * end depends on the typing, whose completion starts the closing. The portrait band is revealed
 * and shut by moving and flattening its mask, so setBandMask serves both ends of the effect.
 */
#include "scenes/battle/effects/cut_in.hpp"

#include "core/sound_player.hpp"
#include "core/units.hpp"
#include "scenes/battle/effects/stagecraft.hpp"
#include "toolkit/press.hpp"
#include "toolkit/typewriter.hpp"

namespace torva::battle {
namespace {

constexpr double titleY = -90;
constexpr double titleRight = screen::centerX - 40;
constexpr double portraitBandHeight = 70;
constexpr double sweepMs = 200;
constexpr double lingerMs = 300;
constexpr double closeMs = 100;

// Monster art is the default. A stage effect replaces it with a downloaded image, and the player's
// side uses a character portrait, as does an enemy with an avatar number above 0. Only the
// character case fills the master row, so the others are placed by skillPos.
Image newPortrait(Group band, const CutInUnit& unit, CutInSide side) {
    std::string path = monsterArtPath(unit.imageNo);
    Record master;
    if (side == CutInSide::StageEffect) {
        path = "image/document/" + unit.imageNo.text() + ".png";
    } else if (side == CutInSide::Player || unit.avatarNo > 0) {
        const Record chara = Record::map({{"no", unit.no}, {"avatar_no", unit.avatarNo}});
        path = portraitPath(chara);
        master = portraitMaster(chara);
    }
    Placement placement = Placement::of(master["mask_pos"].orElse(unit.skillPos));
    placement.position.x -= 50;
    return newPlacedArt(band, path, placement);
}

void setBandMask(Group band, double x, double openness) {
    // Openness squeezes the mask's height alone: 1 gives a yScale of 0.5, and 0.01 leaves a slit
    // of 0.005.
    band.setMask(
        {.path = "image/ui/player_profile_mask2.png", .position = {x, 0}, .xScale = 20, .yScale = 0.5 * openness});
}

Group newPortraitBand(Group root, const CutInUnit& unit, CutInSide side, const std::string& tag) {
    const Group band = newGroup(root).withScale(2);
    // The band is drawn at double size, so the screen's right edge lies a quarter of its width from the centre.
    spread(newBand(band, portraitBandHeight).anchored(anchor::right).at(screen::width / 4, 0),
           {.time = sweepMs, .tag = tag});
    const Image portrait = newPortrait(band, unit, side);
    tween::from(portrait, {.time = sweepMs, .x = portrait.x() + 500, .tag = tag});
    // The mask is put at the sweep's starting point before the tween begins, so the band is masked
    // from the outset.
    setBandMask(band, 1500, 1);
    tween::value(band, 1500, 0, {.time = sweepMs, .tag = tag}, [band](double x) { setBandMask(band, x, 1); });
    return band;
}

} // namespace

Group skillCutInEffect(const CutInUnit& unit, CutInSide side, std::string_view text, const std::string& tag,
                       Action onEnd) {
    const Group root = newGroup(stage()).at(screen::center).named("cutIn");
    newBlocker(root);
    addStreaks(root, {.scale = 1.1, .emitterParams = Record::map({{"startColorRed", 0.28}})});
    const Group title = newGroup(root).at(0, titleY);
    spread(newBand(title, 20), {.time = 300, .tag = tag});
    const Group band = newPortraitBand(root, unit, side, tag);
    sound().play("sound/document/se/cutin.mp3");

    // Band, title and root share the same 300 ms delay and 100 ms duration, so they finish
    // together 400 ms after the last letter. The captures are copies, since the caller's arguments
    // may be gone by then.
    const Action close = [=] {
        const Motion closing{.time = closeMs, .delay = lingerMs, .tag = tag};
        tween::value(band, 1, 0.01, closing, [band](double openness) { setBandMask(band, 0, openness); });
        tween::to(band, {.time = closeMs, .delay = lingerMs, .y = -70, .alpha = 0, .tag = tag});
        tween::to(title, {.time = closeMs, .delay = lingerMs, .alpha = 0, .tag = tag});
        endWith(root, closing, onEnd);
    };
    const Typewriter typed = textEffect(title, text, {.size = 14, .animTag = tag}, close);
    // The text ends 40 short of the screen's right edge. Its width is known only after creation,
    // so x is set afterwards: a text 120 wide starts at titleRight - 120.
    typed.setX(titleRight - typed.textSize().width);
    return root;
}

} // namespace torva::battle
