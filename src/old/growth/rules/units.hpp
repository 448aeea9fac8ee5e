#pragma once

#include "base/record.hpp"

#include <optional>
#include <string>
#include <vector>

/// The earlier unit scene's rules, free of the display: filing the unit list, the base unit, the experience gauge,
/// the skill slots, affection and candy, avatars and squads, and the "new" badges of profiles, voices and episodes.
namespace torva::old::growth {

inline constexpr int defaultSecretary = 16;
inline constexpr int defaultCandy = 10013;
/// The end of the experience gauge at a level that the table lacks.
inline constexpr double unknownLevelExp = 100000000;

/// A flag of a reply or a saved file: true, or a number other than 0.
[[nodiscard]] bool isTrue(const Record& flag);

/// Files the rows of the unit list under their `pid`. A unit that wears an avatar is listed under the avatar's unit
/// number: that of the avatar record whose `pid` is its `avatar_pid`; without such a record it keeps its own.
void fileUnitList(Record partners, const Record& avatars, const Record& rows);

/// Gives each affection level `need_exp`, the points within the level.
void addNeedExp(Record affectionLevels);

/// The base unit number: the `roles` record's `base` when above 0, else the number itself.
[[nodiscard]] int baseNoOf(int no);
/// Decorates a listed unit with `masterData` and `base_no`.
void decorateUnit(Record unit);

/// The icon's shown value under a sort: a date for "ctime", nothing (the background instead) for "def_type" and
/// "type" under a child record, else the value of the key.
struct ShownValue {
    bool background = false;
    std::optional<std::string> text;
    std::optional<double> number;
};
[[nodiscard]] ShownValue shownValueOf(const Record& unit, std::string_view key, std::string_view child);
/// "2017s05s03".
[[nodiscard]] std::string creationDate(double ctime);
/// Whether the unit stands in the first squad.
[[nodiscard]] bool inFirstSquad(const Record& unit, const Record& teams);

/// The experience gauge: "<exp − prev>/<cur − prev>" and its fill, at least 0.001 and at most 1.
struct ExpGauge {
    std::string text;
    double fill = 0;
};
[[nodiscard]] ExpGauge expGaugeOf(double exp, int grade, const Record& levels);

/// A skill slot: the learned skill of its range, else its base skill greyed; no skill when the master lacks it.
struct SkillSlot {
    Record skill;
    bool learned = false;
};
[[nodiscard]] SkillSlot skillSlotOf(const Record& roleMaster, const Record& skillList, int slot);
/// The slot art: 1 and 2 for the first two, 3 for the others.
[[nodiscard]] int slotArtOf(int slot);

/// The progress within the affection level, 0 to 100; a level at the top, or without a record, is full.
[[nodiscard]] double affectionPercentOf(const Record& unit, const Record& affectionLevels);
/// How many candies may be fed: the points left in the level, at most the held count.
/// Where the heart's mask stands for a rise of its liquid, of 105 when full: -10 empty, -115 full. The liquid stands
/// still and the mask moves over it.
[[nodiscard]] double affectionMaskOffset(double rise);
[[nodiscard]] int usableCandy(const Record& unit, const Record& affectionLevels, double held);
/// "<unit>に<candy>を<n>個使用しますか？", the unit left out when it has no name.
[[nodiscard]] std::string candyQuestion(std::string_view unitName, std::string_view candyName, int count);

/// The badge entry of a base unit: {profile, voice, scenario}.
[[nodiscard]] Record badgeOf(const Record& badges, int baseNo);
/// A level gained raises the reply's flags: a new entry takes them all, an existing one only those that are true.
void raiseBadges(Record badges, int baseNo, const Record& reply);
/// Clears `voice` or `scenario`; `profile` goes too once both are clear. True when something changed.
bool clearBadge(Record badges, int baseNo, std::string_view which);

/// Whether `avatar_pid` already names the chosen avatar (compared as numbers).
[[nodiscard]] bool wearsAlready(const Record& unit, std::int64_t chosen);
/// Files a dress (request 4013) that the server made, into the unit and every squad slot that held the unit's
/// previous number.
void fileAvatarChange(Record unit, Record teams, const Record& reply);
/// The avatar variants that the player owns of a base unit.
[[nodiscard]] std::vector<Record> avatarsOf(int baseNo, const Record& avatars);
/// d = value of the other form − value of the unit's own form, for each type that both have, but `crit` and `crit_dam`.
[[nodiscard]] Record compareForms(const Record& ownMaster, const Record& otherMaster);

/// The voice rows: (key, caption); "Level" "親愛" first once the affection level reaches the voice-open level.
struct VoiceRow {
    std::string key;
    std::string caption;
};
[[nodiscard]] std::vector<VoiceRow> voiceRows(std::optional<int> voiceOpenLevel, int affectionLevel);
[[nodiscard]] std::string voiceFile(int baseNo, std::string_view key);
/// Art numbers are written with three digits.
[[nodiscard]] std::string artNo(int no);

/// Whether the player owns an avatar of the unit.
[[nodiscard]] bool ownsAvatarOf(int baseNo, const Record& avatars);
/// The episode rows of reply 4015: the affection episodes, then, with an avatar, the avatar episodes.
struct EpisodeRow {
    std::string label;
    Record task;
};
[[nodiscard]] std::vector<EpisodeRow> episodeRows(const Record& reply, bool ownsAvatar, std::string_view affectionLabel,
                                                  std::string_view avatarLabel);

} // namespace torva::old::growth
