/*
 * Decides which style makes a file and runs it. A recipe's style name and the path's ending
 * together select either an image style, drawn on a `Sheet`, or a row of `fileStyles`, whose
 * function returns the bytes. `checkRecipe` reports the first thing wrong with a recipe, and
 * `render` repeats the lookup without those checks, so it should follow a check that came back
 * empty.
 */
#include "tools/art/styles.hpp"

#include "base/strings.hpp"
#include "tools/art/paint/sheet.hpp"
#include "tools/art/particles.hpp"
#include "tools/art/skeleton.hpp"
#include "tools/art/sound/compose.hpp"

#include <algorithm>
#include <filesystem>
#include <fmt/format.h>

namespace torva::art {
namespace {

using Bytes = std::optional<std::string>;

// Words are parted by single spaces, so each piece but the last must end in one, or two options
// would run together.
constexpr std::string_view knownOptions =
    "text sub glyph color rim kind size seed alpha flip turn frames frame time "
    "zoom who icon hole margin edge hair cut hat outfit "
    "male count speed seconds pitch ship group fallback tw subtw shaded opaque below";

/// A style that makes something other than an image.
struct FileStyle {
    std::string_view name;
    std::string_view endings;
    // Empty where the style takes no kind; a `kind` option with a value is then refused.
    std::string_view kinds;
    Bytes (*make)(const std::filesystem::path&, const Recipe&);
};

// The composer and the peak are template arguments so that each pairing is a plain function that
// fits `FileStyle::make`. A peak of 55 becomes 0.55.
template <Track (*compose)(const Recipe&), int peakPercent>
Bytes makeSound(const std::filesystem::path& path, const Recipe& recipe) {
    return compose(recipe).encode(path.extension() == ".mp3", peakPercent / 100.0);
}

Bytes makeParticles(const std::filesystem::path& path, const Recipe& recipe) {
    return path.extension() == ".json" ? particleJson(recipe) : particleXml(recipe);
}

Bytes makeSkeleton(const std::filesystem::path& path, const Recipe&) {
    // The atlas refers to an image with its own stem: hero.atlas names hero.png.
    return path.extension() == ".json" ? skeletonJson() : skeletonAtlas(path.stem().string() + ".png");
}

constexpr FileStyle fileStyles[] = {
    {"music", ".mp3 .wav", musicKinds, makeSound<composeMusic, 60>},
    {"sound", ".mp3 .wav", effectKinds, makeSound<composeEffect, 55>},
    {"voice", ".mp3 .wav", "", makeSound<composeVoice, 40>},
    {"particles", ".json .pex", particleKinds, makeParticles},
    {"skeleton", ".json .atlas", "", makeSkeleton},
};

bool isAmong(std::string_view word, std::string_view words) {
    // The spaces around both make whole words match: "tw" is not found in "subtw" alone.
    return contains(fmt::format(" {} ", words), fmt::format(" {} ", word));
}

const FileStyle* findFileStyle(std::string_view path, const Recipe& recipe) {
    for (const FileStyle& style : fileStyles)
        if (style.name == recipe.style && isAmong(std::filesystem::path(path).extension().string(), style.endings))
            return &style;
    return nullptr;
}

const ImageStyle* findImageStyle(std::string_view path, const Recipe& recipe) {
    if (!path.ends_with(".png")) return nullptr;
    // The pointer returned outlives this loop, so a family must be a view of lasting storage, not
    // a container that owns its styles.
    for (const auto family : {surfaceStyles(), markStyles(), sceneryStyles(), portraitStyles(), machineStyles(),
                              effectStyles(), helpStyles()})
        for (const ImageStyle& style : family)
            if (style.name == recipe.style) return &style;
    return nullptr;
}

std::string checkOption(const std::string& option, const std::string& value, std::string_view kinds) {
    // The name is checked before the value, so an unknown option is reported even when it is
    // empty.
    if (!isAmong(option, knownOptions)) return "no option " + option;
    // A master row may lack the field that the value was to come from.
    if (value.empty()) return {};
    if (isAmong(option, "color rim hair") && !findColor(value)) return "no colour " + value;
    if (option == "glyph" && !findGlyph(value)) return "no glyph " + value;
    if (option == "kind" && !isAmong(value, kinds)) return fmt::format("no kind {} among: {}", value, kinds);
    if (option == "time" && !isAmong(value, "day dusk night storm")) return "time is day, dusk, night or storm";
    if (option == "group" && !isAmong(value, "1 2 9")) return "group is 1, 2 or 9";
    return {};
}

Bytes paint(const ImageStyle& style, const Recipe& recipe) {
    Sheet sheet(recipe);
    const Box box = sheet.area();
    const auto draw = [&] {
        // The outer call puts the origin at the middle of the sheet, where the flip and the turn
        // apply; the inner one moves it back, so that the style draws in its usual coordinates.
        sheet.at(box.middleX(), box.middleY(), recipe.has("flip") ? -1 : 1, 1, recipe.number("turn", 0),
                 [&] { sheet.at(-box.middleX(), -box.middleY(), 1, 1, 0, [&] { style.draw(sheet); }); });
    };
    if (recipe.has("alpha"))
        sheet.faded(white.withAlpha(recipe.number("alpha", 1)), draw);
    else
        draw();
    return sheet.png();
}

} // namespace

std::string checkRecipe(std::string_view path, const Recipe& recipe) {
    const ImageStyle* image = findImageStyle(path, recipe);
    const FileStyle* other = findFileStyle(path, recipe);
    if (!image && !other) return fmt::format("no style {} makes a file like {}", recipe.style, path);
    // Sounds, particles and skeletons pass without a size.
    if (image && recipe.width == 0) return "an image needs a size";
    // `other` is set whenever `image` is null, since having neither has returned above; the choice
    // of kinds relies on that.
    for (const auto& [option, value] : recipe.options)
        if (auto error = checkOption(option, value, image ? image->kinds : other->kinds); !error.empty()) return error;
    return {};
}

Bytes render(std::string_view path, const Recipe& recipe) {
    if (const ImageStyle* image = findImageStyle(path, recipe)) return paint(*image, recipe);
    const FileStyle* other = findFileStyle(path, recipe);
    // Without a matching style the result is empty, the same as when making the file fails.
    return other ? other->make(path, recipe) : std::nullopt;
}

} // namespace torva::art
