#include "localserver/frame/content.hpp"

#include "base/disk.hpp"
#include "localserver/frame/language.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace torva::server {
namespace fs = std::filesystem;
namespace {

/// The feature whose files are the earlier generation's.
constexpr std::string_view earlierFeature = "old";

std::optional<std::string> readInside(const fs::path& folder, std::string_view name) {
    const auto file = disk::inside(folder, name);
    return file ? disk::read(*file) : std::nullopt;
}

Record readJson(const fs::path& folder, std::string_view name) {
    return Record::parse(readInside(folder, name).value_or(""));
}

std::string numberOf(const Record& row, const std::string& place) {
    for (const char* field : {"no", "id", "level", "rank"})
        if (row[field].present()) return row[field].text();
    return place;
}

void mergeRows(Record& table, const Record& rows) {
    for (const auto& [key, row] : rows.entries()) {
        const std::string number = rows.isList() ? numberOf(row, key) : key;
        if (Record earlier = table[number]; earlier.isMap())
            for (const auto& [field, value] : row.entries()) {
                // The form that stood beside a text which this row writes anew is the old text's, not this one's.
                const std::string form = formOf(field);
                if (!isForm(field) && row[form].absent() && earlier[field] != value) earlier.erase(form);
                earlier.set(field, value);
            }
        else
            table.set(number, row);
    }
}

} // namespace

Record Content::gather(std::string_view name, const std::function<bool(const fs::path&)>& take) {
    Record table = Record::map();
    for (const fs::path& feature : featureFolders())
        if (take(feature)) mergeRows(table, readJson(feature / "masters", std::string(name) + ".json"));
    return table;
}

Record Content::table(std::string_view name) {
    if (const auto found = tables_.find(name); found != tables_.end()) return found->second;
    const Record table = gather(name, [](const fs::path&) { return true; });
    // A name that anyone may send is kept only when it names a table, so that made-up names take no memory.
    if (!table.empty()) tables_.emplace(name, table);
    return table;
}

Record Content::table(std::string_view name, Generation generation) {
    const std::string key = fmt::format("{}/{}", generation == Generation::Earlier ? earlierFeature : "", name);
    if (const auto found = generationTables_.find(key); found != generationTables_.end()) return found->second;
    const auto ofGeneration = [](Generation wanted) {
        return [wanted](const fs::path& feature) {
            return (feature.filename() == earlierFeature) == (wanted == Generation::Earlier);
        };
    };
    const Record own = gather(name, ofGeneration(generation));
    const Generation other = generation == Generation::Earlier ? Generation::Live : Generation::Earlier;
    // A table of one generation alone is the whole table, the very one that the master request answers; it is kept
    // under this generation's name too, so that the files are read once and not at every row asked for.
    Record found = own;
    if (own.empty()) {
        found = table(name);
    } else if (gather(name, ofGeneration(other)).empty()) {
        // The other generation adds no row, so this one's rows are the whole table, which need not be read again.
        if (const auto whole = tables_.find(name); whole != tables_.end())
            found = whole->second;
        else
            tables_.emplace(name, own);
    }
    if (!found.empty()) generationTables_.emplace(key, found);
    return found;
}

std::vector<Record> Content::views(std::string_view name) {
    std::vector<Record> found{table(name)};
    for (const Generation generation : {Generation::Live, Generation::Earlier})
        if (Record own = table(name, generation); !own.sharesObjectWith(found.front())) found.push_back(own);
    return found;
}

Record Content::data(std::string_view path) {
    if (const auto found = files_.find(path); found != files_.end()) return found->second;
    return files_.emplace(path, readJson(assets_ / "server", path)).first->second;
}

Record Content::packIndex() const {
    return readJson(assets_ / "packs", "index.json");
}

std::optional<std::string> Content::pack(std::string_view name) const {
    return readInside(assets_ / "packs", name);
}

std::optional<std::string> Content::page(std::string_view path) const {
    const std::size_t slash = path.find('/');
    if (slash == std::string_view::npos) return std::nullopt;
    const auto pages = disk::inside(assets_ / "server", std::string(path.substr(0, slash)) + "/pages");
    return pages ? readInside(*pages, path.substr(slash + 1)) : std::nullopt;
}

std::vector<fs::path> Content::featureFolders() const {
    std::vector<fs::path> folders;
    std::error_code error;
    for (fs::directory_iterator entry(assets_ / "server", error), end; !error && entry != end; entry.increment(error))
        folders.push_back(entry->path());
    std::sort(folders.begin(), folders.end());
    std::stable_partition(folders.begin(), folders.end(),
                          [](const fs::path& path) { return path.filename() == "world"; });
    return folders;
}

} // namespace torva::server
