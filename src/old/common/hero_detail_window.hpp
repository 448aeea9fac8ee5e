#pragma once

#include "base/record.hpp"
#include "platform/display.hpp"

#include <functional>
#include <string>
#include <vector>

/// The earlier hero detail popup: one hero of the player or of another, as "heropage.php" reports it, with its
/// statuses, its four equipment slots and the hero as a motion character that changes motion at each tap.
namespace torva::old {

/// The hero that a record names: `no`, else the number before the first "-" of `avatar`.
[[nodiscard]] int heroNumberOf(const Record& hero);

/// The statuses of the reply's `sum` that the window lists, in the status table's order: above 0, and no STR, AGI
/// or INT. Each {name, value}.
[[nodiscard]] std::vector<std::pair<std::string, Record>> listedStatuses(const Record& sum);

/// An item's name with its refine grade, "<name>+2" for `color` 3.
[[nodiscard]] std::string refinedName(const Record& name, const Record& color);

/// The motions that the character cycles through, one a tap.
inline constexpr std::string_view heroDetailMotions[] = {"idle", "victory", "attack", "die", "damage", "walk"};

/// Opens the window on `front_ui` for the hero of `owner`'s account; it goes with `opener`, the screen or window that
/// opens it. `onShown` runs once the content stands. A second call empties the first window.
Group makeHeroDetailWindow(Owner opener, const Record& owner, const Record& hero, std::function<void()> onShown = {});

} // namespace torva::old
