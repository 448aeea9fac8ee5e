#pragma once

#include "base/record.hpp"

#include <optional>

namespace torva::home {

/// A feature that opens at a commander level, and the text that says so.
struct LevelGate {
    int text = 0;
    Record level;
};

/// Where a banner or a popup entry leads.
struct ServerLink {
    std::string link; ///< A scene's name without "mode_", or "news"; empty for nowhere.
    Record post;      ///< Absent without a `linkcase`.

    [[nodiscard]] static ServerLink of(const Record& entry);
    [[nodiscard]] bool opensNews() const { return link == "news"; }
    /// The gate that keeps this player out, if any.
    [[nodiscard]] std::optional<LevelGate> gateFor(const Record& user) const;
};

} // namespace torva::home
