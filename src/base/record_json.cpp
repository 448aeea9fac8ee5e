/*
 * Turns JSON text into records and records back into JSON text. Reading copies the text into a
 * buffer that the parser rewrites in place, while the reader collects values and keys on two
 * stacks and folds the top of them into a collection at each closing bracket. Writing walks the
 * record recursively and feeds a writer that appends to a string. Both directions keep to the same
 * limit of nesting, and a failed parse yields an empty record instead of a partial one.
 */
#include "base/numbers.hpp"
#include "base/record_collection.hpp"

#include <fmt/format.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/reader.h>

#include <cmath>

namespace torva {

/// Builds a record from the events of a parser that works in place, so that the texts it hands over stay valid. Values
/// wait on a stack until their collection ends, which can then be made at its exact size.
class RecordReader : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, RecordReader> {
public:
    // Only for use after a successful parse: the stack then holds just the outermost value, while
    // a failed one may leave it empty.
    [[nodiscard]] Record result() { return std::move(values_.back()); }

    bool Null() { return add(); }
    bool Bool(bool value) { return add(value); }
    bool RawNumber(const char* digits, rapidjson::SizeType length, bool) {
        const auto number = readNumber({digits, length});
        // Returning false stops the parser, so one unreadable number rejects the whole text.
        return number && add(*number);
    }
    bool String(const char* text, rapidjson::SizeType length, bool) {
        values_.emplace_back().value_.emplace<std::string>(text, length);
        return true;
    }
    bool Key(const char* text, rapidjson::SizeType length, bool) {
        keys_.emplace_back(text, length);
        return true;
    }
    // Counts the open collections; going beyond the limit stops the parse.
    bool StartArray() { return ++depth_ <= deepestRecord; }
    bool StartObject() { return ++depth_ <= deepestRecord; }

    bool EndArray(rapidjson::SizeType count) {
        auto list = std::make_shared<Record::Collection>();
        list->isList = true;
        // The children are the topmost `count` values. In [1,[2,3]] the inner end finds 1, 2, 3
        // with a count of 2, takes 2 and 3, and leaves 1 for the outer list.
        list->elements.assign(std::make_move_iterator(values_.end() - count), std::make_move_iterator(values_.end()));
        return finish(std::move(list), count);
    }

    bool EndObject(rapidjson::SizeType count) {
        auto map = std::make_shared<Record::Collection>();
        map->entries.reserve(count);
        std::uint64_t keysSeen = 0;
        for (std::size_t left = count; left > 0; --left) {
            // Counting down from `count` visits the keys in the order of the text; key and value
            // lie equally far from the tops of their stacks.
            const std::string_view key = keys_[keys_.size() - left];
            Record& value = values_[values_.size() - left];
            // Skipped before its bit is marked, so a null adds no entry and leaves an earlier one
            // of the same key alone.
            if (value.absent()) continue;
            const std::uint64_t mark = markOf(key);
            // A bit not yet seen proves the key new, so it can be appended directly. A seen bit
            // may be a repeated key or mere coincidence, and `put` has to settle it. Maps above
            // the unindexed size go through `put` for every entry.
            if ((keysSeen & mark) || count > Record::Collection::largestUnindexed)
                map->put(key, std::move(value));
            else
                map->entries.emplace_back(key, std::move(value));
            keysSeen |= mark;
        }
        keys_.resize(keys_.size() - count);
        return finish(std::move(map), count);
    }

private:
    /// One bit that equal keys share: most keys of a row are thus known to be new without a search.
    static std::uint64_t markOf(std::string_view key) {
        // "id" gives 2 * 7 + 105 * 3 + 100 = 429, and 429 % 64 sets bit 45. The empty key has no
        // first or last character to read, hence its own case.
        const std::size_t sum = key.empty() ? 0 : key.size() * 7 + key.front() * 3u + key.back();
        return std::uint64_t{1} << sum % 64;
    }

    /// Nearly all numbers are short whole ones. The rest are rounded correctly, which the parser's own way is not.
    static std::optional<double> readNumber(std::string_view digits) {
        // Up to 15 digits stay below 2^53, so the integer neither overflows nor loses anything as
        // a double.
        if (digits.size() > 15) return parseNumber(digits);
        std::int64_t whole = 0;
        for (const char digit : digits) {
            // A sign, a point or an exponent ends the short way, and the text is read again from
            // its start.
            if (digit < '0' || digit > '9') return parseNumber(digits);
            whole = whole * 10 + (digit - '0');
        }
        return static_cast<double>(whole);
    }

    template <class... Value>
    bool add(Value... value) {
        values_.emplace_back(value...);
        return true;
    }

    bool finish(std::shared_ptr<Record::Collection> collection, std::size_t count) {
        // The children have been moved from by now; they must go before their collection takes
        // their place on the stack.
        values_.resize(values_.size() - count);
        values_.emplace_back().value_ = std::move(collection);
        // Lowered again so that neighbours do not add up: [[],[]] reaches a depth of 2, not 3.
        --depth_;
        return true;
    }

    std::vector<Record> values_;
    // Views into the parser's buffer, which must outlive the reader. Keys of outer objects wait
    // below those of inner ones.
    std::vector<std::string_view> keys_;
    int depth_ = 0;
};

namespace {

/// JSON has no word for a number that is not finite.
std::string jsonNumber(double number) {
    // Negative zero equals 0 and is replaced, so it prints without its sign.
    return std::isfinite(number) ? fmt::format("{}", number == 0 ? 0.0 : number) : "null";
}

template <class Writer>
void write(Writer& writer, const Record& record, int depth) {
    if (record.isBool()) {
        writer.Bool(record.isSet());
    } else if (record.isNumber()) {
        const std::string digits = jsonNumber(record.number());
        writer.RawValue(digits.data(), digits.size(), rapidjson::kNumberType);
    } else if (record.isText()) {
        const std::string text = record.text();
        writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
    } else if (record.absent() || depth >= deepestRecord) {
        // A collection at the limit is written as null, which bounds the recursion and keeps the
        // output within the depth that `parse` accepts.
        writer.Null();
    } else if (record.isList()) {
        writer.StartArray();
        for (const Record& element : record.values())
            write(writer, element, depth + 1);
        writer.EndArray();
    } else {
        writer.StartObject();
        for (const auto& [key, value] : record.entries()) {
            writer.Key(key.data(), static_cast<rapidjson::SizeType>(key.size()));
            write(writer, value, depth + 1);
        }
        writer.EndObject();
    }
}

// The output stream that the RapidJSON writers expect. Flushing has nothing to do, as the text
// stays in memory.
struct TextSink {
    using Ch = char;
    void Put(char character) { text.push_back(character); }
    void Flush() {}

    std::string text;
};

template <class Writer>
std::string print(const Record& record) {
    TextSink sink;
    Writer writer(sink);
    write(writer, record, 0);
    return std::move(sink.text);
}

} // namespace

Record Record::parse(std::string_view json) {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    constexpr unsigned flags =
        rapidjson::kParseIterativeFlag | rapidjson::kParseInsituFlag | rapidjson::kParseNumbersAsStringsFlag;
    if (json.starts_with(byteOrderMark)) json.remove_prefix(byteOrderMark.size());
    // Parsing in place overwrites its input and needs a terminating zero; the copy provides both.
    std::string scratch(json);
    rapidjson::InsituStringStream stream(scratch.data());
    RecordReader reader;
    // The stream takes a zero byte for its end. Comparing the position with the size rejects a
    // text that goes on after one, such as "1", a zero byte and "x", which stops at 1 of 3.
    const bool whole = rapidjson::Reader().Parse<flags>(stream, reader) && stream.Tell() == json.size();
    return whole ? reader.result() : Record{};
}

std::string Record::json() const {
    return print<rapidjson::Writer<TextSink>>(*this);
}

std::string Record::prettyJson() const {
    return print<rapidjson::PrettyWriter<TextSink>>(*this);
}

} // namespace torva
