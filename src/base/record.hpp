#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace torva {

/// A loosely typed value, as the server sends it: absent, a boolean, a number, a text, a list or a map.
///
/// Reading never throws: a missing field is an absent value that can be read further, so
/// `reply["bag"]["items"][1]["num"].integer()` is safe on any reply. Copies of a list or a map share one object;
/// `clone` makes a separate one. Maps keep the order in which their keys came. JSON's null is absent.
class Record {
public:
    using Entry = std::pair<std::string, Record>;

    Record() = default;
    Record(bool value) : value_(value) {}
    Record(std::string value) : value_(std::move(value)) {}
    Record(std::string_view value) : value_(std::string(value)) {}
    Record(const char* value) : value_(std::string(value)) {}
    template <class Number>
    requires std::is_arithmetic_v<Number> Record(Number value) : value_(static_cast<double>(value)) {}

    /// `Record::map({{"no", 7}, {"name", "アイ"}})`. Absent values are left out.
    [[nodiscard]] static Record map(std::initializer_list<std::pair<std::string_view, Record>> entries = {});
    [[nodiscard]] static Record list(std::vector<Record> values = {});

    /// Absent when the text is not JSON, or is nested deeper than any honest reply.
    [[nodiscard]] static Record parse(std::string_view json);
    [[nodiscard]] std::string json() const;
    [[nodiscard]] std::string prettyJson() const;
    [[nodiscard]] Record clone() const;

    /// `false`, `0` and `""` are all present.
    [[nodiscard]] bool present() const { return value_.index() != 0; }
    [[nodiscard]] bool absent() const { return !present(); }
    /// Present and not `false`; `0` and `""` are set.
    [[nodiscard]] bool isSet() const;
    [[nodiscard]] bool isBool() const;
    /// A number proper. Use `asNumber` to accept numeric texts as well.
    [[nodiscard]] bool isNumber() const;
    [[nodiscard]] bool isText() const;
    [[nodiscard]] bool isList() const;
    [[nodiscard]] bool isMap() const;
    [[nodiscard]] bool isCollection() const { return isList() || isMap(); }

    /// A number, or a text that holds a finite one.
    [[nodiscard]] std::optional<double> asNumber() const;
    [[nodiscard]] std::optional<int> asInteger() const;
    [[nodiscard]] double number(double fallback = 0) const;
    /// Rounded down and held within the type's range.
    [[nodiscard]] int integer(int fallback = 0) const;
    [[nodiscard]] std::int64_t integer64(std::int64_t fallback = 0) const;
    /// A text as it is, a number as `formatNumber` prints it, anything else as the fallback.
    [[nodiscard]] std::string text(std::string_view fallback = {}) const;
    /// Whether it reads as that number: `reply["code"].is(0)` is false when there is no code.
    [[nodiscard]] bool is(double number) const;
    [[nodiscard]] bool is(std::string_view text) const;
    /// This value when present, otherwise the other.
    [[nodiscard]] Record orElse(Record other) const;

    [[nodiscard]] Record operator[](std::string_view key) const;
    /// A list's element counted from 1, or a map's value under that number, so that both forms read alike.
    [[nodiscard]] Record operator[](std::int64_t key) const;

    /// The number of elements or entries; 0 for anything but a collection.
    [[nodiscard]] int size() const;
    [[nodiscard]] bool empty() const { return size() == 0; }
    /// A snapshot, in stored order, so the collection may change while it is walked.
    [[nodiscard]] std::vector<Record> values() const;
    /// As `values`, with keys; a list's are "1", "2" and so on.
    [[nodiscard]] std::vector<Entry> entries() const;
    /// As `values`, but a map's in ascending order of its numeric keys.
    [[nodiscard]] std::vector<Record> valuesByKey() const;

    /// Changes the shared object. An absent value erases the key. A value that is no collection becomes a map first,
    /// in this copy alone; a list becomes a map, in every copy, when given a key that it cannot hold.
    void set(std::string_view key, Record value);
    void set(std::int64_t key, Record value);
    void erase(std::string_view key);
    void erase(std::int64_t key);
    /// Appends to a list, or under a map's next free number. A value that is no collection becomes a list first.
    void push(Record value);
    /// The collection under the key, made as an empty map when there is none: `user.child("items").set(no, item)`.
    Record child(std::string_view key);
    Record child(std::int64_t key);

    /// Deep and exact: 7 differs from "7", and the order of a map's keys does not matter.
    [[nodiscard]] bool operator==(const Record& other) const;
    [[nodiscard]] bool sharesObjectWith(const Record& other) const;

private:
    struct Collection;
    friend class RecordReader;

    std::variant<std::monostate, bool, double, std::string, std::shared_ptr<Collection>> value_;
};

} // namespace torva
