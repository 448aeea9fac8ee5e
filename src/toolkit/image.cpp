/*
 * Finds the texture for a path and turns it into a half-scale sprite. findTexture tries the
 * Traditional Chinese name when the language asks for it, then the plain name, each in both
 * folders. Only setImage and setPath go on to report a missing file and show the white
 * placeholder, and they leave a Placeholder mark on the node, which nonImg reads back.
 */
#include "toolkit/image.hpp"

#include "base/strings.hpp"
#include "core/settings.hpp"
#include "toolkit/motion.hpp"

#include <fmt/format.h>

namespace torva {
namespace {

constexpr std::string_view placeholderPath = "image/ui/white.png";

struct Placeholder {
    bool standsIn = false;
};

Texture placeholderFor(std::string_view path) {
    files::reportMissing(path);
    return loadTexture(placeholderPath, Folder::Resources);
}

// The path decides only which folder goes first; the other is still tried, so a null result means
// that neither holds the file. On the simulator the resources come first even for documents.
Texture findFile(std::string_view path) {
    const bool downloadedFirst = contains(path, "image/document/") && !isSimulator();
    const Texture texture = loadTexture(path, downloadedFirst ? Folder::Documents : Folder::Resources);
    return texture ? texture : loadTexture(path, downloadedFirst ? Folder::Resources : Folder::Documents);
}

/// Art that carries words may come in Traditional Chinese beside the Japanese: "a/b.png" and "a/b_tw.png".
std::string chinesePathOf(std::string_view path) {
    const auto dot = path.rfind('.');
    // A dot before the last slash belongs to a folder, so "v1.2/icon" becomes "v1.2/icon_tw" and
    // not "v1_tw.2/icon".
    if (dot == std::string_view::npos || path.find('/', dot) != std::string_view::npos)
        return std::string(path) + "_tw";
    return fmt::format("{}_tw{}", path.substr(0, dot), path.substr(dot));
}

Effect effectOf(Filter filter) {
    switch (filter) {
    case Filter::Brown: return effect::monotone({0.4, 0.05, 0, 0.5});
    case Filter::Dark: return effect::exposure(-0.8);
    case Filter::Blue: return effect::monotone({0.1, 0.1, 1.5, 0.5});
    case Filter::Grey: break;
    }
    return effect::grayscale();
}

} // namespace

bool Image::nonImg() const {
    const auto* placeholder = attached<Placeholder>();
    return placeholder && placeholder->standsIn;
}

void Image::setPath(std::string_view path) const {
    if (!alive()) return;
    const Texture texture = findTexture(path);
    setTexture(texture ? texture : placeholderFor(path));
    // A node that never showed the placeholder gets no mark when its file is found; one that did
    // has its mark cleared, so that nonImg follows the latest path.
    if (!texture || nonImg()) attach<Placeholder>().standsIn = !texture;
}

void Image::changeEffect(Filter filter) const {
    setEffect(effectOf(filter));
}

void Image::resetEffect() const {
    clearEffect();
}

void Image::flash(double time, int count, double peak) const {
    setEffect(effect::exposure());
    // A negative count becomes 0 before it reaches the pulse.
    pulseExposure(*this, time, peak, std::max(count, 0));
}

Image setImage(Group parent, std::string_view path) {
    if (!parent.alive()) return {};
    const Texture texture = findTexture(path);
    const Image image(newSprite(parent, texture ? texture : placeholderFor(path)).id());
    if (!texture) image.attach<Placeholder>().standsIn = true;
    return image.withScale(artScale);
}

Texture findTexture(std::string_view path) {
    if (setting().language == "tw")
        if (Texture chinese = findFile(chinesePathOf(path))) return chinese;
    return findFile(path);
}

std::optional<Folder> setImageCheck(std::string_view path) {
    for (const Folder folder : {Folder::Resources, Folder::Documents})
        if (files::exists(path, folder)) return folder;
    return std::nullopt;
}

std::string setImgName(std::string_view name) {
    return std::string(name) + (LangMaster == "ja" ? ".png" : "_e.png");
}

void fillspWeapon(Node frame) {
    frame.setEffect(effect::monotone({2, 0.8, 0, 1}));
}

} // namespace torva
