#pragma once

#include "base/record.hpp"
#include "platform/node.hpp"

/// Celebrations of a unit's growth. Each swallows all input while it plays; after that a tap removes it and calls
/// `onEnd`. All but the banner stand above every layer and outlast a scene switch.
namespace torva {

/// Of a character that has reached its `rank`.
void rankUpEffect(Owner owner, const Record& chara, Action onEnd = {});

/// Of a character that has reached its `break_level`.
void breakUpEffect(Owner owner, const Record& chara, Action onEnd = {});

/// A banner over the blurred screen: `enhanceEffect(window_, "Lvアップ", 10, 12, [this] { redraw(); })`.
void enhanceEffect(Owner owner, std::string_view title, const Record& oldValue, const Record& newValue,
                   Action onEnd = {});

struct ClassOpening {
    int formerClass = 1;
    int formerIconClass = 1; ///< The other class that the new one required.
    int newClass = 6;
    int gender = 1;
};

/// Of a protagonist's class that has opened.
Group classOpenEffect(Owner owner, const ClassOpening& opening, Action onEnd = {});

} // namespace torva
