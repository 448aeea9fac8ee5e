#pragma once

#include "platform/node.hpp"

#include <optional>
#include <string>
#include <vector>

namespace torva {

struct ResultEntry {
    std::string image;
    std::string name;
    std::string quantity; ///< Not shown when empty.
    std::string tag;      ///< A word over the top of the picture, which moves with it.
    /// Draws more into the entry, whose origin is the picture's centre.
    std::function<void(Group cell)> adorn;
    Action onFlashed;
};

inline constexpr double resultEntrySize = 60;

struct ResultEntryLayout {
    double rowShift = 0; ///< Of a single row.
    int columns = 6;     ///< More entries than these go into a scrolling grid.
};

/// A window that shows what was won: the blurred screen between two bands, a title, entries and "確認". Its origin is
/// the screen's centre, and each part goes in front of what is there already.
class ResultFrame : public Chainable<ResultFrame, Group> {
public:
    using Chainable::Chainable;

    /// Particles, the jingle and the looping sound, which lasts until "確認" or the window's removal.
    void addFanfare() const;
    void addTitle(std::string_view title, double size = 30, double y = -15) const;
    void addEntries(const std::vector<ResultEntry>& entries, const ResultEntryLayout& layout = {}) const;
    /// `onConfirm` runs once, at the press, while the window still fades.
    void addConfirmButton(Action onConfirm) const;
};

[[nodiscard]] ResultFrame openResultFrame();

} // namespace torva
