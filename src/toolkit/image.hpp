#pragma once

#include "platform/display.hpp"

#include <optional>

namespace torva {

/// Art is drawn at twice the logical size.
inline constexpr double artScale = 0.5;

enum class Filter { Grey, Brown, Dark, Blue };

/// A picture as the game shows it: centred and at half scale. `scaledBy` multiplies that half; `withScale` replaces it.
class Image : public Chainable<Image, Sprite> {
public:
    using Chainable::Chainable;

    /// Whether the white placeholder stands in for a missing file.
    [[nodiscard]] bool nonImg() const;
    /// Shows another file in its place.
    void setPath(std::string_view path) const;

    void changeEffect(Filter filter = Filter::Grey) const;
    void resetEffect() const;
    /// Pulses the exposure up to `peak` and back, `count` times.
    void flash(double time = 300, int count = 1, double peak = 3) const;
};

/// Paths under "image/document/" come from the downloaded files first, all others from the shipped ones first.
Image setImage(Group parent, std::string_view path);
/// The texture that `setImage` would show; null, and not reported as missing, when there is none.
[[nodiscard]] Texture findTexture(std::string_view path);
/// The folder that holds the file, the resources first.
[[nodiscard]] std::optional<Folder> setImageCheck(std::string_view path);
[[nodiscard]] std::string setImgName(std::string_view name);
/// Art that carries words may come in Traditional Chinese beside the Japanese: "a/b.png" and "a/b_tw.png".
[[nodiscard]] std::string chinesePathOf(std::string_view path);

/// The gold tint of a special weapon's frame.
void fillspWeapon(Node frame);

} // namespace torva
