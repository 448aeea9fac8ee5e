/*
 * Prints a record to the debug output as indented text, in one of two layouts. Both public dump
 * functions pass through `dump`, which sends a collection to the recursive `dumpTable` and prints
 * a lone value after its type name.
 */
#include "core/dumpers.hpp"

#include "base/strings.hpp"
#include "platform/log.hpp"

#include <fmt/format.h>

namespace torva {
namespace {

enum class Fields { OneLine, LineEach };

std::string plainText(const Record& value) {
    return value.isBool() ? value.json() : value.text("nil");
}

// Nested tables print as the loop meets them, while one-line fields wait in `gathered` until it
// ends. So {a: 1, t: {b: 2}, c: 3} prints the block of t first, then "[a] => 1, [c] => 3".
void dumpTable(std::string_view name, const Record& table, const std::string& indent, Fields layout) {
    print(fmt::format("{}[{}](array) = {{", indent, name));
    const std::string inner = indent + '\t';
    std::vector<std::string> gathered;
    for (const auto& [key, value] : table.entries()) {
        if (value.isCollection())
            dumpTable(key, value, inner, layout);
        else if (layout == Fields::OneLine)
            gathered.push_back(fmt::format("[{}] => {}", key, plainText(value)));
        else
            print(fmt::format("{}{} => {}", inner, key, plainText(value)));
    }
    if (!gathered.empty()) print(inner + join(gathered, ", "));
    print(indent + "}");
}

void dump(const Record& value, Fields layout) {
    // The outermost collection has no key of its own, so it goes by the name "1".
    if (value.isCollection())
        dumpTable("1", value, "", layout);
    else
        print(fmt::format("[{}] = {}", typeOf(value), plainText(value)));
}

} // namespace

std::string_view typeOf(const Record& value) {
    if (value.isText()) return "string";
    if (value.isNumber()) return "number";
    if (value.isBool()) return "boolean";
    return value.isCollection() ? "table" : "nil";
}

void var_dump(const Record& value) {
    dump(value, Fields::OneLine);
}

void pr(const Record& value) {
    dump(value, Fields::LineEach);
}

} // namespace torva
