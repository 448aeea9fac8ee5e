#pragma once

#include "base/record.hpp"

#include <cstdint>
#include <string>
#include <string_view>

/// What the union decides without drawing anything.
namespace torva::old::unions {

/// A reply's flag: `true` itself, not a number or a text.
[[nodiscard]] inline bool isTrue(const Record& flag) {
    return flag.isBool() && flag.isSet();
}

/// The bounds on a text that a member writes: at most `len` characters and fewer lines than `height`.
struct TextLimits {
    int len = 0;
    int height = 0;
    std::string errorText;

    [[nodiscard]] static TextLimits of(const Record& reply);
};

/// The text without its carriage returns.
[[nodiscard]] std::string withoutReturns(std::string_view text);
/// Lines are the pieces between line feeds, so an empty text is one line; characters are counted in UTF-8.
[[nodiscard]] bool withinLimits(std::string_view text, const TextLimits& limits);

/// "1分以内", "<n>分前", "<n>時間前", "<n>日前" or "1年以上", for a logout that many seconds ago.
[[nodiscard]] std::string sinceLogout(std::int64_t seconds);

/// Files the records of a reply's `new_items` into the items: a new entry takes `no`, `num` and `itid`, a held one
/// only its `num`.
void fileNewItems(Record items, const Record& newItems);

/// The union's experience within its level, from the `guild_lvs` table (one row a level, the first for level 1,
/// with `num` and `exp`): "12/300" and the filled share, or "-/-" and none when the level's span is not above 0.
struct LevelProgress {
    std::string text;
    double share = 0;
};
[[nodiscard]] LevelProgress levelProgress(const Record& levels, int level, std::int64_t exp);

/// A level's member capacity, absent when `guild_lvs` has no record of it.
[[nodiscard]] Record capacityOf(const Record& levels, int level);

/// A union's comment cut to one short line for its row in a list: its first line, and no more than `most`
/// characters of it, the last of them then "…".
[[nodiscard]] std::string commentLine(std::string_view comment, int most = 12);

/// The board's poll: one wait or one request out at a time, however often polling is switched on.
class PollGate {
public:
    /// Polling may go on (a good reply, or the board opening).
    void allow() { allowed_ = true; }
    /// A failed poll stops polling until it is allowed again.
    void stop() { allowed_ = false; }
    /// Whether a wait may start now; when it may, it counts as out until `settle`.
    [[nodiscard]] bool start();
    void settle() { out_ = false; }
    [[nodiscard]] bool out() const { return out_; }

private:
    bool allowed_ = false;
    bool out_ = false;
};

} // namespace torva::old::unions
