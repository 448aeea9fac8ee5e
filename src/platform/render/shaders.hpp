#pragma once

#include "platform/effect.hpp"

#include <compare>
#include <string>

namespace torva::detail {

/// Which of the shader's parts a draw call needs. With none of them it is one texture read and one multiplication,
/// which is what a software rasteriser can afford for a whole screen.
struct ShaderVariant {
    Effect::Kind effect = Effect::Kind::None;
    bool recolors = false;
    int masks = 0;
    /// Without, every corner is plain white, and the texel is taken as it is.
    bool tints = true;
    /// Without, the colour is the tint alone: a flat fill reads no texture.
    bool textured = true;

    auto operator<=>(const ShaderVariant&) const = default;
};

/// Whether the effect is worked out pixel by pixel, and shows at its present amount.
[[nodiscard]] bool needsShader(const Effect& effect);
/// Whether the effect reads the picture at other places, which only a sprite has.
[[nodiscard]] bool movesPixels(Effect::Kind kind);

[[nodiscard]] std::string vertexSource(const ShaderVariant& variant);
[[nodiscard]] std::string fragmentSource(const ShaderVariant& variant);

} // namespace torva::detail
