/*
 * Stores the contents of a list or a map and finds map entries by key, in a small map by linear
 * search and in a larger one through a hash table of slots. A slot holds an entry's position plus
 * one, and 0 marks it free, so entries that change position call for `reindex`. Copying and
 * comparing recurse through nested collections and carry their depth along.
 */
#include "base/record_collection.hpp"

#include <bit>

namespace torva {

Record Record::Collection::copy(const Record& record, int depth) {
    const Collection* original = of(record);
    if (!original) return record;
    // A collection at this depth becomes absent in the copy.
    if (depth >= deepestRecord) return {};
    // Copies one level alone; nested collections stay shared with the original until the loops
    // below replace them.
    auto twin = std::make_shared<Collection>(*original);
    for (Record& element : twin->elements)
        if (of(element)) element = copy(element, depth + 1);
    for (auto& [key, value] : twin->entries)
        if (of(value)) value = copy(value, depth + 1);
    Record result;
    result.value_ = std::move(twin);
    return result;
}

bool Record::Collection::equal(const Record& left, const Record& right, int depth) {
    // Settles equal scalars, and also two records that share one object, since the variant
    // compares the pointers.
    if (left.value_ == right.value_) return true;
    Collection* a = of(left);
    Collection* b = of(right);
    // Equal sizes let the loops check one direction only, as keys are unique within a map. At the
    // depth limit, separate objects count as different whatever they hold.
    if (!a || !b || a->isList != b->isList || left.size() != right.size() || depth >= deepestRecord) return false;
    for (std::size_t i = 0; i < a->elements.size(); ++i)
        if (!equal(a->elements[i], b->elements[i], depth + 1)) return false;
    for (const auto& [key, value] : a->entries) {
        const Entry* other = b->find(key);
        if (!other || !equal(value, other->second, depth + 1)) return false;
    }
    return true;
}

Record::Entry* Record::Collection::find(std::string_view key) {
    if (!slots.empty()) {
        const std::uint32_t slot = slotFor(key);
        return slot ? &entries[slot - 1] : nullptr;
    }
    for (Entry& entry : entries)
        if (entry.first == key) return &entry;
    return nullptr;
}

void Record::Collection::put(std::string_view key, Record value) {
    if (Entry* entry = find(key)) {
        entry->second = std::move(value);
        return;
    }
    entries.emplace_back(key, std::move(value));
    // Keeps at least half of the slots free, so that probing meets an empty one: 33 entries get
    // 128 slots, and the 65th brings 256. In a small map `slots` is empty, and `reindex` leaves it
    // so.
    if (entries.size() * 2 > slots.size())
        reindex();
    else
        slotFor(entries.back().first) = static_cast<std::uint32_t>(entries.size());
}

void Record::Collection::remove(std::string_view key) {
    const Entry* entry = find(key);
    if (!entry) return;
    // Later entries move down by one, which outdates their slots.
    entries.erase(entries.begin() + (entry - entries.data()));
    reindex();
}

void Record::Collection::becomeMap() {
    // Keys come from the old positions: a list whose second of three elements is absent gives "1"
    // and "3".
    for (std::size_t i = 0; i < elements.size(); ++i)
        if (elements[i].present()) entries.emplace_back(std::to_string(i + 1), std::move(elements[i]));
    elements = {};
    isList = false;
    reindex();
}

void Record::Collection::reindex() {
    slots.clear();
    if (entries.size() <= largestUnindexed) return;
    slots.resize(std::bit_ceil(entries.size() * 2));
    for (std::uint32_t i = 0; i < entries.size(); ++i)
        slotFor(entries[i].first) = i + 1;
}

std::uint32_t& Record::Collection::slotFor(std::string_view key) {
    // The number of slots is a power of two, so the mask does the work of a modulo. `slots` must
    // not be empty here.
    const std::size_t mask = slots.size() - 1;
    std::size_t at = std::hash<std::string_view>{}(key)&mask;
    // Ends at the key's own slot or at the free one where it belongs, so the same walk serves both
    // search and insertion.
    while (slots[at] != 0 && entries[slots[at] - 1].first != key)
        at = (at + 1) & mask;
    return slots[at];
}

} // namespace torva
