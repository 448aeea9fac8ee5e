/*
 * Loads character records from JSON resources by dotted module name and keeps them in a
 * process-wide map, and holds the small text rules for layout paths, hero keys and bracketed
 * lists.
 */
#include "old/common/figures/motion_data.hpp"

#include "base/strings.hpp"
#include "platform/files.hpp"

#include <map>

namespace torva::old {
namespace {

std::map<std::string, Record, std::less<>>& loadedModules() {
    static std::map<std::string, Record, std::less<>> modules;
    return modules;
}

} // namespace

std::string charaModuleFile(std::string_view module) {
    std::string file(module);
    for (char& letter : file)
        if (letter == '.') letter = '/';
    return file + ".json";
}

bool hasCharaModule(std::string_view module) {
    return loadedModules().contains(module) || files::exists(charaModuleFile(module), Folder::Resources);
}

Record loadCharaModule(std::string_view module) {
    auto& modules = loadedModules();
    if (const auto found = modules.find(module); found != modules.end()) return found->second;
    const auto text = files::read(charaModuleFile(module), Folder::Resources);
    if (!text) return {};
    const Record record = Record::parse(*text);
    // Misses and records that are not maps are not kept, so asking again reads the file again.
    if (record.isMap()) modules.emplace(std::string(module), record);
    return record.isMap() ? record : Record{};
}

std::string completeCharaPath(std::string path) {
    // "hero/a" becomes "document/hero/a" here and "image/document/hero/a" on the next line.
    if (!contains(path, "document/")) path = "document/" + path;
    if (!contains(path, "image/")) path = "image/" + path;
    return path;
}

std::string charaKeyOf(std::string_view key) {
    const auto dash = key.find('-');
    // "10001-b" gives "10001"; "-b" and "a-b" come back whole.
    if (dash == std::string_view::npos || dash == 0) return std::string(key);
    const std::string_view number = key.substr(0, dash);
    for (const char letter : number)
        if (letter < '0' || letter > '9') return std::string(key);
    return std::string(number);
}

bool listFieldHolds(const Record& field, std::string_view value) {
    // The brackets make the match whole: 1000 is not found in "[10001]".
    return contains(field.text(), "[" + std::string(value) + "]");
}

} // namespace torva::old
