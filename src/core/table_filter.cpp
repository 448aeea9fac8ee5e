/*
 * Builds the text of a query's condition from records, with each entry's key as the column.
 * `conditionFilter` walks the entries in order and hands nested groups to `tableExplode`, while
 * `keyFilter` makes plain equalities. They share the small helpers that quote a name, quote a
 * value and join terms, and an empty term adds nothing to the text.
 */
#include "core/table_filter.hpp"

#include "base/strings.hpp"

#include <fmt/format.h>

namespace torva {
namespace {

constexpr std::string_view conjunction = " AND ";
constexpr std::string_view alternative = " OR ";

// The empty text is ruled out here because `isHanAlphaNum` accepts it; it is then written as a
// quoted '' and not as nothing. "-5" and "1.5" are quoted too, as they hold more than digits.
bool isDigits(const Record& value) {
    return !value.text().empty() && isHanAlphaNum(value.text());
}

std::string identifier(std::string_view column) {
    return fmt::format("`{}`", replaceAll(column, "`", "``"));
}

/// Backslashes are doubled too: one in front of a quote would undo that quote's doubling.
std::string literal(const Record& value) {
    if (isDigits(value)) return value.text();
    return fmt::format("'{}'", replaceAll(replaceAll(value.text(), "\\", "\\\\"), "'", "''"));
}

std::string equality(std::string_view column, const Record& value) {
    return fmt::format("{} = {}", identifier(column), literal(value));
}

// Digits are compared with =, other text with LIKE. Lists and keys go through `equality` instead,
// which uses = for both.
std::string comparison(std::string_view column, const Record& value) {
    return isDigits(value) ? equality(column, value) : fmt::format("{} LIKE {}", identifier(column), literal(value));
}

void append(std::string& filter, std::string_view joiner, std::string_view term) {
    if (term.empty()) return;
    if (!filter.empty()) filter += joiner;
    filter += term;
}

std::string anyOf(std::string_view column, const Record& values) {
    std::string terms;
    for (const Record& value : values.values())
        append(terms, alternative, equality(column, value));
    return terms;
}

void appendGroup(std::string& filter, const std::string& group) {
    if (group.empty()) return;
    // AND binds tighter than OR, so a group that holds an OR needs its parentheses to stay one
    // condition.
    const bool bare = contains(filter, conjunction) && !contains(group, alternative);
    append(filter, conjunction, bare ? group : "(" + group + ")");
}

// A list under one of these columns is joined by OR to what stands before it, so the order of the
// entries matters: `type` 3 followed by `id` [1, 2] gives `type` = 3 OR `id` = 1 OR `id` = 2.
bool takesAlternatives(std::string_view column) {
    return column == "id" || column == "mid" || column == "no" || column == "score";
}

} // namespace

bool isHanAlphaNum(std::string_view text) {
    return text.find_first_not_of("0123456789") == std::string_view::npos;
}

std::string tableExplode(const Record& members, std::string_view joiner) {
    std::string terms;
    std::string groups;
    for (const auto& [key, member] : members.entries()) {
        if (!member.isCollection())
            append(terms, joiner, comparison(key, member));
        else if (!member.empty())
            append(groups, alternative,
                   "(" + (member.isList() ? anyOf(key, member) : tableExplode(member, joiner)) + ")");
    }
    // The alternatives get a pair of parentheses of their own only when plain terms stand before
    // them. With " AND ", a = 1 and b = [2, 3] give `a` = 1 AND ((`b` = 2 OR `b` = 3)).
    append(terms, joiner, terms.empty() || groups.empty() ? groups : "(" + groups + ")");
    return terms;
}

std::string conditionFilter(const Record& condition) {
    std::string filter;
    for (const auto& [key, value] : condition.entries()) {
        if (key == "cOR")
            appendGroup(filter, tableExplode(value, alternative));
        else if (key == "cAND")
            appendGroup(filter, tableExplode(value, conjunction));
        else if (key == "freeFields")
            append(filter, conjunction, value.text());
        else if (value.isCollection() && takesAlternatives(key))
            append(filter, alternative, anyOf(key, value));
        else
            append(filter, conjunction, comparison(key, value));
    }
    return filter;
}

std::string keyFilter(const Record& key) {
    std::string filter;
    for (const auto& [column, value] : key.entries())
        append(filter, conjunction, equality(column, value));
    return filter;
}

} // namespace torva
