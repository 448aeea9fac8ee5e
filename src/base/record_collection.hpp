#pragma once

#include "base/record.hpp"

/// The inside of a list or a map, for the sources of `Record` alone.
namespace torva {

/// Walks that recurse stop at this depth, so that neither hostile input nor a record that holds itself ends the stack.
inline constexpr int deepestRecord = 200;

struct Record::Collection {
    static constexpr std::size_t largestUnindexed = 32;

    bool isList = false;
    std::vector<Record> elements; ///< A list's.
    std::vector<Entry> entries;   ///< A map's, in the order of their coming.
    /// Open addressing over `entries`, by position plus one. Empty while the map is small enough to be searched
    /// through.
    std::vector<std::uint32_t> slots;

    [[nodiscard]] static Collection* of(const Record& record) {
        const auto* shared = std::get_if<std::shared_ptr<Collection>>(&record.value_);
        return shared ? shared->get() : nullptr;
    }
    [[nodiscard]] static Record copy(const Record& record, int depth);
    [[nodiscard]] static bool equal(const Record& left, const Record& right, int depth);

    [[nodiscard]] Entry* find(std::string_view key);
    void put(std::string_view key, Record value);
    void remove(std::string_view key);
    void becomeMap();

private:
    void reindex();
    [[nodiscard]] std::uint32_t& slotFor(std::string_view key);
};

} // namespace torva
