#pragma once

#include "base/record.hpp"

#include <concepts>
#include <filesystem>
#include <map>
#include <optional>

struct sqlite3;

namespace torva::server {

/// Lasting documents in SQLite, by kind ("guild") and id (a number or a text). A document is changed in place: all that
/// a request has read is written back when it succeeds, and forgotten when it is refused.
class Store {
public:
    /// In memory when the folder is empty.
    explicit Store(const std::filesystem::path& folder);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    /// Absent when there is none.
    [[nodiscard]] Record find(const std::string& kind, const Record& id);
    /// Made as an empty map when there is none.
    [[nodiscard]] Record open(const std::string& kind, const Record& id);
    /// A new document whose field `id` holds a number that this kind has never used.
    [[nodiscard]] Record create(const std::string& kind);
    /// Oldest first.
    [[nodiscard]] std::vector<Record> all(const std::string& kind);
    /// A field that the database keeps an index of, so that a search by it reads no other document: its name, and
    /// the keys that lead to it in a document. The account's device, the account that a row of the earlier table
    /// service belongs to or goes to, and the account's transfer code.
    struct IndexedField {
        std::string_view name;
        std::string_view path; ///< "features.transfer.code"
    };
    static constexpr IndexedField indexedFields[] = {
        {"device", "device"},
        {"awaits_device", "awaits_device"},
        {"mid", "mid"},
        {"transfer_code", "features.transfer.code"},
    };
    /// A field to match and a number to rank by, indexed together, so that the first few in the ranking are read
    /// without the rest.
    struct RankedField {
        IndexedField field;
        IndexedField rank;
    };
    static constexpr RankedField rankedFields[] = {{{"generation", "generation"}, {"last_seen", "last_seen"}}};

    /// The documents of that kind whose field, one of `indexedFields`, holds that text (a flag that is set reads "1"),
    /// as this transaction has left them, by their `id` number.
    [[nodiscard]] std::vector<Record> findBy(const std::string& kind, std::string_view field, std::string_view text);
    /// At most `count` documents of that kind whose field holds that text, the highest number in the ranking field
    /// first (the two are one of `rankedFields`; a document without the number comes last), as this transaction
    /// has left them.
    [[nodiscard]] std::vector<Record> highestBy(const std::string& kind, std::string_view field, std::string_view text,
                                                std::string_view rank, std::size_t count);
    void remove(const std::string& kind, const Record& id);
    /// How many documents have been read from the database since it was opened: what the reads of a request cost.
    [[nodiscard]] std::int64_t documentsRead() const { return documentsRead_; }
    /// 1 at the first call with that name, then 2, and so on.
    int nextNumber(const std::string& counter);

    /// Names one send of a request: its account, the hash of its device and the serial that its sends share.
    struct ReplyKey {
        int uid = 0;
        std::string device;
        std::string serial;
    };
    /// A reply to give again, instead of acting again, when the same request comes a second time.
    struct KeptReply {
        ReplyKey key;
        std::string body;
        std::int64_t at = 0; ///< The server's time of the reply, in seconds.
    };
    /// The reply kept under that key, within the transaction; none when there is none.
    [[nodiscard]] std::optional<std::string> keptReply(const ReplyKey& key);
    /// Whether a send under that key has changed something among its device's latest changes, also when its reply is
    /// kept no longer.
    [[nodiscard]] bool servedBefore(const ReplyKey& key);

    void begin();
    /// False, with nothing written, when any step since `begin` has failed. When the transaction has written anything,
    /// the reply is kept with it, in the same commit, so that a change is never without the reply that tells of it.
    [[nodiscard]] bool commit(const std::optional<KeptReply>& reply = std::nullopt);
    void rollBack();
    /// The first failure since the opening or the last `begin`; empty when there was none.
    [[nodiscard]] const std::string& error() const { return error_; }

private:
    struct Loaded {
        Record document;
        std::string stored;
    };

    /// Those of the documents that this transaction has read whose field at that path holds that text.
    [[nodiscard]] std::vector<Record> loadedWhere(const std::string& kind, std::string_view path,
                                                  std::string_view text) const;
    /// A value bound to a statement: a text, a number, or bytes that are no text.
    struct Argument {
        enum class Kind { Text, Number, Bytes };

        template <class Text>
        requires std::convertible_to<const Text&, std::string_view> Argument(const Text& text) : value(text) {}
        Argument(std::int64_t number) : kind(Kind::Number), number(number) {}
        [[nodiscard]] static Argument bytes(std::string_view value) {
            Argument argument(value);
            argument.kind = Kind::Bytes;
            return argument;
        }

        Kind kind = Kind::Text;
        std::string_view value;
        std::int64_t number = 0;
    };

    /// Returns the first column of every row.
    std::vector<std::string> run(const char* sql, std::initializer_list<Argument> arguments = {});
    void fail(std::string reason);
    /// Brings the tables of replies and sends, and the indexes of fields, of a database of an older version to this
    /// one's layout, in one transaction, keeping every reply and every served send. Whether it had an older layout.
    bool updateLayout();

    sqlite3* database_ = nullptr;
    std::map<std::pair<std::string, std::string>, Loaded> loaded_;
    std::string error_;
    int changesBefore_ = 0;
    /// Whether the database holds the table of served sends of an older version.
    bool formerServed_ = false;
    std::int64_t documentsRead_ = 0;
};

} // namespace torva::server
