#pragma once

#include "base/record.hpp"
#include "platform/display.hpp"
#include "toolkit/image.hpp"
#include "toolkit/text.hpp"

#include <optional>
#include <string>
#include <vector>

/// The three small pictures with which every earlier screen shows a thing: an item or a piece of equipment, a hero,
/// and a player's avatar. Each is a group around one picture, with marks in its corners.
namespace torva::old {

/// What an item thumbnail shows beside the picture; the item master fills what is left empty.
struct ItemThumbOptions {
    std::optional<int> frame;
    std::optional<int> grade; ///< Stars.
    std::optional<int> type;  ///< Attribute mark.
    std::optional<std::string> attackType;
    std::optional<double> qty;
    int lv = 0;
    int evo = 0;  ///< Red stars.
    int hero = 0; ///< The wearer.
    std::optional<std::string> name;
    int mix = 0; ///< Refinement: above 1, "+" and mix - 1 after the name.
};

class ItemThumb {
public:
    ItemThumb() = default;
    ItemThumb(Group group, Image thum, Image frame, double pictureWidth);

    Group group;
    Image thum;
    Image frame;
    Text name;
    std::vector<Image> stars;

    /// A green outline in place of any selection, with a label when one is given.
    void setSelectLine(std::optional<std::string> label = {}) const;
    void resetSelectLine() const;
    /// Greys the picture and the border under a dark veil.
    void changeEffect() const;
    void resetEffect() const;
    /// Flashes the picture and the border; false when the thumbnail is gone.
    bool flash(double ms = 300) const;
    [[nodiscard]] double getWidth() const;
    [[nodiscard]] double getHeight() const;

private:
    double pictureWidth_ = 0;
};

/// The number may also be "money" or "gem". With `withCount`, the player's stack gives the count.
ItemThumb makeItemThum(Group parent, const Record& number, ItemThumbOptions options = {}, bool withCount = false);

struct HeroThumbOptions {
    Record lv; ///< A number, or "" for no level.
    int rank = 0;
    std::optional<int> color;
    std::optional<int> type;
    std::optional<std::string> attackType;
    std::optional<std::string> name;

    /// No level, no stars, frame 1 and no marks.
    [[nodiscard]] static HeroThumbOptions none() { return {.color = 1, .type = 0, .attackType = ""}; }
};

class HeroThumb {
public:
    Group group;
    Image thum;
    Image frame;

    /// Darkens the picture; "enemy" tints it purple.
    void changeEffect(std::string_view mode = {}) const;
    void flash() const;
    [[nodiscard]] double getWidth() const;
    [[nodiscard]] double getHeight() const;
};

/// The key is a hero number, or "<hero>-<avatar>" to lay the avatar's costume over it. Without options the player's
/// `heroes` row gives the level, the stars and the frame. With `withLongPress`, holding it shows "説明表示する".
HeroThumb makeHeroThum(Group parent, const Record& key, std::optional<HeroThumbOptions> options = {},
                       bool withLongPress = false);

struct AvatarOptions {
    Record vip;
    Record lv;
};

/// A player's avatar `size` wide; a missing avatar number, 0 or "" shows avatar 10031.
Group makeAvatar(Group parent, const Record& avatar, double size, bool mirrored = false,
                 const AvatarOptions& options = {});

} // namespace torva::old
