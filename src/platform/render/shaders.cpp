/*
 * Generates the GLSL ES text of both stages for a variant, and tells which effects need it. The
 * two stages start with the same defines, so the outputs of one match the inputs of the other. In
 * the fragment stage a texel passes through the effect, the recolouring, the masks and the tint,
 * in that order. Colours are premultiplied by alpha throughout, which the effects and the
 * recolouring rely on.
 */
#include "platform/render/shaders.hpp"

#include <fmt/format.h>

namespace torva::detail {
namespace {

using enum Effect::Kind;

// The matrix at location 3 takes up locations 3 to 5, one for each column.
constexpr const char* vertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uvIn;
uniform mat3x2 toClip;
out vec2 uv;
#if TINTS
layout(location = 2) in vec4 tintIn;
out vec4 tint;
#endif
#if RECOLORS
layout(location = 3) in mat3x4 colorsIn;
flat out mat3x4 colors;
#endif
#if EFFECT
uniform mat3x2 toObject;
out vec2 p;
#endif
#if MASKS
uniform mat3x2 toMask[MASKS];
out vec2 onMask[MASKS];
#endif

void main() {
    vec3 point = vec3(position, 1.0);
    gl_Position = vec4(toClip * point, 0.0, 1.0);
    uv = uvIn;
#if TINTS
    tint = tintIn;
#endif
#if RECOLORS
    colors = colorsIn;
#endif
#if EFFECT
    p = toObject * point;
#endif
#if MASKS
    for (int i = 0; i < MASKS; ++i) onMask[i] = toMask[i] * point;
#endif
}
)";

// `at` clamps to the object and maps into `patchBox`, so displaced reads stay within the object's
// own part of the texture. In `beyond`, with width 0.2, amount 0 gives 1 everywhere, 0.5 ramps
// from place 0.4 to 0.6, and 1 gives 0 everywhere. A mask counts only within its unit square;
// elsewhere `outside` stands in for it.
constexpr const char* fragmentDeclarations = R"(
precision highp float;
uniform sampler2D picture;
in vec2 uv;
#if TINTS
in vec4 tint;
#endif
out vec4 result;
#if RECOLORS
flat in mat3x4 colors;
#endif
#if EFFECT
in vec2 p; // The place within the object, from 0 to 1.
uniform float amount, smoothness, shape, seconds;
uniform vec2 vector, size;
uniform vec4 color, secondColor, patchBox;

vec4 here() { return texture(picture, uv); }
vec4 at(vec2 place) { return textureLod(picture, mix(patchBox.xy, patchBox.zw, clamp(place, 0.0, 1.0)), 0.0); }
vec2 scatter(vec2 cell) {
    vec3 v = fract(cell.xyx * vec3(0.1031, 0.1030, 0.0973));
    v += dot(v, v.yzx + 33.33);
    return fract((v.xx + v.yz) * v.zy);
}
// 0 before an edge of that width and 1 beyond it, as the edge travels from before 0 to beyond 1.
float beyond(float place, float width) { return clamp((place - amount * (1.0 + width)) / width + 1.0, 0.0, 1.0); }
#endif
#if MASKS
in vec2 onMask[MASKS];
uniform sampler2D masks[MASKS];
uniform float outside[MASKS];

float opening(sampler2D mask, vec2 place, float otherwise) {
    return mix(otherwise, texture(mask, place).r, float(place == clamp(place, 0.0, 1.0)));
}
#endif
)";

/// The body of a function that gives the object's colour at `p`, before tint and masks.
const char* effectSource(Effect::Kind kind) {
    switch (kind) {
    // Scaling the threshold by alpha undoes the premultiplication: luminance 0.3 at alpha 0.5 is
    // really 0.6, and fails `< 0.5` as 0.3 against 0.25.
    case Duotone:
        return R"(
        vec4 texel = here();
        vec4 tone = dot(texel.rgb, vec3(0.299, 0.587, 0.114)) < amount * texel.a ? color : secondColor;
        return vec4(tone.rgb, 1.0) * tone.a * texel.a;)";
    // The 17 reads reach 2.4 deviations each way; dividing by the summed weights keeps a flat
    // colour unchanged despite the cut tails.
    case GaussianBlur:
        return R"(
        // One of the two passes; the vector is one standard deviation along it.
        vec4 sum = vec4(0.0);
        float weights = 0.0;
        for (int i = -8; i <= 8; ++i) {
            float away = float(i) * 0.3;
            float weight = exp(-0.5 * away * away);
            sum += at(p + vector * away) * weight;
            weights += weight;
        }
        return sum / weights;)";
    case ZoomBlur:
        return R"(
        vec4 sum = vec4(0.0);
        float jitter = scatter(gl_FragCoord.xy).x;
        for (int i = 0; i < 8; ++i) sum += at(mix(p, vector, amount * (float(i) + jitter) / 8.0));
        return sum / 8.0;)";
    // With size 100 and amount 10, place 0.37 falls in block 3 and reads its centre, 0.35.
    case Pixelate: return "return at((floor(p * size / amount) + 0.5) * amount / size);";
    // Takes the colour at the nearest of four jittered seeds. At place 2.3 the candidate cells
    // along that axis are 1 and 2. Squared distances here stay below the initial 9, so a seed is
    // always found.
    case Crystallize:
        return R"(
        float tiles = max(amount, 1.0);
        vec2 place = p * tiles;
        vec3 nearest = vec3(place, 9.0);
        for (int i = 0; i < 4; ++i) {
            vec2 cell = floor(place - 0.5) + vec2(i & 1, i >> 1);
            vec2 seed = cell + 0.15 + 0.7 * scatter(cell);
            float away = dot(seed - place, seed - place);
            nearest = mix(nearest, vec3(seed, away), float(away < nearest.z));
        }
        return at(nearest.xy / tiles);)";
    case Dissolve: return "return here() * float(scatter(floor(p * size)).x < amount);";
    case Wobble: return "return at(p + amount / size * sin(p.yx * 12.0 + seconds * vec2(3.0, 2.3)));";
    // Dividing by the distance to the farthest corner makes amount 1 clear the whole object,
    // wherever the centre lies.
    case Iris:
        return R"(
        vec2 stretch = vec2(max(shape, 0.001), 1.0);
        float farthest = length(max(vector, 1.0 - vector) * stretch);
        return here() * beyond(length((p - vector) * stretch) / farthest, max(smoothness, 0.004));)";
    // Angles are in turns: a ray of (0, -1) gives 0 and (1, 0) gives 0.25, before `shape` shifts
    // the start.
    case RadialWipe:
        return R"(
        vec2 ray = p - vector;
        return here() * beyond(fract(atan(ray.x, -ray.y) / 6.2831853 - shape), max(smoothness, 0.001));)";
    case Vignette:
        return "return here() * (1.0 - smoothstep(amount, max(shape, amount + 0.001), distance(p, vec2(0.5))));";
    case Noise: return "return vec4(vec3(scatter(floor(p * size) + fract(seconds) * 977.0).x), 1.0) * here().a;";
    // Reads the texture directly, since `here` is declared only when EFFECT is 1.
    default: return "return texture(picture, uv);";
    }
}

// `{:d}` prints the flags as 0 or 1 for `#if`. This text has to come first, as GLSL wants
// `#version` ahead of everything else.
std::string header(const ShaderVariant& variant) {
    return fmt::format(
        "#version 300 es\n#define EFFECT {:d}\n#define RECOLORS {:d}\n#define MASKS {}\n#define TINTS {:d}\n",
        variant.effect != None, variant.recolors, variant.masks, variant.tints);
}

} // namespace

bool needsShader(const Effect& effect) {
    /// Tiles this fine are a pixel or two wide; backgrounds rest in that state.
    constexpr double finestTiles = 600;
    // The limits are the amounts at which an effect leaves the picture as it is, or nearly so.
    // Pixelate's also keeps a zero amount from reaching its division. A Gaussian blur gives false,
    // as the renderer runs it in passes of its own.
    switch (effect.kind) {
    case Duotone:
    case Vignette:
    case Noise: return true;
    case ZoomBlur:
    case Wobble: return effect.amount != 0;
    case Iris:
    case RadialWipe: return effect.amount > 0;
    case Pixelate: return effect.amount > 1;
    case Crystallize: return effect.amount < finestTiles;
    case Dissolve: return effect.amount < 1;
    default: return false;
    }
}

bool movesPixels(Effect::Kind kind) {
    return kind == ZoomBlur || kind == Pixelate || kind == Crystallize || kind == Wobble;
}

std::string vertexSource(const ShaderVariant& variant) {
    return header(variant) + vertexShader;
}

std::string fragmentSource(const ShaderVariant& variant) {
    std::string source = header(variant) + fragmentDeclarations;
    source += fmt::format("vec4 shade() {{\n{}\n}}\nvoid main() {{\nvec4 texel = shade();\n",
                          variant.textured ? effectSource(variant.effect) : "return vec4(1.0);");
    // Each matrix column yields one channel, its fourth number being an offset scaled by alpha:
    // 0.2 adds 0.1 at alpha 0.5. The clamp keeps channels from exceeding alpha, as premultiplied
    // colours must.
    if (variant.recolors) source += "texel.rgb = clamp(texel * colors, 0.0, texel.a);\n";
    // An array of samplers cannot be indexed in a loop.
    for (int mask = 0; mask < variant.masks; ++mask)
        source += fmt::format("texel *= opening(masks[{0}], onMask[{0}], outside[{0}]);\n", mask);
    return source + (variant.tints ? "result = texel * tint;\n}\n" : "result = texel;\n}\n");
}

} // namespace torva::detail
