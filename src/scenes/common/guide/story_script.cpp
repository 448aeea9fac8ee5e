/*
 * Turns a script into rows that are ready to play, with language, player's name and speakers'
 * names already filled in.
 */
#include "scenes/common/guide/story_script.hpp"

#include "scenes/common/guide/cast.hpp"

#include <algorithm>

namespace torva {
namespace {

// Keeps a field that is not text, which changes nothing on stage, apart from an empty text, which
// does.
std::optional<std::string> pathIn(const Record& field) {
    return field.isText() ? std::optional(field.text()) : std::nullopt;
}

StoryRow readRow(const Record& row) {
    const int speaker = row["speaker"].integer();
    // The row's own name wins over the speaker's; speaker 0 is not looked up.
    return {.background = pathIn(row["bg"]),
            .music = pathIn(row["bgm"]),
            .sound = row["se"].text(),
            .cast = {row["left"].asInteger(), row["center"].asInteger(), row["right"].asInteger()},
            .speaker = speaker,
            .name = row["name"].present() || speaker == 0 ? spokenText(row["name"]) : speakerName(speaker),
            .text = spokenText(row["text"]),
            .shakes = row["shake"].isSet()};
}

} // namespace

std::vector<StoryRow> readStoryScript(const Record& script) {
    std::vector<StoryRow> rows;
    for (const Record& row : script.valuesByKey())
        rows.push_back(readRow(row));
    // A script of nothing but scenery and sounds is dropped whole. An empty list passes the test
    // too and stays empty.
    if (std::ranges::all_of(rows, [](const StoryRow& row) { return row.text.empty(); })) rows.clear();
    return rows;
}

} // namespace torva
