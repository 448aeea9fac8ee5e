#pragma once

#include "base/record.hpp"

namespace torva::menu {

enum class ArchiveKind { MainStory = 1, Events = 2 };

struct ArchivedStory {
    std::string title;
    Record script;
    bool unlocked = true;
};

/// A chapter, an event or a character, with its stories in the reply's order.
struct ArchiveShelf {
    int no = 0;
    std::vector<ArchivedStory> stories;
};

struct Archive {
    std::vector<ArchiveShelf> chapters; ///< Those that occur, ascending.
    std::vector<ArchiveShelf> characters;
};

/// Nothing when the reply has no stories of that kind.
[[nodiscard]] std::optional<Archive> readArchive(const Record& reply, ArchiveKind kind);

} // namespace torva::menu
