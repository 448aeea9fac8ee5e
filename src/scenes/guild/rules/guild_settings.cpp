/*
 * Turns a guild's record into its editable settings, writes edits back into that record and words
 * two of them for display. GuildSettings::of fills all five fields, while writeTo skips the empty
 * ones, so an edit may carry a single value. The setting called `apply` is kept under the record's
 * key `join_check`.
 */
#include "scenes/guild/rules/guild_settings.hpp"

#include "base/strings.hpp"
#include "scenes/guild/rules/guild_state.hpp"

namespace torva::guild {

GuildSettings GuildSettings::of(const Record& guild) {
    return {.name = guild["name"].text(unnamedGuild),
            .icon = guild["icon"].integer(1),
            .style = guild["style"].integer(1),
            .apply = guild["join_check"].integer(1),
            .comment = withoutCarriageReturns(guild["comment"])};
}

std::function<void()> GuildSettings::writeTo(Record guild) const {
    std::vector<Record::Entry> former;
    const auto write = [&](const char* field, const auto& value) {
        if (!value) return;
        former.emplace_back(field, guild[field]);
        guild.set(field, *value);
    };
    write("name", name);
    write("icon", icon);
    write("style", style);
    write("join_check", apply);
    write("comment", comment);
    // Holds the former values of just the fields written, so undoing an edit of the name leaves a
    // later change to the icon alone.
    return [guild, former]() mutable {
        for (const auto& [field, value] : former)
            guild.set(field, value);
    };
}

std::string styleName(const Record& styles, const Record& style) {
    for (const auto& [name, number] : styles.entries())
        if (sameNumber(number, style)) return name;
    return {};
}

// An absent value counts as 1 and so screens; 0 does not, and gives "なし".
bool screensApplicants(const Record& joinCheck) {
    return joinCheck.number(1) > 0;
}

std::string applyWord(const Record& joinCheck) {
    return screensApplicants(joinCheck) ? "あり" : "なし";
}

std::string withoutCarriageReturns(const Record& text) {
    return replaceAll(text.text(), "\r", "");
}

} // namespace torva::guild
