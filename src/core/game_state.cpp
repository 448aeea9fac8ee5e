/*
 * Holds the run's copies of the player, the master tables, the app masters and the account number,
 * and files granted records into the player's collections. `fileGranted` walks nested collections
 * down to single records, `SetUserData` hands each to `route`, and `route` picks the collection
 * from the number and the ids that the record carries.
 */
#include "core/game_state.hpp"

#include "base/numbers.hpp"
#include "core/scene_manager.hpp"
#include "core/settings.hpp"
#include "core/units.hpp"
#include "platform/runtime.hpp"

namespace torva {
namespace {

constexpr int lastUnitNo = 1000;

// Half open: `first` belongs to the range, `end` does not.
struct NumberRange {
    int first;
    int end;

    [[nodiscard]] constexpr bool holds(int number) const { return number >= first && number < end; }
};
constexpr NumberRange dinnerNumbers{60000, 70000};
constexpr NumberRange gemNumbers{30000, 31000};
/// The earlier generation's research books, which its book picker looks for among the items.
constexpr NumberRange researchBookNumbers{30001, 33000};

// The books overlap the gems from 30001 to 30999, so they must be tested first. Number 30500 is an
// item while an earlier scene shows and a gem otherwise; 30000 is a gem in both cases.
std::string_view stackCollectionOf(int number) {
    if (dinnerNumbers.holds(number)) return "dinner";
    if (researchBookNumbers.holds(number) && gm().inEarlierGeneration()) return "items";
    return gemNumbers.holds(number) ? "gem" : "items";
}

// A tutorial state of -1 lies below the limit, so `tutorialCheck` holds for a fresh player.
Record initialUser() {
    Record user = Record::map({{"uid", -1},
                               {"name", "プレイヤー"},
                               {"totalDia", 0},
                               {"tutorialState", -1},
                               {"favorite_pid", -1},
                               {"nonLoginHoutiMin", 0},
                               {"gachaSpeed", 1},
                               {"battleSpeed", 1},
                               {"battleAutoMode", true}});
    for (const char* field : {"items", "equips", "partners", "team", "round", "level", "exp", "firstpay"})
        user.set(field, Record::map());
    return user;
}

struct GameState {
    Record user = initialUser();
    Record masters = Record::map();
    Record appMasters;
    std::optional<std::int64_t> uid;
};

void fileUnder(std::string_view collection, const Record& key, const Record& record) {
    // A record without a numeric key is dropped silently.
    if (key.asNumber()) USER_DATA().child(collection).set(key.integer64(), record);
}

std::string_view unitCollectionOf(const Record& unit) {
    if (unit["is_equip"].isSet()) return "avatars";
    return isProtagonist(unit["no"].integer()) ? "chara_players" : "charas";
}

// Units and stacks are filed under their number, so there is one entry for each number. Equipment
// and fairies are filed under their own `eid` or `fid`, so several of one number can stand side by
// side.
void route(const Record& record) {
    const Record no = record["no"];
    const int number = no.integer();
    if (number <= lastUnitNo) {
        // A unit number together with a `fid` is filed nowhere.
        if (!record["fid"].isSet()) fileUnder(unitCollectionOf(record), no, record);
    } else if (record["eid"].isSet()) {
        fileUnder("equips", record["eid"], record);
    } else if (record["fid"].isSet()) {
        fileUnder("fairys", record["fid"], record);
    } else {
        fileUnder(stackCollectionOf(number), no, record);
    }
}

} // namespace

Record& USER_DATA() {
    return perRun<GameState>().user;
}

Record& DB_MASTER_DATA() {
    return perRun<GameState>().masters;
}

Record& APPMASTERS() {
    return perRun<GameState>().appMasters;
}

std::optional<std::int64_t>& UID() {
    return perRun<GameState>().uid;
}

Record _getMaster(std::string_view table) {
    return DB_MASTER_DATA()[table];
}

// The key is formatted from the parsed number, so a number and its text find the same row.
Record _getMaster(std::string_view table, const Record& number) {
    const auto key = number.asNumber();
    return key ? _getMaster(table)[formatNumber(*key)] : Record();
}

void SetUserData(const Record& record) {
    route(record);
    // Comes after the filing, because the record may have changed either of the two counts.
    USER_DATA().set("totalDia", itemCount(ITEM_NO_DIA_FREE) + itemCount(ITEM_NO_DIA));
}

void fileGranted(const Record& records) {
    // A `no` marks a single record; anything without one is taken for a collection and searched
    // further.
    if (records["no"].present()) return SetUserData(records);
    for (const Record& inner : records.values())
        fileGranted(inner);
}

double itemCount(int itemNo) {
    return USER_DATA()["items"][itemNo]["num"].number();
}

bool tutorialCheck(int limit) {
    const auto state = USER_DATA()["tutorialState"].asNumber();
    return state && *state < limit;
}

} // namespace torva
