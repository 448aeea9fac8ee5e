#pragma once

#include "toolkit/image.hpp"
#include "toolkit/unit_popups.hpp"

namespace torva {

struct SkillCardOptions {
    Record master; ///< In place of the skill's own.
    bool frame = false;
};

/// A skill at that level on a card of 216 by 108 units around its origin. Its ink is dark, so a caller that draws its
/// own frame draws a light one.
Group skillStatus(Group parent, const Record& skill, int level, const SkillCardOptions& options = {});

/// The window that tells what a skill does.
CheckWindow skillStatusWindow(const Record& skill, const SkillWindowOptions& options = {});

/// A skill's icon of that size, which opens its window.
Image newSkillIcon(Group parent, const Record& skill, double size, const SkillWindowOptions& options = {});

struct TextBlockStyle {
    Size area;
    double wrap = 0;
    double size = 10;
    Color color = white;
};

/// Paragraphs, one under the other, that scroll when they outgrow the area. The origin is its top left corner.
Group newScrollingText(Group parent, const std::vector<std::string>& paragraphs, const TextBlockStyle& style);

} // namespace torva
