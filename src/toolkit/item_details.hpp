#pragma once

#include "toolkit/item_info.hpp"

/// What stands inside `itemInfo`.
namespace torva {

/// What the popup shows of an item: the `item_master` row and the item's own picture, except that inside the earlier
/// generation a number that names another thing there than in the live world shows that generation's row and picture.
struct ItemDetailsSource {
    Record row;
    /// Empty for the item's icon.
    std::string picture;
};
[[nodiscard]] ItemDetailsSource itemDetailsSource(const Record& no);
/// An item's picture, name and text, and for equipment its type and the statuses that the options ask for.
void drawItemDetails(Group popup, const Record& no, double height, const ItemInfoOptions& options);
/// A unit's name plate, figure and skills.
void drawRoleDetails(Group popup, const Record& no);

/// The head of the popups of an item and of a career.
struct DetailHead {
    Node icon;
    Point field; ///< The top left corner of the text's plate.
};

struct DetailHeadOptions {
    std::string name;
    std::string text;
    double textWidth = 160;
    bool sparkles = false;
    /// A picture in place of the item's icon, such as a unit's.
    std::string picture;
};

DetailHead drawDetailHead(Group popup, const Record& no, double height, const DetailHeadOptions& options);
void addSparkles(Group popup, Point position, double scale);

/// A master row's expression with the level in place of its placeholder, such as "%d".
[[nodiscard]] std::string withLevel(std::string_view expression, int level);

} // namespace torva
