#pragma once

#include "platform/display.hpp"

#include <map>

namespace torva::skeletal {

/// A picture on an atlas page. The packer may have turned it, and cut away its transparent edges.
struct Region {
    Texture page;
    Size pageSize;
    Point corner;
    Size size;     ///< Of what was kept, upright.
    Size original; ///< Before cutting.
    Point offset;  ///< What was cut on the left and at the bottom.
    bool turned = false;

    /// What was kept, in fractions of the original picture from its top left corner.
    [[nodiscard]] Bounds kept() const;
    /// From such fractions to fractions of the page.
    [[nodiscard]] Point onPage(Point fraction) const;
};

using Atlas = std::map<std::string, Region>;

/// Nothing when the text is garbled or a page cannot be loaded.
[[nodiscard]] std::optional<Atlas> readAtlas(std::string_view text,
                                             const std::function<Texture(std::string_view name)>& loadPage);

} // namespace torva::skeletal
