#pragma once

#include "base/record.hpp"
#include "toolkit/image.hpp"

namespace torva {

/// Where a character's picture stands.
struct ArtPlacement {
    Point position;
    double scale = artScale;

    /// From a master's [x, y, scale].
    [[nodiscard]] static ArtPlacement from(const Record& triple) {
        return {{triple[1].number(), triple[2].number()}, triple[3].number(artScale)};
    }

    Image draw(Group parent, std::string_view path) const {
        return setImage(parent, path).at(position).withScale(scale);
    }
};

} // namespace torva
