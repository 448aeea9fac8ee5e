#pragma once

#include "base/record.hpp"

#include <filesystem>
#include <functional>
#include <map>

namespace torva::server {

/// Whose rules read a table: the earlier generation's tables are the "old" feature's files.
enum class Generation { Live, Earlier };

/// The server's share of the assets folder, read when first asked for. The records are the cached ones themselves:
/// `Call` hands out copies that may be changed.
class Content {
public:
    explicit Content(std::filesystem::path assets) : assets_(std::move(assets)) {}

    /// A map from row number to row, gathered from every feature's "masters/<name>.json"; empty for an unknown name,
    /// which is looked for again each time.
    ///
    /// A file holds such a map, or a list of rows numbered by their `no`, `id`, `level` or `rank`, whichever comes
    /// first, or else by their place. Rows of one number merge field by field, the other features' over those of
    /// "world".
    [[nodiscard]] Record table(std::string_view name);
    /// As `table`, from one generation's files alone, so that a number that both generations use reads as its own
    /// generation writes it; a name that none of that generation's files holds is read from all, as `table`. The
    /// master request answers `table`, which is what the clients of both generations have always received.
    [[nodiscard]] Record table(std::string_view name, Generation generation);
    /// Every cached form of a table: the whole one and each generation's own where it has one.
    [[nodiscard]] std::vector<Record> views(std::string_view name);
    /// The JSON file "content/<feature>/server/<name>", asked for as "<feature>/<name>"; absent when there is none.
    [[nodiscard]] Record data(std::string_view path);
    /// The entries of the downloadable files.
    [[nodiscard]] Record packIndex() const;
    [[nodiscard]] std::optional<std::string> pack(std::string_view name) const;
    /// The web page "content/<feature>/server/pages/<name>", asked for as "<feature>/<name>".
    [[nodiscard]] std::optional<std::string> page(std::string_view path) const;

private:
    [[nodiscard]] std::vector<std::filesystem::path> featureFolders() const;
    [[nodiscard]] Record gather(std::string_view name, const std::function<bool(const std::filesystem::path&)>& take);

    std::filesystem::path assets_;
    std::map<std::string, Record, std::less<>> tables_;
    std::map<std::string, Record, std::less<>> generationTables_;
    std::map<std::string, Record, std::less<>> files_;
};

} // namespace torva::server
