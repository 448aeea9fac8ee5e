/*
 * Turns levels and experience into gauge shares and animates the way from one to the other. A
 * caller sets its gauge to the old share, obtains an ExperienceGain from unitGain or
 * fileCommanderGain, and hands both to runExperience. The unit functions only compute, whereas
 * fileCommanderGain also writes USER_DATA, so the old commander share has to be read before it.
 */
#include "scenes/common/results/experience_bar.hpp"

#include "core/game_state.hpp"
#include "core/units.hpp"
#include "scenes/common/guide/gauge_update.hpp"
#include "toolkit/text.hpp"

namespace torva {
namespace {

constexpr const char* battleTag = "battle";

void floatLevelUp(Node gauge, double rise) {
    // Measured in the parent's coordinates, because the mark is added beside the gauge and not
    // inside it; it starts 8 above the gauge's centre.
    const Point start = gauge.boundsInParent().center() - Point{0, 8};
    const Text mark =
        newText(gauge.parent(), "Level Up", {.size = 13, .color = rgb(255, 240, 150), .outline = outlineFull})
            .at(start);
    tween::to(mark, {.time = 500, .y = start.y - rise, .alpha = 0, .tag = battleTag, .onComplete = [mark] {
                         mark.remove();
                     }});
}

} // namespace

double levelShare(std::string_view table, const Record& level, const Record& exp) {
    return levelProgress(_getMaster(table), level.integer(), exp.number()).share();
}

ExperienceGain unitGain(std::string_view table, const Record& gain, const Record& level) {
    // The new experience is measured against the new level, so the share is where the gauge rests
    // after its last pass.
    return {gain["subLv"].integer(), levelShare(table, gain["newLv"].orElse(level), gain["newExp"])};
}

double commanderShare() {
    return gaugeShare(USER_DATA()["nowExp"].number(), USER_DATA()["nextExp"].number());
}

std::optional<ExperienceGain> fileCommanderGain(const Record& result) {
    const auto now = result["now_exp"].asNumber();
    const auto next = result["next_exp"].asNumber();
    // Both numbers are needed for a share; with one missing, neither is filed and the old pair
    // stays whole.
    if (!now || !next) return std::nullopt;
    USER_DATA().set("nowExp", *now);
    USER_DATA().set("nextExp", *next);
    // Read after both values are set, so this is the new share.
    return ExperienceGain{result["sub_level"].integer(), commanderShare()};
}

void runExperience(WipeGauge gauge, const ExperienceGain& gain, double rise, Action onLevel) {
    // Runs at each wrap of the gauge: the mark floats up first, then the caller's own step, such
    // as raising a level number, if it gave one.
    const auto wrap = [gauge, rise, onLevel = std::move(onLevel)] {
        floatLevelUp(gauge, rise);
        if (onLevel) onLevel();
    };
    gaugeUpdate(gauge, {.wraps = gain.levels, .progress = gain.share, .onWrap = wrap, .tag = battleTag});
}

} // namespace torva
