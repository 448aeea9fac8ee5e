#pragma once

#include "base/record.hpp"
#include "toolkit/popup.hpp"

#include <functional>
#include <string>
#include <vector>

/// The earlier before-and-after comparison of a piece of equipment: its thumbnails and power on either side of an
/// arrow, and the statuses that the step shows.
namespace torva::old {

struct StrengtheningResultOptions {
    Record before;
    Record after;
    std::string bgType; ///< "evo", "mix", any other text (smoke A), or "" for the plain band.
    bool zeroView = true;
    bool equalView = true;
    double addHeight = 0;
};

struct StatusRow {
    std::string key;
    std::string name;
    double before = 0;
    double after = 0;
};

/// The rows that the window lists, in the order of the status names.
[[nodiscard]] std::vector<StatusRow> resultRows(const Record& before, const Record& after, bool zeroView,
                                                bool equalView);
/// 135 + the rows' block + 5, at least 200, and `addHeight` more.
[[nodiscard]] double resultWindowHeight(std::size_t rows, double addHeight);

struct StrengtheningResultWindow {
    Group group;
    Popup window; ///< A caller may add its own controls.
    double width = 0;
    double height = 0;

    /// Removes the window and its capture and calls the window's onClose, once.
    void closeFunc() const;
    [[nodiscard]] double getWidth() const { return width; }
    [[nodiscard]] double getHeight() const { return height; }
};

/// Fills in the records themselves (power, level, stars and mix of `after` from `before` where missing) and opens the
/// window in `parent`.
StrengtheningResultWindow makeStrengtheningResultWindow(Group parent, std::string_view title,
                                                        StrengtheningResultOptions options, Action onClose = {});

} // namespace torva::old
