#include "localserver/player/player.hpp"

#include "base/numbers.hpp"
#include "localserver/frame/call.hpp"
#include "localserver/frame/content.hpp"
#include "localserver/player/unit_records.hpp"
#include "localserver/player/units.hpp"

#include <algorithm>

namespace torva::server {
namespace {

constexpr std::int64_t largestStack = 999'999'999;
constexpr std::int64_t mostUnitsAtOnce = 1000;
constexpr int dataForDuplicate = 10;

Record withQuantity(Record record, std::int64_t count) {
    record.set("add_qty", count);
    return record;
}

/// The record of a unit that has just joined; absent for a character or an avatar that the player has already.
Record addUnit(Player& player, GoodsKind kind, int no) {
    switch (kind) {
    case GoodsKind::Chara: return addChara(player, no) ? charaRecord(player, no) : Record{};
    case GoodsKind::Avatar: return addAvatar(player, no) ? avatarRecord(player.call(), no) : Record{};
    case GoodsKind::Fairy: return fairyRecord(player.call(), addFairy(player, no));
    default: return equipRecord(player.call(), addEquip(player, no));
    }
}

} // namespace

Player::Player(Call& call, Record document) : call_(call), document_(std::move(document)) {
    recoverStamina();
}

Record Player::dailyState(std::string_view feature) {
    const Timestamp today = startOfDay(call_.now());
    if (document_["daily"]["day"].integer64() != today) document_.set("daily", Record::map({{"day", today}}));
    return document_.child("daily").child("features").child(feature);
}

void Player::advanceTutorial(int state) {
    document_.set("tutorialState", std::max(tutorialState(), std::min(state, tutorialFinished)));
}

std::int64_t Player::nowExp() const {
    return document_["exp"].integer64() - levelRow(level())["exp"].integer64();
}

std::int64_t Player::nextExp() const {
    // The client divides by it, so the last level repeats the span before it.
    const int from = levelRow(level() + 1).present() ? level() : level() - 1;
    return levelRow(from + 1)["exp"].integer64() - levelRow(from)["exp"].integer64();
}

int Player::staminaMax() const {
    if (!earlier()) return levelRow(level())["stamina"].integer();
    // The earlier table's row of a level holds its tank; an account kept from before the column came keeps its own.
    const Record row = call_.content().table("user_lvs", Generation::Earlier)[level()];
    return row["stamina"].integer(document_["stamina_max"].integer());
}

Timestamp Player::staminaInterval() const {
    return earlier() ? document_["stamina_recov_time"].integer64(earlierSecondsPerStamina) : secondsPerStamina;
}

LevelGain Player::gainExp(std::int64_t amount) {
    const Record table = levelTable();
    const LevelGain gain = addExperience(table, level(), document_["exp"].integer64(), amount, table.size());
    document_.set("level", gain.level);
    document_.set("exp", gain.exp);
    if (gain.gainedLevels > 0) {
        addToStack(item::stamina, staminaMax());
        announce({EventKind::CommanderLevelled, gain.level, gain.gainedLevels});
    }
    return gain;
}

Refused Player::charge(int no, std::int64_t count) {
    return charge(std::vector{Goods{no, count}});
}

Refused Player::charge(const std::vector<Goods>& price) {
    std::map<int, std::int64_t> due;
    for (const auto& [no, amount] : price) {
        if (amount < 0) return Refusal::badRequest();
        if (amount > 0) due[no] += std::min(amount, 2 * largestStack + 1);
    }
    // In the earlier generation's numbering 10001 is the coin, which nothing else stands in for.
    if (const auto free = due.find(item::freeCrystal);
        !earlier() && free != due.end() && free->second > count(item::freeCrystal)) {
        due[item::paidCrystal] += free->second - count(item::freeCrystal);
        free->second = count(item::freeCrystal);
        if (due[item::paidCrystal] > count(item::paidCrystal)) return Refusal{"クリスタルが足りません"};
    }
    // An earlier account's goods are named by the earlier generation's own item table.
    for (const auto& [no, amount] : due)
        if (amount > count(no))
            return Refusal{fmt::format(
                fmt::runtime(call_.words("{}が足りません")),
                (earlier() ? call_.master("items", no) : masterOf(call_, no))["name"].text(call_.words("アイテム")))};
    for (const auto& [no, amount] : due)
        addToStack(no, -amount);
    for (const auto& [no, amount] : due)
        if (amount > 0)
            announce({EventKind::GoodsSpent, no == item::paidCrystal ? item::freeCrystal : no, floorToInt(amount)});
    return std::nullopt;
}

Record Player::grant(int no, std::int64_t count) {
    return grant(std::vector{Goods{no, count}});
}

Record Player::grant(const std::vector<Goods>& goods) {
    Record records = Record::list();
    for (const Goods& one : goods)
        grantInto(records, one);
    return records;
}

Record Player::stack(int no) const {
    return Record::map({{"no", no}, {"num", count(no)}});
}

Record Player::changedStacks() const {
    Record stacks = Record::list();
    for (const int no : changed_)
        stacks.push(stack(no));
    return stacks;
}

void Player::announce(const Event& event) {
    for (const auto& observer : call_.hooks().observers)
        observer(*this, event);
}

Record Player::levelTable() const {
    if (!earlier()) return call_.content().table("user_lv_master");
    // The earlier table's row of a level holds the experience at which that level ends, as the earlier home's gauge
    // reads it: a level begins where the row below it ends, and the first at nothing.
    const Record rows = call_.content().table("user_lvs", Generation::Earlier);
    Record table = Record::map({{"1", Record::map({{"exp", 0}})}});
    for (int level = 2; level <= rows.size(); ++level)
        table.set(level, Record::map({{"exp", rows[level - 1]["exp"].integer64()}}));
    return table;
}

Record Player::levelRow(int level) const {
    return levelTable()[level];
}

void Player::recoverStamina() {
    const Timestamp now = call_.now();
    const Timestamp since = std::min(document_["stamina_time"].integer64(now), now);
    const std::int64_t missing = std::max<std::int64_t>(staminaMax() - count(item::stamina), 0);
    const Timestamp interval = std::max<Timestamp>(staminaInterval(), 1);
    const std::int64_t recovered = std::min((now - since) / interval, missing);
    if (recovered > 0) document_.child("stacks").set(item::stamina, count(item::stamina) + recovered);
    recoveredStamina_ = recovered;
    // A full tank gathers no time; otherwise the part of a point that has passed is kept.
    document_.set("stamina_time", recovered == missing ? now : since + recovered * interval);
}

void Player::addToStack(int no, std::int64_t amount) {
    document_.child("stacks").set(no, std::min(count(no) + std::min(amount, largestStack), largestStack));
    changed_.insert(no);
}

void Player::grantInto(Record& records, const Goods& goods) {
    if (goods.count <= 0) return;
    // The earlier generation's numbers are its own: a piece of its item table is a stack, even where a live table
    // names the same number as a unit.
    const bool earlierItem = earlier() && call_.master("items", goods.no).present();
    switch (const GoodsKind kind = earlierItem ? GoodsKind::Item : kindOf(call_, goods.no)) {
    case GoodsKind::Chara:
    case GoodsKind::Avatar:
    case GoodsKind::Fairy:
    case GoodsKind::Equip:
        for (auto left = std::min(goods.count, mostUnitsAtOnce); left > 0; --left) {
            if (const Record unit = addUnit(*this, kind, goods.no); unit.present()) {
                records.push(withQuantity(unit, 1));
            } else {
                Record data = grant(item::battleData, dataForDuplicate)[1];
                data.set("duplicate_flag", call_.words("データに変換"));
                records.push(data);
            }
        }
        break;
    default:
        if (goods.no == item::commanderExp && !earlier())
            gainExp(goods.count);
        else
            addToStack(goods.no, goods.count);
        records.push(withQuantity(stack(goods.no), goods.count));
    }
    announce({EventKind::GoodsGained, goods.no, floorToInt(goods.count)});
}

} // namespace torva::server
