/*
 * Looks up a text by number in a table read from the resources, picks the language by the player's
 * setting and fills in the parameters. The table is parsed when its per-run object is made, and
 * later lookups share it.
 */
#include "core/text_table.hpp"

#include "core/settings.hpp"
#include "platform/files.hpp"
#include "platform/runtime.hpp"

namespace torva {
namespace {

struct TextTable {
    Record rows = Record::parse(files::read("text/table.json", Folder::Resources).value_or(""));
};

/// In one pass, so that a mark inside a parameter, a guild's name for one, stays as it is.
std::string fillMarks(std::string_view rest, const std::vector<Record>& parameters) {
    std::string text;
    while (!rest.empty()) {
        if (rest.starts_with("{1}") || rest.starts_with("{2}")) {
            // "{1}" gives index 0 and "{2}" index 1. A mark without a parameter is dropped from
            // the text.
            const std::size_t index = rest[1] - '1';
            if (index < parameters.size()) text += parameters[index].text();
            rest.remove_prefix(3);
        } else {
            text += rest.front();
            rest.remove_prefix(1);
        }
    }
    return text;
}

} // namespace

std::string getTextData(int id, const std::vector<Record>& parameters) {
    const Record row = perRun<TextTable>().rows[id];
    // A row with an empty "tw" text falls back to "jp", so a gap in the translation shows
    // Japanese.
    const std::string chinese = setting().language == "tw" ? row["tw"].text() : "";
    return fillMarks(chinese.empty() ? row["jp"].text() : chinese, parameters);
}

std::string_view inPlayersLanguage(std::string_view japanese, std::string_view chinese) {
    return setting().language == "tw" ? chinese : japanese;
}

} // namespace torva
