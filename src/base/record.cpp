/*
 * Implements a loosely typed value as a variant whose list or map sits in a shared `Collection`,
 * so a change made through one copy shows in the others. Reads go through `operator[]`, which
 * gives an absent record for what it cannot find, and then through conversions built on `asNumber`
 * and `text`. Writes go through `set` and `erase`, which turn a list into a map when its positions
 * would no longer run from 1 without a gap. Text and integer keys name the same places: "3" and 3
 * are one key.
 */
#include "base/record.hpp"

#include "base/numbers.hpp"
#include "base/record_collection.hpp"

#include <algorithm>
#include <charconv>
#include <limits>

namespace torva {
namespace {

/// The number that a key spells in the one way that `std::to_string` would.
std::optional<std::int64_t> numberInKey(std::string_view key) {
    std::int64_t number = 0;
    // The error code is not needed: on failure `number` stays 0 and the comparison below fails.
    // "7" gives 7, while "07", "7x" and a number too large for 64 bits give nothing.
    std::from_chars(key.data(), key.data() + key.size(), number);
    return std::to_string(number) == key ? std::optional(number) : std::nullopt;
}

} // namespace

Record Record::map(std::initializer_list<std::pair<std::string_view, Record>> entries) {
    Record record;
    record.value_ = std::make_shared<Collection>();
    // Absent values are held back here because `set` would take one as an order to erase an
    // earlier entry with the same key.
    for (const auto& [key, value] : entries)
        if (value.present()) record.set(key, value);
    return record;
}

Record Record::list(std::vector<Record> values) {
    auto collection = std::make_shared<Collection>();
    collection->isList = true;
    collection->elements = std::move(values);
    Record record;
    record.value_ = std::move(collection);
    return record;
}

Record Record::clone() const {
    return Collection::copy(*this, 0);
}

bool Record::isSet() const {
    return isBool() ? std::get<bool>(value_) : present();
}

bool Record::isBool() const {
    return std::holds_alternative<bool>(value_);
}

bool Record::isNumber() const {
    return std::holds_alternative<double>(value_);
}

bool Record::isText() const {
    return std::holds_alternative<std::string>(value_);
}

bool Record::isList() const {
    const Collection* collection = Collection::of(*this);
    return collection && collection->isList;
}

bool Record::isMap() const {
    const Collection* collection = Collection::of(*this);
    return collection && !collection->isList;
}

std::optional<double> Record::asNumber() const {
    if (const auto* number = std::get_if<double>(&value_)) return *number;
    if (const auto* text = std::get_if<std::string>(&value_)) return parseNumber(*text);
    return std::nullopt;
}

std::optional<int> Record::asInteger() const {
    const auto number = asNumber();
    return number ? std::optional(floorToInt(*number)) : std::nullopt;
}

double Record::number(double fallback) const {
    return asNumber().value_or(fallback);
}

int Record::integer(int fallback) const {
    return asInteger().value_or(fallback);
}

std::int64_t Record::integer64(std::int64_t fallback) const {
    const auto number = asNumber();
    return number ? floorToInt64(*number) : fallback;
}

std::string Record::text(std::string_view fallback) const {
    if (const auto* text = std::get_if<std::string>(&value_)) return *text;
    if (const auto* number = std::get_if<double>(&value_)) return formatNumber(*number);
    return std::string(fallback);
}

bool Record::is(double number) const {
    // An empty optional equals no number, so absent values, booleans and texts that are no number
    // give false even for 0.
    return asNumber() == number;
}

bool Record::is(std::string_view expected) const {
    // The type test comes first because `text()` gives its fallback for absent values and
    // booleans, which must not match an expected text.
    return (isText() || isNumber()) && text() == expected;
}

Record Record::orElse(Record other) const {
    if (present()) return *this;
    return other;
}

Record Record::operator[](std::string_view key) const {
    Collection* collection = Collection::of(*this);
    if (!collection) return {};
    // A key that spells no number becomes 0, a position that no list has.
    if (collection->isList) return (*this)[numberInKey(key).value_or(0)];
    const Entry* entry = collection->find(key);
    return entry ? entry->second : Record{};
}

Record Record::operator[](std::int64_t key) const {
    if (!isList()) return (*this)[std::to_string(key)];
    // Positions count from 1 but the vector from 0, so key 1 reads `elements[0]`.
    return key >= 1 && key <= size() ? Collection::of(*this)->elements[key - 1] : Record{};
}

int Record::size() const {
    const Collection* collection = Collection::of(*this);
    // A list fills `elements` and a map fills `entries`; the other vector is empty, so the sum
    // fits both.
    return collection ? static_cast<int>(collection->elements.size() + collection->entries.size()) : 0;
}

std::vector<Record> Record::values() const {
    const Collection* collection = Collection::of(*this);
    if (!collection) return {};
    std::vector<Record> values = collection->elements;
    values.reserve(size());
    for (const auto& [key, value] : collection->entries)
        values.push_back(value);
    return values;
}

std::vector<Record::Entry> Record::entries() const {
    const Collection* collection = Collection::of(*this);
    if (!collection) return {};
    std::vector<Entry> entries = collection->entries;
    entries.reserve(size());
    // For a list the result is still empty here, so the numbering starts at "1".
    for (const Record& element : collection->elements)
        entries.emplace_back(std::to_string(entries.size() + 1), element);
    return entries;
}

std::vector<Record> Record::valuesByKey() const {
    if (!isMap()) return values();
    const std::vector<Entry>& entries = Collection::of(*this)->entries;
    std::vector<std::pair<double, std::size_t>> order; // Keys that are no numbers go last, in their stored order.
    // The position breaks ties and leads back to the entry. Keys "10", "2" and "x" become 10, 2
    // and infinity, and sorting yields the positions 1, 0, 2.
    for (const auto& [key, value] : entries)
        order.emplace_back(parseNumber(key).value_or(std::numeric_limits<double>::infinity()), order.size());
    std::sort(order.begin(), order.end());
    std::vector<Record> values;
    for (const auto& [key, position] : order)
        values.push_back(entries[position].second);
    return values;
}

void Record::set(std::string_view key, Record value) {
    if (value.absent()) return erase(key);
    if (!isCollection()) *this = map();
    Collection& collection = *Collection::of(*this);
    if (collection.isList) {
        const std::int64_t position = numberInKey(key).value_or(0);
        // With two elements, key "3" appends and key "2" overwrites, while "5" or "name" turns the
        // list into a map before it is stored.
        if (position == size() + 1) return collection.elements.push_back(std::move(value));
        if (position >= 1 && position <= size()) {
            collection.elements[position - 1] = std::move(value);
            return;
        }
        collection.becomeMap();
    }
    collection.put(key, std::move(value));
}

void Record::set(std::int64_t key, Record value) {
    set(std::to_string(key), std::move(value));
}

void Record::erase(std::string_view key) {
    // Keeps a list from becoming a map over a key it does not hold, and ensures that there is a
    // collection to dereference below.
    if ((*this)[key].absent()) return;
    Collection& collection = *Collection::of(*this);
    if (collection.isList) {
        // Dropping the last element leaves no gap. Erasing "2" from a list of three instead leaves
        // a map with the keys "1" and "3".
        if (numberInKey(key) == size()) return collection.elements.pop_back();
        collection.becomeMap(); // The elements behind the gap keep their numbers.
    }
    collection.remove(key);
}

void Record::erase(std::int64_t key) {
    erase(std::to_string(key));
}

void Record::push(Record value) {
    // Comes before the test for an absent value, so pushing one onto a scalar still leaves an
    // empty list.
    if (!isCollection()) *this = list();
    if (value.absent()) return;
    if (isList()) return Collection::of(*this)->elements.push_back(std::move(value));
    std::int64_t key = 1;
    // Takes the first gap, not the highest key plus one: beside "1" and "3" the value goes under
    // "2".
    while ((*this)[key].present())
        ++key;
    set(key, std::move(value));
}

Record Record::child(std::string_view key) {
    Record found = (*this)[key];
    // A scalar under the key is replaced too, not just a missing value.
    if (!found.isCollection()) {
        found = map();
        set(key, found);
    }
    // Shares its object with the stored entry, so writes to the result reach this record.
    return found;
}

Record Record::child(std::int64_t key) {
    return child(std::to_string(key));
}

bool Record::operator==(const Record& other) const {
    return Collection::equal(*this, other, 0);
}

bool Record::sharesObjectWith(const Record& other) const {
    // Two scalars both give a null pointer, so without `isCollection` they would count as sharing
    // an object.
    return isCollection() && Collection::of(*this) == Collection::of(other);
}

} // namespace torva
