#pragma once

#include "toolkit/image.hpp"
#include "toolkit/particle.hpp"

/// What the reveal and the result screen share. Both are built around the screen's centre.
namespace torva::shop::gacha {

/// Of a row of `getItemDatas`, before any conversion.
[[nodiscard]] inline Record drawnNumber(const Record& row) {
    return row["chara_no"].orElse(row["reward_no"]);
}

inline void addGachaBackground(Group parent) {
    setImage(parent, "image/ui/gacha_bg.png");
    setImage(parent, "image/ui/gacha_bg2.png");
}

inline Emitter newResultDrift(Group parent) {
    return newParticle(parent, "image/effect/gacha_result_effect2/gacha3.json",
                       "image/effect/gacha_result_effect2/particle_texture.png");
}

} // namespace torva::shop::gacha
