/*
 * Sorts the server's flat story list into shelves by chapter or event and adds a shelf for each
 * character. Chapter stories find their script in a separate table by scenario number, while
 * character stories carry their own script and a flag that unlocks them.
 */
#include "scenes/menu/rules/archive.hpp"

#include <map>

namespace torva::menu {
namespace {

ArchiveShelf characterShelf(const Record& character) {
    ArchiveShelf shelf{.no = character["chara_no"].integer()};
    for (const Record& story : character["list"].values())
        shelf.stories.push_back({story["name"].text(), story["scenario_data"], story["stage_clear"].isSet()});
    return shelf;
}

} // namespace

std::optional<Archive> readArchive(const Record& reply, ArchiveKind kind) {
    const bool events = kind == ArchiveKind::Events;
    const Record stories = reply[events ? "scenario_info_event" : "scenario_info"];
    const Record scripts = reply[events ? "scenario_data_event" : "scenario_data"];
    if (stories.absent()) return std::nullopt;

    // The map sorts the shelves by number, and the vectors keep the reply's order within each.
    // Chapters 2, 1, 2 become shelf 1 with one story and shelf 2 with two.
    std::map<int, std::vector<ArchivedStory>> byChapter;
    for (const Record& story : stories.values())
        byChapter[story[events ? "event_no" : "chapter"].integer()].push_back(
            {story["title"].text(), scripts[story["scenario_no"].text()]});

    Archive archive;
    for (auto& [no, shelved] : byChapter)
        archive.chapters.push_back({no, std::move(shelved)});
    for (const Record& character : reply["stage_list"].values())
        archive.characters.push_back(characterShelf(character));
    return archive;
}

} // namespace torva::menu
