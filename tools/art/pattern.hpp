#pragma once

#include "base/record.hpp"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace torva::art {

/// The rows of every master table, by table name.
using Tables = std::map<std::string, std::vector<Record>, std::less<>>;

/// One of the paths that a pattern stands for, and the choices that led to it.
struct Match {
    std::string path;
    /// What each pair of braces became, from left to right.
    std::vector<std::string> values;
    /// The place of the first pair's value among its alternatives, from 0.
    std::size_t place = 0;
    /// The master row, when the pattern walks a table.
    Record row;

    /// A word of a recipe for this path: one of `a|b|c` by `place`, with `{1}` and `{field}` filled in.
    [[nodiscard]] std::string fill(std::string_view word) const;
};

struct Expansion {
    std::vector<Match> matches;
    std::string error;
};

/// Expands `{1..6}`, `{000..029}`, `{a,b,7..9}` and `{@table.field:width?field=value}` in every combination.
/// `{=1}` repeats what the first braces became, and `{=field}` is a field of the row.
/// `{@~table}` stands for nothing, and is no error, when there is no such table.
[[nodiscard]] Expansion expand(std::string_view pattern, const Tables& tables);

} // namespace torva::art
