/*
 * Works on the player's records in place: units, squads, affection levels and badges are changed
 * through the handles passed in, so callers see the result without a return value. The unit list
 * is filed first, with avatar numbers put over the units' own, and a change of avatar later
 * rewrites the unit and the squad slots together so that both show one number. The affection
 * functions read `need_exp`, so the level table has to be completed by `addNeedExp` before a
 * percentage is asked for. The rest derives display values (gauges, labels, file paths, rows) from
 * those records and the `roles` and `skills` masters.
 */
#include "old/growth/rules/units.hpp"

#include "base/calendar.hpp"
#include "core/game_state.hpp"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace torva::old::growth {
namespace {

constexpr double leastFill = 0.001;

// A `pid` of 0 or below means that no avatar is worn and finds nothing. The result is then an
// empty record, whose `no` is no number, and `fileUnitList` tests for just that.
Record avatarByPid(const Record& avatars, const Record& pid) {
    if (pid.number() <= 0) return {};
    for (const Record& avatar : avatars.values())
        if (avatar["pid"].asNumber() && avatar["pid"].number() == pid.number()) return avatar;
    return {};
}

// Replaces in every squad each slot number found in `from`. With `from` {16, 1001} and `to` 1002,
// the slots 16, -1, 1001 become 1002, -1, 1002. Slots count from 1, and one without a number reads
// as -1.
void rewriteSquads(Record teams, const std::vector<int>& from, int to) {
    for (Record team : teams.values()) {
        Record slots = team["team_no"];
        const int count = slots.size();
        for (int slot = 1; slot <= count; ++slot)
            if (std::ranges::find(from, slots[slot].integer(-1)) != from.end()) slots.set(slot, to);
    }
}

} // namespace

bool isTrue(const Record& flag) {
    return flag.isBool() ? flag.isSet() : flag.number() != 0;
}

void fileUnitList(Record partners, const Record& avatars, const Record& rows) {
    for (Record row : rows.values()) {
        if (!row["pid"].asNumber()) continue;
        // The number is replaced before the row is filed, so `partners` receives the unit already
        // in its avatar's form.
        if (const Record avatar = avatarByPid(avatars, row["avatar_pid"]); avatar["no"].asNumber())
            row.set("no", avatar["no"]);
        partners.set(row["pid"].integer64(), row);
    }
}

void addNeedExp(Record affectionLevels) {
    // `exp` is a running total, and the table is looked up by the level number as text. Totals of
    // 100 and 250 for levels 1 and 2 give `need_exp` 100 and 150. A level whose total is 0 or
    // below gets 0, which `affectionPercentOf` takes as full. Since `exp` itself is left alone,
    // the order in which levels are met does not matter.
    for (Record level : affectionLevels.values()) {
        const double exp = level["exp"].number();
        const Record previous = affectionLevels[std::to_string(level["lv"].integer() - 1)];
        const double need = exp <= 0 ? 0 : previous.isMap() ? exp - previous["exp"].number() : exp;
        level.set("need_exp", need);
    }
}

int baseNoOf(int no) {
    const int base = _getMaster("roles", no)["base"].integer();
    return base > 0 ? base : no;
}

void decorateUnit(Record unit) {
    unit.set("masterData", _getMaster("roles", unit["no"]));
    unit.set("base_no", baseNoOf(unit["no"].integer()));
}

// With a child the key is read from that sub-record, and "ctime" gets no date treatment there;
// without one, "def_type" and "type" are shown as plain numbers.
ShownValue shownValueOf(const Record& unit, std::string_view key, std::string_view child) {
    if (!child.empty()) {
        if (key == "def_type" || key == "type") return {.background = true};
        return {.number = unit[child][key].number()};
    }
    if (key == "ctime") return {.text = creationDate(unit["ctime"].number())};
    return {.number = unit[key].number()};
}

std::string creationDate(double ctime) {
    return formatTime(static_cast<Timestamp>(ctime), "%Ys%ms%d");
}

bool inFirstSquad(const Record& unit, const Record& teams) {
    // The squads may come as a list, counted from 1, or as a map, whose first entry in key order
    // is taken. With no squads the record is empty and the answer is false.
    const Record first = teams.isList() ? teams[1] : teams.valuesByKey().empty() ? Record{} : teams.valuesByKey()[0];
    return std::ranges::any_of(first["team_pid"].values(), [&](const Record& pid) {
        // An empty slot holds -1, which the lower bound keeps from matching.
        return pid.number() >= 0 && pid.number() == unit["pid"].number();
    });
}

// Level totals of 100 and 300 with `exp` 150 at the second level give 50 of 200 and a fill of
// 0.25. A span of 0 or less shows as full. The clamping touches the fill alone: an `exp` outside
// the level still appears as it is in the text.
ExpGauge expGaugeOf(double exp, int grade, const Record& levels) {
    const Record current = levels[grade];
    const double cur = current.isMap() ? current["exp"].number() : unknownLevelExp;
    const double prev = levels[grade - 1]["exp"].number();
    const double span = cur - prev;
    double fill = span > 0 ? (exp - prev) / span : 1;
    fill = fill <= 0 ? leastFill : std::min(fill, 1.0);
    return {fmt::format("{}/{}", exp - prev, span), fill};
}

SkillSlot skillSlotOf(const Record& roleMaster, const Record& skillList, int slot) {
    const Record first = roleMaster[fmt::format("skill{}_no", slot)];
    if (!first.asNumber() || first.number() <= 0) return {};
    // The slot's base skill opens a range of ten numbers: a base of 1011 accepts learned skills
    // 1011 to 1020. The first match that has a `skills` record wins; a match without one is passed
    // over and the search goes on.
    const double low = first.number();
    for (const Record& learned : skillList.values()) {
        const double resid = learned["resid"].number();
        if (resid >= low && resid <= low + 9)
            if (const Record skill = _getMaster("skills", learned["resid"]); skill.isMap()) return {skill, true};
    }
    return {_getMaster("skills", first), false};
}

int slotArtOf(int slot) {
    return slot <= 2 ? slot : 3;
}

double affectionPercentOf(const Record& unit, const Record& affectionLevels) {
    const Record level = affectionLevels[unit["affection_level"].integer(1)];
    // Also keeps the division below from meeting a zero `need_exp`, as on a table that
    // `addNeedExp` has not completed.
    if (!level.isMap() || level["exp"].number() <= 0 || level["need_exp"].number() <= 0) return 100;
    const double need = level["need_exp"].number();
    // `exp` − `affection` is what is still missing. With `exp` 250, `need_exp` 150 and `affection`
    // 130, 120 points are missing, 30 of 150 are done, and the result is 20.
    return std::clamp((need - (level["exp"].number() - unit["affection"].number())) / need * 100, 0.0, 100.0);
}

double affectionMaskOffset(double rise) {
    return -10 - rise;
}

// One candy counts as one point. With 120 points left and 50 held the answer is 50. A level
// without an end, nothing held, or affection past the level's end gives 0, and a fraction is cut
// off.
int usableCandy(const Record& unit, const Record& affectionLevels, double held) {
    const Record level = affectionLevels[unit["affection_level"].integer(1)];
    double usable = level["exp"].number() > 0 ? level["exp"].number() - unit["affection"].number() : 0;
    usable = held > 0 ? std::min(usable, held) : 0;
    return std::max(0, static_cast<int>(usable));
}

std::string candyQuestion(std::string_view unitName, std::string_view candyName, int count) {
    if (unitName.empty()) return fmt::format("{}を{}個使用しますか？", candyName, count);
    return fmt::format("{}に{}を{}個使用しますか？", unitName, candyName, count);
}

Record badgeOf(const Record& badges, int baseNo) {
    return badges[std::to_string(baseNo)];
}

void raiseBadges(Record badges, int baseNo, const Record& reply) {
    const std::string key = std::to_string(baseNo);
    const std::pair<const char*, const char*> flags[] = {
        {"profile", "batch_flag"}, {"voice", "voiceBatch"}, {"scenario", "scenarioBatch"}};
    Record entry = badges[key];
    // A new entry stores false flags too, so that all three fields exist from then on. On an
    // existing entry a false flag in the reply is ignored, since it would otherwise wipe a badge
    // that the player has not opened yet.
    if (!entry.isMap()) {
        entry = Record::map();
        for (const auto& [field, source] : flags)
            entry.set(field, isTrue(reply[source]));
        badges.set(key, entry);
        return;
    }
    for (const auto& [field, source] : flags)
        if (isTrue(reply[source])) entry.set(field, true);
}

bool clearBadge(Record badges, int baseNo, std::string_view which) {
    Record entry = badges[std::to_string(baseNo)];
    if (!isTrue(entry[which])) return false;
    entry.set(which, false);
    // Tested after the flag is cleared, so that clearing the last of the two takes `profile` with
    // it.
    if (!isTrue(entry["voice"]) && !isTrue(entry["scenario"])) entry.set("profile", false);
    return true;
}

// A `chosen` of 0 stands for wearing none, and it matches any `avatar_pid` of 0 or below, so a
// unit with -1 counts as undressed already.
bool wearsAlready(const Record& unit, std::int64_t chosen) {
    return static_cast<std::int64_t>(unit["avatar_pid"].number()) == chosen ||
           (chosen == 0 && unit["avatar_pid"].number() <= 0);
}

void fileAvatarChange(Record unit, Record teams, const Record& reply) {
    const Record data = reply["chara_data"];
    // Fields that the reply leaves out keep their present value on the unit.
    for (const char* field : {"status", "statusDetail", "skill_list", "avatar_pid"})
        if (data[field].present()) unit.set(field, data[field]);
    const int previous = unit["no"].integer();
    const int base = baseNoOf(previous);
    const Record avatar = reply["avatar_data"];
    const bool undressed = avatar.is(-1) || !avatar["no"].asNumber();
    // Undressing takes the number sent with the unit's data, or the base number when there is
    // none; dressing takes the avatar's number. `previous` and `base` must be read before the
    // unit's `no` is overwritten below, because the squad slots are found by them.
    const int next = undressed ? data["no"].integer(base) : avatar["no"].integer();
    // Every slot that held the unit by its previous number follows it, whichever form it wore before.
    rewriteSquads(teams, undressed ? std::vector{previous} : std::vector{previous, base}, next);
    unit.set("no", next);
    unit.set("masterData", _getMaster("roles", next));
    unit.set("base_no", baseNoOf(next));
}

std::vector<Record> avatarsOf(int baseNo, const Record& avatars) {
    std::vector<Record> found;
    for (const Record& avatar : avatars.valuesByKey())
        if (_getMaster("roles", avatar["no"])["base"].is(baseNo)) found.push_back(avatar);
    return found;
}

// A type that either form lacks gets no entry, which keeps it apart from a difference of 0.
Record compareForms(const Record& ownMaster, const Record& otherMaster) {
    Record diffs = Record::map();
    for (const std::string_view type : {"hp", "atk", "def", "anti_tank", "anti_missile", "guidance", "cost"})
        if (ownMaster[type].asNumber() && otherMaster[type].asNumber())
            diffs.set(type, otherMaster[type].number() - ownMaster[type].number());
    return diffs;
}

std::vector<VoiceRow> voiceRows(std::optional<int> voiceOpenLevel, int affectionLevel) {
    static const std::vector<VoiceRow> rows = {
        {"Detail", "自己紹介"}, {"Gacha", "加入"},     {"Teaming", "編成時"},      {"Equip1", "装備時１"},
        {"Equip2", "装備時２"}, {"Sortie", "出撃"},    {"Attack", "攻撃"},         {"Attacked", "被弾"},
        {"Victory", "勝利"},    {"Unable", "離脱"},    {"Failure", "敗北"},        {"Home1", "ホーム１"},
        {"Home2", "ホーム２"},  {"Home3", "ホーム３"}, {"Home4", "ホーム４"},      {"Home5", "ホーム５"},
        {"Joy", "喜び"},        {"Anger", "怒り"},     {"Sorrow", "悲しみ"},       {"Smile", "笑い"},
        {"Surprise", "驚き"},   {"Doubt", "疑問"},     {"TITLE", "タイトルコール"}};
    std::vector<VoiceRow> shown;
    // Without a voice-open level the extra row stays out, whatever the affection.
    if (voiceOpenLevel && affectionLevel >= *voiceOpenLevel) shown.push_back({"Level", "親愛"});
    shown.insert(shown.end(), rows.begin(), rows.end());
    return shown;
}

std::string voiceFile(int baseNo, std::string_view key) {
    return fmt::format("sound/document/voice/{0}/{0}_{1}.wav", artNo(baseNo), key);
}

std::string artNo(int no) {
    return fmt::format("{:03d}", no);
}

bool ownsAvatarOf(int baseNo, const Record& avatars) {
    return std::ranges::any_of(
        avatars.values(), [&](const Record& avatar) { return _getMaster("roles", avatar["no"])["base"].is(baseNo); });
}

std::vector<EpisodeRow> episodeRows(const Record& reply, bool ownsAvatar, std::string_view affectionLabel,
                                    std::string_view avatarLabel) {
    std::vector<EpisodeRow> rows;
    const auto add = [&](const Record& list, std::string_view label) {
        std::vector<Record> sorted = list.values();
        // Sorted before numbering, so the numbers follow `task_id`: tasks 12 and 7 arrive in that
        // order, but 7 becomes episode 1. The count starts again at 1 for each of the two lists.
        std::ranges::stable_sort(sorted, {}, [](const Record& row) { return row["task_id"].number(); });
        int n = 0;
        for (const Record& row : sorted)
            rows.push_back({fmt::format("{}{}", label.empty() ? "エピソード" : label, ++n), row["task_id"]});
    };
    add(reply["affection_dialogs"], affectionLabel);
    if (ownsAvatar) add(reply["dialogs"], avatarLabel);
    return rows;
}

} // namespace torva::old::growth
