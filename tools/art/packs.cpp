/*
 * Sorts downloads into zip packs, writes the zips with libzip and lists them in index.json. Files
 * are first added to packs, which builds up their paths and stamps; then the zips are written, and
 * the index comes last because it needs their sizes. An unchanged pack keeps its listed time,
 * while a rewritten one gets a later time.
 */
#include "tools/art/packs.hpp"

#include "base/disk.hpp"
#include "base/record.hpp"
#include "base/strings.hpp"
#include "tools/art/hash.hpp"

#include <ctime>
#include <fmt/format.h>
#include <zip.h>

namespace torva::art {
namespace {

constexpr int imageGroup = 1;
constexpr int soundGroup = 2;
// Keeps ids below a thousand million, which fits a signed 32-bit integer.
constexpr std::uint64_t idRange = 1'000'000'000;

bool addStored(zip_t* archive, const std::string& name, const std::filesystem::path& file) {
    zip_source_t* source = zip_source_file(archive, file.c_str(), 0, 0);
    if (!source) return false;
    // On success the archive owns the source; on failure it is still ours to free. The file's
    // bytes are read at zip_close, so the file must stay in place until then.
    const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        return false;
    }
    // PNG and MP3 are compressed already.
    return zip_set_file_compression(archive, index, ZIP_CM_STORE, 0) == 0;
}

std::string openingError(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

/// Takes libzip's account of what failed before the archive is let go.
std::string discard(zip_t* archive, const std::string& context) {
    std::string text = context + zip_strerror(archive);
    zip_discard(archive);
    return text;
}

} // namespace

void addToPack(Packs& packs, const std::string& path, const Recipe& recipe, std::uint64_t stamp) {
    const auto folders = explode("/", path);
    const int group = recipe.integer("group", folders.front() == "sound" ? soundGroup : imageGroup);
    // A path of four or more parts is split by its third: "image/unit/card/1.png" goes to
    // pack1_image_card.zip, "sound/voice/a.mp3" to pack2_sound.zip.
    const std::string topic = folders.size() > 3 ? "_" + folders[2] : "";
    Pack& pack = packs[fmt::format("pack{}_{}{}.zip", group, folders.front(), topic)];
    pack.group = group;
    pack.paths.push_back(path);
    // Each file is hashed on top of the stamp so far, so the result depends on the order. The same
    // files must be added in the same order to give the same stamp.
    pack.stamp = hashOf(path, pack.stamp ^ stamp);
}

std::string writePack(const Pack& pack, const std::filesystem::path& downloads, const std::filesystem::path& zip) {
    int code = ZIP_ER_OK;
    zip_t* archive = zip_open(zip.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive) return openingError(code);
    for (const auto& path : pack.paths)
        if (!addStored(archive, path, downloads / path)) return discard(archive, path + ": ");
    // A failed close leaves the archive open, so it still has to be discarded.
    if (zip_close(archive) != 0) return discard(archive, "");
    return "";
}

bool writePackIndex(const Packs& packs, const std::set<std::string>& rewritten, const std::filesystem::path& folder) {
    const std::string before = disk::read(folder / "index.json").value_or("");
    std::map<std::string, std::int64_t> modified;
    std::int64_t now = std::time(nullptr);
    for (const Record& listed : Record::parse(before).values()) {
        const std::string name = listed["name"].text();
        if (!rewritten.contains(name)) modified[name] = listed["modified"].integer64();
        // Keeps the new time ahead of the list even if the clock is behind: at clock 1000 with
        // 1500 listed, it is 1501.
        now = std::max(now, listed["modified"].integer64() + 1);
    }

    Record index = Record::list();
    for (const auto& [name, pack] : packs) {
        std::error_code error;
        const auto size = std::filesystem::file_size(folder / name, error);
        if (error) return false;
        index.push(Record::map({{"directory", ""},
                                {"name", name},
                                {"id", hashOf(name) % idRange},
                                {"modified", modified.try_emplace(name, now).first->second},
                                {"type", pack.group},
                                {"size", size}}));
    }
    const std::string after = index.prettyJson();
    return after == before || disk::replace(folder / "index.json", after);
}

} // namespace torva::art
