#pragma once

#include "base/record.hpp"

/// What a guild's master decides, and anyone may see.
namespace torva::guild {

inline constexpr int longestGuildName = 12;
inline constexpr int longestComment = 500;
inline constexpr int longestNotice = 285;

/// Stands for a name that has not been given.
inline constexpr std::string_view unnamedGuild = "ユニオン名";

/// All of them, or those that an edit changes.
struct GuildSettings {
    std::optional<std::string> name;
    std::optional<int> icon;
    std::optional<int> style;
    std::optional<int> apply;
    std::optional<std::string> comment;

    /// Those of a guild's record, complete: what it lacks is a new guild's.
    [[nodiscard]] static GuildSettings of(const Record& guild);
    /// Writes those that are given into a guild's record, and returns what puts the former values back.
    [[nodiscard]] std::function<void()> writeTo(Record guild) const;
};

/// The name in `play_style_list` that has that number; empty when none has.
[[nodiscard]] std::string styleName(const Record& styles, const Record& style);
/// Whether joining takes an application, as it does for a guild that does not say.
[[nodiscard]] bool screensApplicants(const Record& joinCheck);
/// "あり" or "なし".
[[nodiscard]] std::string applyWord(const Record& joinCheck);
[[nodiscard]] std::string withoutCarriageReturns(const Record& text);

} // namespace torva::guild
