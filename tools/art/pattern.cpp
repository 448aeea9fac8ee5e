/*
 * Expands a path pattern into the paths it stands for. The pattern is eaten from the left while a
 * list of half-built matches grows: each pair of braces yields a list of choices, and every match
 * is copied once for every choice. A pair that starts with '=' adds no matches and only appends
 * text worked out from what each match has gathered. Problems come back as text in an error field,
 * and the first one ends the work.
 */
#include "tools/art/pattern.hpp"

#include "base/strings.hpp"

#include <algorithm>
#include <fmt/format.h>
#include <set>

namespace torva::art {
namespace {

constexpr std::size_t mostMatches = 5000;

// The row stays empty for a choice that was written out in the pattern.
struct Choice {
    std::string value;
    Record row;
};

// The list counts only while the error is empty. An empty list without an error is valid and
// leaves the pattern with no paths.
struct Choices {
    std::vector<Choice> list;
    std::string error;
};

/// Cuts what follows `mark` off the text and returns it.
std::string takeSuffix(std::string& text, char mark) {
    const auto at = text.find(mark);
    if (at == std::string::npos) return {};
    std::string suffix = text.substr(at + 1);
    text.resize(at);
    return suffix;
}

// Never shortens: the min keeps the unsigned subtraction from wrapping when the value is longer
// than the width.
std::string padded(const std::string& value, std::size_t width) {
    return std::string(width - std::min(width, value.size()), '0') + value;
}

Choices listedChoices(std::string_view list) {
    Choices choices;
    for (const auto& item : explode(",", list)) {
        const auto ends = explode("..", item);
        if (ends.size() == 1) {
            choices.list.push_back({item});
            continue;
        }
        // An end that is no number becomes -1, so the check below refuses it together with
        // negative ones.
        const std::int64_t first = Record(ends.front()).integer(-1);
        const std::int64_t last = Record(ends.back()).integer(-1);
        // Stops a huge range before its list is built. The limit on the whole product is applied
        // in expand.
        if (first < 0 || last < first || last - first > std::int64_t{mostMatches})
            return {.error = "bad range " + item};
        // The first end, as written, sets the width: 000..029 gives 000, 001 and so on, while
        // 8..10 gives 8, 9, 10.
        for (auto number = first; number <= last; ++number)
            choices.list.push_back({padded(std::to_string(number), ends.front().size())});
    }
    return choices;
}

Choices rowChoices(std::string name, const Tables& tables) {
    // The order of the cuts matters. The filter goes first, so that a '.' or ':' in its value is
    // left alone, and the width goes before the field it follows. "card.id:3?rank=5" leaves the
    // table "card", field "id", width 3 and the filter rank = 5.
    std::string filterField = takeSuffix(name, '?');
    const std::string filterValue = takeSuffix(filterField, '=');
    const int width = std::clamp(Record(takeSuffix(name, ':')).integer(), 0, 10);
    const std::string field = takeSuffix(name, '.');
    const bool optional = name.starts_with('~');
    const auto table = tables.find(name.substr(optional ? 1 : 0));
    if (table == tables.end()) return {.error = optional ? "" : "no master table " + name};

    Choices choices;
    std::set<std::string> seen;
    for (const Record& row : table->second) {
        const std::string value = row[field.empty() ? "no" : field].text();
        const bool wanted = filterField.empty() || row[filterField].text() == filterValue;
        // The first wanted row with a value stands for it, and later duplicates are dropped. Rows
        // that fail the filter are not remembered, so they cannot hide a wanted one.
        if (wanted && !value.empty() && seen.insert(value).second) choices.list.push_back({padded(value, width), row});
    }
    return choices;
}

// The choices of the rightmost braces change fastest in the result.
std::vector<Match> combine(const std::vector<Match>& matches, std::string_view before, const Choices& choices) {
    std::vector<Match> combined;
    for (const Match& match : matches) {
        for (std::size_t place = 0; place < choices.list.size(); ++place) {
            const Choice& choice = choices.list[place];
            Match& next = combined.emplace_back(match);
            next.path += std::string(before) + choice.value;
            // Has to run before the value is added, since an empty list of values is what marks
            // the first pair of braces.
            if (next.values.empty()) next.place = place;
            next.values.push_back(choice.value);
            // A written-out choice has no row, so the match keeps the one it found earlier.
            next.row = choice.row.orElse(next.row);
        }
    }
    return combined;
}

} // namespace

std::string Match::fill(std::string_view word) const {
    const auto equals = word.find('=');
    const std::size_t valueStart = equals == std::string_view::npos ? 0 : equals + 1;
    const auto alternatives = explode("|", word.substr(valueStart));
    // Only the part after '=' has alternatives, and they repeat: "color=red|gold" at place 3 takes
    // 3 % 2 = 1 and gives "color=gold".
    std::string filled = std::string(word.substr(0, valueStart)) + alternatives[place % alternatives.size()];
    for (auto open = filled.find('{'); open != std::string::npos;) {
        const auto close = filled.find('}', open);
        if (close == std::string::npos) break;
        const std::string name = filled.substr(open + 1, close - open - 1);
        // A name that is not a positive number ends up as 0 and is read as a field of the row. So
        // is a number beyond the values gathered.
        const auto group = static_cast<std::size_t>(std::max(0, Record(name).integer()));
        const std::string value = group >= 1 && group <= values.size() ? values[group - 1] : row[name].text();
        filled.replace(open, close - open + 1, value);
        // Goes on behind the inserted value, so braces inside the data are not filled in again.
        open = filled.find('{', open + value.size());
    }
    return filled;
}

Expansion expand(std::string_view pattern, const Tables& tables) {
    // One empty match gives the first braces something to multiply, and lets a pattern without
    // braces stand for itself.
    std::vector<Match> matches(1);
    for (auto open = pattern.find('{'); open != std::string_view::npos; open = pattern.find('{')) {
        const auto close = pattern.find('}', open);
        if (close == std::string_view::npos) return {.error = "a brace is left open"};
        const auto inside = pattern.substr(open + 1, close - open - 1);
        if (inside.starts_with('=')) {
            // The text is put back into braces without its '=', so {=1} is filled in as {1}.
            for (Match& match : matches)
                match.path +=
                    std::string(pattern.substr(0, open)) + match.fill(fmt::format("{{{}}}", inside.substr(1)));
            pattern.remove_prefix(close + 1);
            continue;
        }
        const Choices choices =
            inside.starts_with('@') ? rowChoices(std::string(inside.substr(1)), tables) : listedChoices(inside);
        if (!choices.error.empty()) return {.error = choices.error};
        // Checked before combining, so an oversized list is never built.
        if (matches.size() * choices.list.size() > mostMatches)
            return {.error = fmt::format("stands for more than {} files", mostMatches)};
        matches = combine(matches, pattern.substr(0, open), choices);
        pattern.remove_prefix(close + 1);
    }
    for (Match& match : matches)
        match.path += pattern;
    return {.matches = std::move(matches)};
}

} // namespace torva::art
