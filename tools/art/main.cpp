/*
 * Picks one of three jobs from the command line: building the assets, listing recipes or drawing
 * one file. The jobs collect their problems in one report, which main prints to stderr once the
 * job is done. The exit code is 0 on success, 1 if an error was reported and 2 for unusable
 * arguments; warnings don't change it.
 */
#include "base/disk.hpp"
#include "base/strings.hpp"
#include "tools/art/build.hpp"
#include "tools/art/hash.hpp"
#include "tools/art/styles.hpp"

#include <fmt/format.h>

namespace {

using namespace torva;
using namespace torva::art;

constexpr std::string_view usage = R"(Makes the game's art and sound from the manifests in content/ (see docs/art.md).

  torva-art build CONTENT ASSETS    bring the assets folder up to date
  torva-art list CONTENT [TEXT...]  show the recipe and manifest of each path that contains one of the texts
  torva-art draw FILE RECIPE        make one file, to try a recipe out
)";

void build(const std::string& content, const std::string& assets, Report& report) {
    const Catalog catalog = readCatalog(content, report);
    // An incomplete catalog must not reach buildAssets, which removes the files that are no longer
    // listed.
    if (!report.errors.empty()) return;
    // The running program's own bytes serve as the version, so a changed tool redraws everything.
    const auto version = hashOf(disk::read("/proc/self/exe").value_or(""));
    if (const int written = buildAssets(catalog, assets, version, report); written > 0)
        fmt::print("-- {} assets written\n", written);
}

void list(const std::string& content, const std::vector<std::string>& texts, Report& report) {
    for (auto [path, asset] : readCatalog(content, report).game) {
        bool wanted = texts.empty();
        for (const auto& text : texts)
            wanted = wanted || contains(path, text);
        // One line stands for a whole animation: frames after the first are skipped.
        if (!wanted || asset.recipe.integer("frame", 0) > 0) continue;
        asset.recipe.options.erase("seed");
        // Cutting the origin at its first colon drops the entry and leaves the manifest's name.
        fmt::print("{}  {}  [{}]\n", path, asset.recipe.describe(), explode(":", asset.origin).front());
    }
}

void draw(const std::string& file, const std::string& line, Report& report) {
    const auto recipe = parseRecipe(splitWords(line).value_or(std::vector<std::string>{}));
    const std::string error = recipe ? checkRecipe(file, *recipe) : "not a recipe: " + line;
    if (!error.empty()) return report.errors.push_back(error);
    // The recipe is drawn as typed. Unlike a manifest entry, it gets no default seed or frame
    // number.
    const auto bytes = render(file, *recipe);
    if (!bytes || !disk::replace(std::filesystem::absolute(file), *bytes))
        report.errors.push_back("cannot write " + file);
}

} // namespace

int main(int count, char** values) {
    const std::vector<std::string> words(values + 1, values + count);
    const std::string command = words.empty() ? "" : words.front();
    Report report;
    if (command == "build" && words.size() == 3) {
        build(words[1], words[2], report);
    } else if (command == "list" && words.size() >= 2) {
        list(words[1], {words.begin() + 2, words.end()}, report);
    } else if (command == "draw" && words.size() == 3) {
        draw(words[1], words[2], report);
    } else {
        fmt::print("{}", usage);
        return command == "--help" ? 0 : 2;
    }
    for (const auto& warning : report.warnings)
        fmt::print(stderr, "warning: {}\n", warning);
    for (const auto& error : report.errors)
        fmt::print(stderr, "error: {}\n", error);
    return report.errors.empty() ? 0 : 1;
}
