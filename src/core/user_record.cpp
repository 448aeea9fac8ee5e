/*
 * Copies a login reply into the shared `USER_DATA` record under the field names that the game
 * reads. Small tables say which fields are copied and under which names, and lists of records
 * become maps keyed by the records' own numbers. The steps of `fileLoginData` run in a fixed
 * order, because some fields are written twice and the later write has to win: `avatars` and
 * `team` are first filed in the common way and then filed again for an earlier account.
 */
#include "core/user_record.hpp"

#include "core/game_state.hpp"

namespace torva {
namespace {

// `field` is the name in the user record; the login data carry the same name with `_level` added.
struct OpenLevel {
    const char* field;
    int fallback;
};
// `guild_open` is read from `guild_open_level`, and becomes 10 when the login gives no value.
constexpr OpenLevel openLevels[] = {
    {"guild_open", 10}, {"world_open", 10}, {"arena_open", 15}, {"tower_open", 15}, {"review_open", 21}};

struct Renamed {
    const char* field;
    const char* source;
};
// The first name is the one written to the user record, the second the one read from the login
// data.
constexpr Renamed renamedFields[] = {
    {"team", "team_all"},
    {"nextExp", "next_exp"},
    {"nowExp", "now_exp"},
    {"craftlevel", "craft_lv"},
    {"craftlevelNow", "now_craftexp"},
    {"craftlevelNext", "next_craftexp"},
    {"proficiencylevel", "proficiency_lv"},
    {"firstpay", "first_pay"},
    {"limitpay", "limit_pay"},
    {"limitpayFlag", "limit_pay_flag"},
    {"monthly", "monthlyTicket"},
    {"weekly", "weeklyTicket"},
    {"searchpoint", "search_point"},
    {"feverflag", "fever_flag"},
    {"fevergauge", "fever_gauge"},
};

constexpr const char* sameNameFields[] = {"exp",
                                          "level",
                                          "name",
                                          "uid",
                                          "stamina_max",
                                          "equip_max",
                                          "equip_max_limit",
                                          "fairy_max",
                                          "lowchara_lv_max",
                                          "highchara_lv_max",
                                          "ban",
                                          "stage",
                                          "chargeData",
                                          "tutorialState",
                                          "os",
                                          "developer",
                                          "login",
                                          "onesignalID",
                                          "functions",
                                          "favorite_chara",
                                          "chara_gender",
                                          "favorite_fairy"};

// Turns a list into a map, so that records with `no` 7 and 12 are found under 7 and 12 whatever
// their places were. A record whose key does not read as a number is left out, and of two with the
// same number the later one stays.
Record keyedBy(std::string_view key, const Record& records) {
    Record keyed = Record::map();
    for (const Record& record : records.values())
        if (record[key].asNumber()) keyed.set(record[key].integer64(), record);
    return keyed;
}

void fileCollections(Record& user, const Record& login) {
    // These three and the equipment lie inside `bag`; the other collections lie at the top of the
    // login data.
    for (const char* name : {"items", "gem", "dinner"})
        user.set(name, keyedBy("no", login["bag"][name]));
    user.set("equips", keyedBy("eid", login["bag"]["equips"]));
    for (const char* name : {"charas", "chara_players", "avatars"})
        user.set(name, keyedBy("no", login[name]));
    user.set("fairys", keyedBy("fid", login["fairys"]));
}

/// What a fresh record holds as the secretary: none.
constexpr int noFavorite = -1;

/// An earlier account's units and costumes are known by their instance number `pid`. A live login sends none of these
/// fields, and the live game reads its units, round and secretary from them too: it finds them as a fresh record holds
/// them, not as the earlier login of the same run left them.
void fileEarlierRecords(Record& user, const Record& login) {
    if (!login["generation"].is("earlier")) {
        user.set("partners", Record::map());
        user.set("round", Record::map());
        user.set("favorite_pid", noFavorite);
        return;
    }
    user.set("partners", keyedBy("pid", login["partners"]));
    // Replaces the map by `no` that `fileCollections` has just filed, so this has to run after it.
    user.set("avatars", keyedBy("pid", login["avatars"]));
    // Anything but a map becomes an empty one, so `round` is a map for either kind of account.
    user.set("round", login["round"].isMap() ? login["round"] : Record::map());
    user.set("favorite_pid", login["favorite_pid"]);
}

} // namespace

void fileLoginData(const Record& login) {
    Record& user = USER_DATA();
    for (const auto& [field, fallback] : openLevels)
        user.set(field, login[std::string(field) + "_level"].orElse(fallback));
    fileCollections(user, login);
    fileEarlierRecords(user, login);
    // At this call the collections are already new, while the fields copied below still hold their
    // previous values.
    SetUserData();
    // This also files `team` as the login sent it, which the earlier account's line below then
    // overwrites.
    for (const auto& [field, source] : renamedFields)
        user.set(field, login[source]);
    for (const char* field : sameNameFields)
        user.set(field, login[field]);
    // An earlier account's squads are known by their numbers.
    if (login["generation"].is("earlier")) user.set("team", keyedBy("team_id", login["team_all"]));
    // A 0 is stored as 1, while a 3 stays 3.
    for (const char* field : {"icon", "icon_type", "icon_gender"})
        user.set(field, login[field].is(0) ? Record(1) : login[field]);
    user.set("skills", login["skills"]["skill_lvup"]);
}

} // namespace torva
