/*
 * Reads a texture atlas's text into regions by name, and maps points of a region's original
 * picture onto its page. `readBlocks` splits the text into pages and regions, and `readAtlas`
 * gives each region the page that came last before it. One page that fails to load, or one region
 * without a valid "xy" or "size", makes the whole atlas fail.
 */
#include "platform/skeleton/atlas.hpp"

#include "base/numbers.hpp"
#include "base/strings.hpp"

namespace torva::skeletal {
namespace {

/// A line with a name, and the "key: value" lines under it.
struct Block {
    std::string name;
    bool isPage = false;
    std::map<std::string, std::string> fields;

    [[nodiscard]] std::optional<Point> pair(const std::string& key) const {
        const auto field = fields.find(key);
        if (field == fields.end()) return std::nullopt;
        const auto parts = explode(",", field->second);
        const auto first = parseNumber(parts.front());
        const auto second = parseNumber(parts.back());
        return parts.size() == 2 && first && second ? std::optional(Point{*first, *second}) : std::nullopt;
    }

    [[nodiscard]] std::optional<Size> size(const std::string& key) const {
        const auto sides = pair(key);
        // Sides under 1 are refused, so `kept` and `onPage` never divide by zero with sizes read
        // here.
        return sides && sides->x >= 1 && sides->y >= 1 ? std::optional(Size{sides->x, sides->y}) : std::nullopt;
    }
};

/// A page begins at the top and after each blank line.
std::vector<Block> readBlocks(std::string_view text) {
    std::vector<Block> blocks;
    bool pageIsNext = true;
    for (const std::string& rawLine : explode("\n", text)) {
        const std::string_view line = trimmed(rawLine);
        // After a blank line even a name with a colon is a page. As the first block is thus always
        // made from a name, `back` below has a block to add to.
        const std::size_t colon = line.find(':');
        if (line.empty())
            pageIsNext = true;
        else if (colon == std::string_view::npos || pageIsNext)
            blocks.push_back({std::string(line), std::exchange(pageIsNext, false)});
        else
            blocks.back().fields[std::string(trimmed(line.substr(0, colon)))] = trimmed(line.substr(colon + 1));
    }
    return blocks;
}

} // namespace

// The part of the original picture that was packed, in fractions of it. `offset.y` counts from the
// bottom edge: 60 by 40 kept of 100 by 100 at offset (10, 20) spans 0.1 to 0.7 across and 0.4 to
// 0.8 down.
Bounds Region::kept() const {
    const double left = offset.x / original.width;
    const double bottom = 1 - offset.y / original.height;
    return {left, bottom - size.height / original.height, left + size.width / original.width, bottom};
}

Point Region::onPage(Point fraction) const {
    const Bounds box = kept();
    const Point upright{(fraction.x - box.left) * original.width, (fraction.y - box.top) * original.height};
    // `size` is that of the upright picture. A turned one of 60 by 40 covers 40 by 60 on the page,
    // with its top left at (0, 60) from the corner.
    const Point pixel = corner + (turned ? Point{upright.y, size.width - upright.x} : upright);
    return {pixel.x / pageSize.width, pixel.y / pageSize.height};
}

std::optional<Atlas> readAtlas(std::string_view text, const std::function<Texture(std::string_view)>& loadPage) {
    Atlas atlas;
    Texture page;
    Size pageSize;
    for (Block& block : readBlocks(text)) {
        const auto size = block.size("size");
        if (block.isPage) {
            page = loadPage(block.name);
            if (!page) return std::nullopt;
            // The size in the text goes before the texture's own, and `onPage` divides by it.
            pageSize = size.value_or(sizeOf(page));
            continue;
        }
        const auto corner = block.pair("xy");
        if (!corner || !size) return std::nullopt;
        // A repeated name replaces the earlier region, and a "rotate" other than "true" or "90"
        // counts as upright.
        atlas[block.name] = {.page = page,
                             .pageSize = pageSize,
                             .corner = *corner,
                             .size = *size,
                             .original = block.size("orig").value_or(*size),
                             .offset = block.pair("offset").value_or(Point{}),
                             .turned = block.fields["rotate"] == "true" || block.fields["rotate"] == "90"};
    }
    return atlas;
}

} // namespace torva::skeletal
