/*
 * Turns the content folder into a catalog of files to make: it collects server files and tables,
 * expands the patterns of the art manifests against those tables, and checks each recipe that
 * results. The tables of all features are read before the first pattern is expanded, since a
 * manifest may refer to another feature's table. The first entry to claim a game path keeps it,
 * fallbacks are tried after the other entries, and a finished file under resources takes the place
 * of a drawn one. Problems go into the report and reading goes on with the next entry.
 */
#include "tools/art/catalog.hpp"

#include "base/disk.hpp"
#include "tools/art/pattern.hpp"
#include "tools/art/styles.hpp"

#include <algorithm>
#include <array>
#include <fmt/format.h>

namespace torva::art {
namespace {

namespace fs = std::filesystem;

constexpr int defaultFrames = 12;
constexpr int mostFrames = 301;

// File systems list entries in no set order, so the result is sorted: which entry wins a path
// depends on it. A missing folder gives an empty list, because the error code keeps the iterator
// from throwing.
template <class Iterator>
std::vector<fs::path> sortedEntries(const fs::path& folder, fs::file_type type) {
    std::vector<fs::path> paths;
    std::error_code error;
    for (const auto& entry : Iterator(folder, error))
        if (entry.status(error).type() == type) paths.push_back(entry.path());
    std::sort(paths.begin(), paths.end());
    return paths;
}

std::vector<fs::path> filesUnder(const fs::path& folder) {
    return sortedEntries<fs::recursive_directory_iterator>(folder, fs::file_type::regular);
}

/// The shared folders come first, so that their entries win over a feature's.
std::vector<fs::path> featureFolders(const fs::path& content) {
    static constexpr std::array shared{"core", "toolkit", "world", "common"};
    // An unlisted folder ranks as the end of the array. Those folders are equal to each other, and
    // the stable sort leaves them in alphabetical order: battle, common, core becomes core,
    // common, battle.
    const auto rank = [](const fs::path& folder) {
        return std::find(shared.begin(), shared.end(), folder.filename().string());
    };
    auto folders = sortedEntries<fs::directory_iterator>(content, fs::file_type::directory);
    std::stable_sort(folders.begin(), folders.end(), [&](const auto& a, const auto& b) { return rank(a) < rank(b); });
    return folders;
}

/// Where the Traditional Chinese form of a file goes: "a/b.png" becomes "a/b_tw.png", a folder "a/b/" "a/b_tw/".
std::string chinesePath(const std::string& path) {
    if (path.ends_with('/')) return path.substr(0, path.size() - 1) + "_tw/";
    // A slash after the last dot means that the dot belongs to a folder, so "v1.2/icon" becomes
    // "v1.2/icon_tw".
    const auto dot = path.rfind('.');
    return dot == std::string::npos || path.find('/', dot) != std::string::npos
               ? path + "_tw"
               : path.substr(0, dot) + "_tw" + path.substr(dot);
}

/// A recipe with `tw=` or `subtw=` makes a second file, the same picture with those words; the first keeps its own.
std::optional<Recipe> chineseTwin(Recipe& recipe) {
    const auto take = [&](std::string_view option) {
        const auto found = recipe.options.find(option);
        if (found == recipe.options.end()) return std::optional<std::string>();
        std::string value = found->second;
        recipe.options.erase(found);
        return std::optional(std::move(value));
    };
    // Both options are taken out before the copy is made, so neither recipe still holds them.
    const std::optional<std::string> caption = take("tw");
    const std::optional<std::string> sub = take("subtw");
    if (!caption && !sub) return std::nullopt;
    Recipe twin = recipe;
    if (caption) twin.options["text"] = *caption;
    if (sub) twin.options["sub"] = *sub;
    return twin;
}

class CatalogReader {
public:
    CatalogReader(fs::path content, Report& report) : content_(std::move(content)), report_(report) {}

    Catalog read() {
        const auto features = featureFolders(content_);
        if (features.empty()) report_.errors.push_back(content_.string() + " holds no content");
        for (const auto& feature : features)
            addServerFiles(feature);
        for (const auto& feature : features)
            addManifests(feature);
        // Calls addFileOrFrames and not addMade, which would append to this list during the loop
        // over it.
        for (const auto& [path, asset] : fallbacks_)
            addFileOrFrames(path, asset);
        for (const auto& feature : features)
            addResources(feature / "resources");
        // The catalog is moved out, so a reader serves for one call.
        return std::move(catalog_);
    }

private:
    std::string nameOf(const fs::path& file) const { return "content/" + file.lexically_relative(content_).string(); }

    Record readJson(const fs::path& file) {
        Record json = Record::parse(disk::read(file).value_or(""));
        if (!json.isCollection()) report_.errors.push_back(nameOf(file) + ": not valid JSON");
        return json;
    }

    void addServerFiles(const fs::path& feature) {
        const auto add = [&](const fs::path& file, const fs::path& base) {
            catalog_.server[feature.filename() / file.lexically_relative(base)] = {.source = file,
                                                                                   .origin = nameOf(file)};
        };
        for (const auto& file : filesUnder(feature / "server"))
            add(file, feature / "server");
        for (const auto& file : filesUnder(feature / "masters")) {
            if (file.extension() != ".json") continue;
            // The base is the feature here, so the key keeps the folder: unit/masters/a.json stays
            // as it is, while unit/server/a.json becomes unit/a.json.
            add(file, feature);
            // Tables go by file name without folder and extension, so equally named masters of two
            // features form one table with the rows of both.
            auto& rows = tables_[file.stem()];
            for (const Record& row : readJson(file).values())
                rows.push_back(row);
        }
    }

    void addManifests(const fs::path& feature) {
        for (const auto& file : sortedEntries<fs::directory_iterator>(feature, fs::file_type::regular)) {
            if (!file.filename().string().starts_with("art") || file.extension() != ".json") continue;
            for (const auto& [pattern, line] : readJson(file).entries()) {
                if (pattern.starts_with('#')) continue;
                const std::string origin = fmt::format("{}: \"{}\"", nameOf(file), pattern);
                if (const auto error = addEntry(pattern, line.text(), origin); !error.empty())
                    report_.errors.push_back(origin + ": " + error);
            }
        }
    }

    /// Returns what is wrong with the entry, if anything.
    std::string addEntry(const std::string& pattern, const std::string& line, const std::string& origin) {
        // The line is split before the matches fill it in, so a table value with spaces or quotes
        // stays within one word.
        const auto words = splitWords(line);
        if (!words) return "a quote is left open";
        const Expansion expansion = expand(pattern, tables_);
        for (const Match& match : expansion.matches) {
            if (!disk::inside(content_, match.path)) return "the path leaves the game's folders";
            std::vector<std::string> filled;
            for (const auto& word : *words)
                filled.push_back(match.fill(word));
            // A word that fills to nothing is dropped before parsing, which lets an empty table
            // value leave out a whole word.
            std::erase(filled, "");
            auto recipe = parseRecipe(filled);
            if (!recipe) return "expected \"WIDTHxHEIGHT style 'caption' option=value...\"";
            // A seed given in the manifest stays. Otherwise the path is the seed: the frames of a
            // folder share the folder's path, and a Chinese twin inherits the seed of the first
            // picture.
            recipe->options.try_emplace("seed", match.path);
            // The check wants a file name, so a folder is checked by its first frame.
            const std::string file = match.path.ends_with('/') ? match.path + "000.png" : match.path;
            if (auto error = checkRecipe(file, *recipe); !error.empty()) return error;
            // Must come before the recipe is stored, because it strips the Chinese options from
            // it.
            std::optional<Recipe> chinese = chineseTwin(*recipe);
            addMade(match.path, {.recipe = *recipe, .origin = origin});
            if (chinese) addMade(chinesePath(match.path), {.recipe = std::move(*chinese), .origin = origin});
        }
        // The matches that were found are in the catalog by now, even if the expansion reports an
        // error.
        return expansion.error;
    }

    void addMade(const std::string& path, const Asset& asset) {
        if (asset.recipe.has("fallback"))
            fallbacks_.emplace_back(path, asset);
        else
            addFileOrFrames(path, asset);
    }

    void addFileOrFrames(const std::string& path, const Asset& asset) {
        if (path.ends_with('/'))
            addFrames(path, asset);
        else
            add(path, asset);
    }

    void addFrames(const std::string& folder, Asset asset) {
        const int frames = std::clamp(asset.recipe.integer("frames", defaultFrames), 1, mostFrames);
        // The clamped count is written back so that the recipe agrees with the number of files:
        // frames=0 becomes 1, and frames=500 becomes 301.
        asset.recipe.options["frames"] = std::to_string(frames);
        for (int frame = 0; frame < frames; ++frame) {
            asset.recipe.options["frame"] = std::to_string(frame);
            // Frames of two entries must not be spliced into one animation.
            if (!add(fmt::format("{}{:03}.png", folder, frame), asset)) return;
        }
    }

    /// Returns whether the path was free.
    bool add(const std::string& spelt, const Asset& asset) {
        // One spelling for each file: "font//.png" and "font/.png" are one file, and a pack entry must be found as
        // such.
        const std::string path = fs::path(spelt).lexically_normal();
        const auto [held, added] = catalog_.game.try_emplace(path, asset);
        // A fallback yields on purpose. Two entries that make one file, even alike, are one too many: the next change
        // to one of them makes the other's picture wrong without a word.
        const bool deliberate = asset.recipe.has("fallback");
        // Asking the newcomer is enough. Fallbacks are added after the other entries, so a
        // fallback can hold the path only if the newcomer is one too.
        if (!added && !deliberate) warnOfTwins(path, held->second, asset.origin);
        return added;
    }

    void warnOfTwins(const std::string& path, const Asset& winner, const std::string& loser) {
        report_.warnings.push_back(fmt::format("{}: {} is already made by {}", loser, path, winner.origin));
    }

    void addResources(const fs::path& folder) {
        for (const auto& file : filesUnder(folder)) {
            const std::string path = file.lexically_relative(folder);
            Asset& asset = catalog_.game[path];
            // A source means that a resource of an earlier feature holds the path. A drawn entry
            // has none, so it is taken over without a warning, and its recipe stays beside the
            // source.
            if (!asset.source.empty()) {
                warnOfTwins(path, asset, nameOf(file));
                continue;
            }
            asset.source = file;
            asset.origin = nameOf(file);
        }
    }

    fs::path content_;
    // Belongs to the caller and must outlive the reader.
    Report& report_;
    Tables tables_;
    /// Entries that make only what no other entry does.
    std::vector<std::pair<std::string, Asset>> fallbacks_;
    Catalog catalog_;
};

} // namespace

Catalog readCatalog(const fs::path& content, Report& report) {
    return CatalogReader(content, report).read();
}

} // namespace torva::art
