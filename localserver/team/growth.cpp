/*
 * Raises a player's units in rank, update level, experience and affection, and describes what the
 * next step of each costs. The handlers look the unit up in the player's state, refuse one that is
 * absent, find the next table row or the experience that still fits, and charge for it. Ranks and
 * updates go one row at a time through nextRow and chargeStep, while characters and fairies are
 * fed through the shared chargeFeed. Replies are built last, because the unit's record and the
 * changed stacks have to show the state after the payment.
 */
#include "localserver/team/growth.hpp"

#include "localserver/frame/content.hpp"
#include "localserver/handler.hpp"
#include "localserver/team/skills.hpp"
#include "protocol/team.hpp"

#include <algorithm>

namespace torva::server {
namespace {

using Code = protocol::team::Code;

// The item that giveCandy charges for. Each one is worth candyExp points of affection, and
// charaDetail sends both numbers to the client.
constexpr int candyNo = 10023;
constexpr int candyExp = 20;

/// The row after the one that the character has reached; empty at the top.
Record nextRow(const Call& call, std::string_view table, const Record& reached) {
    // A unit at rank 3 gets row 4. Past the last row the absent record becomes an empty map, which
    // the handlers test with empty() and the replies can carry as it is.
    return call.master(table, reached.integer() + 1).orElse(Record::map());
}

// Protagonist classes have no ranks to gain, so they get the same empty map as a character at the
// top, and rankUp turns them away with the same message.
Record nextRank(const Call& call, const Record& chara) {
    return isProtagonist(chara["no"].integer()) ? Record::map() : nextRow(call, "rank_up_master", chara["rank"]);
}

Record nextUpdate(const Call& call, const Record& chara) {
    return nextRow(call, "break_up_master", chara["break_level"]);
}

// Joins the goods listed in the named cost field and the row's coins into one price, so that a
// single charge decides over all of it. Callers write the new rank or level only when no refusal
// comes back.
Refused chargeStep(Player& player, const Record& row, std::string_view costField) {
    std::vector<Goods> price = goodsFrom(row[costField]);
    price.push_back({item::coin, row["coin"].integer64()});
    return player.charge(price);
}

// Answers for a fairy when the request has a fid, and for a character otherwise. The character's
// presence is tested here because charaDetail does not test it.
Answer detail(Call& call) {
    Player& player = call.player();
    if (call.has("fid")) {
        const Record fairy = storedFairy(player, call.integer("fid"));
        if (fairy.absent()) return Refusal::badRequest();
        // The fid names the owned copy, while the table is keyed by the fairy's own number.
        return {{"fairy_lv_attributes", call.master("fairy_lv_attribute_master", fairy["no"].integer())}};
    }
    if (storedChara(player, call.integer("charaNo")).absent()) return Refusal::badRequest();
    return charaDetail(player, call.integer("charaNo"));
}

Answer rankUp(Call& call) {
    Player& player = call.player();
    const int no = call.integer("charaNo");
    Record chara = storedChara(player, no);
    if (chara.absent()) return Refusal::badRequest();
    // Taken before the rank is written. From rank 2, this is row 3, which is charged and sent as
    // now_rank; the second call to nextRank, after the write, gives row 4.
    const Record next = nextRank(call, chara);
    if (next.empty()) return Refusal{"最大ランクです"};
    if (auto refusal = chargeStep(player, next, "cost")) return *refusal;

    chara.set("rank", next["rank"]);
    player.announce({EventKind::CharaRankedUp, no});
    return {{"chara", charaRecord(player, no)},
            {"new_items", player.changedStacks()},
            {"now_rank", next},
            {"next_rank", nextRank(call, chara)}};
}

Answer update(Call& call) {
    Player& player = call.player();
    const int no = call.integer("charaNo");
    Record chara = storedChara(player, no);
    if (chara.absent()) return Refusal::badRequest();
    const Record next = nextUpdate(call, chara);
    // A row may offer several prices, in fields numbered from 1: costNo 2 reads "cost2", and a
    // request without costNo reads "cost1".
    const std::string option = "cost" + std::to_string(call.integer("costNo", 1));
    // Tested before the option, since an empty row offers no price and the top level would
    // otherwise be answered as a bad request.
    if (next.empty()) return Refusal{"最大までアップデート済みです"};
    if (next[option].empty()) return Refusal::badRequest();
    if (auto refusal = chargeStep(player, next, option)) return *refusal;

    chara.set("break_level", next["break_level"]);
    player.announce({EventKind::CharaAwakened, no});
    return {{"chara", charaRecord(player, no)},
            {"new_items", player.changedStacks()},
            {"break_up_master", nextUpdate(call, chara)}};
}

// What differs between feeding a character and feeding a fairy. The cap is the highest level the
// unit itself may reach, before the request lowers it.
struct Diet {
    std::string_view itemTable;
    std::string_view levelTable;
    int cap;
};

/// Charges the request's items, and sets `exp` to what they bring within the unit's cap and the request's `maxLevel`.
Refused chargeFeed(Call& call, const Record& unit, const Diet& diet, std::int64_t& exp) {
    const std::vector<Record> items = call.masterRows(diet.itemTable);
    // Only items listed in the unit's own feeding table are accepted.
    const auto fed =
        std::ranges::find_if(items, [&](const Record& row) { return row["item_no"].is(call.integer("itemNo")); });
    const std::int64_t count = call.integer("count");
    if (fed == items.end() || count < 1) return Refusal::badRequest();

    // The request can lower the cap but not lift it: with a cap of 50, maxLevel 30 gives 30, and
    // maxLevel 80 or none gives 50.
    const int cap = std::min(diet.cap, call.integer("maxLevel", diet.cap));
    if (unit["level"].integer() >= cap) return Refusal{"最大Lvです"};
    // Experience is a running total, so the room is the total at the cap less what the unit has.
    // With 10000 at the cap and 9400 reached, 600 fit; three items of 250 then bring 600, not 750,
    // and the price still counts three.
    const std::int64_t room = call.master(diet.levelTable, cap)["exp"].integer64() - unit["exp"].integer64();
    exp = std::min(count * (*fed)["exp"].integer64(), room);
    return call.player().charge({{call.integer("itemNo"), count}, {item::coin, count * (*fed)["cost"].integer64()}});
}

Answer feedChara(Call& call) {
    Player& player = call.player();
    const int no = call.integer("charaNo");
    const Record chara = storedChara(player, no);
    if (chara.absent()) return Refusal::badRequest();
    // Set by chargeFeed only once its checks have passed, and used only when it does not refuse.
    std::int64_t exp = 0;
    if (auto refusal = chargeFeed(call, chara, {"chara_lv_item_master", levelTableOf(no), levelCap(call, chara)}, exp))
        return *refusal;

    // The experience has to be added before charaRecord is called, so that the reply shows the new
    // level.
    const int gained = gainCharaExp(player, no, exp).gainedLevels;
    const Record record = charaRecord(player, no);
    return {{"chara", record},
            {"chara_data", record},
            {"level", gained},
            {"skill_point", chara["skill_point"]},
            {"new_items", player.changedStacks()}};
}

Answer feedFairy(Call& call) {
    Player& player = call.player();
    const int fid = call.integer("fid");
    const Record fairy = storedFairy(player, fid);
    if (fairy.absent()) return Refusal::badRequest();
    // The number of rows serves as the top level, and chargeFeed looks up the row of that number.
    // The table's levels must therefore run from 1 without gaps.
    const Diet diet{"fairy_lv_item_master", "fairy_lv_master", call.content().table("fairy_lv_master").size()};
    std::int64_t exp = 0;
    if (auto refusal = chargeFeed(call, fairy, diet, exp)) return *refusal;

    const int gained = gainFairyExp(player, fid, exp).gainedLevels;
    return {{"fairy", fairyRecord(call, fairy)}, {"level", gained}, {"new_items", player.changedStacks()}};
}

/// Grants what the new affection levels bring, and tells of it.
Record unlockAffection(Player& player, const LevelGain& gain) {
    // Without a new level nothing is granted, and the reply gets a default record instead of a map
    // with rewards.
    if (gain.gainedLevels == 0) return {};
    Record info = Record::map();
    std::vector<Goods> rewards;
    // Walks through the levels just gained: reaching level 5 with 2 gained visits 4 and 5.
    for (int level = gain.level - gain.gainedLevels + 1; level <= gain.level; ++level) {
        const Record row = player.call().master("affection_lv_master", level);
        std::ranges::copy(goodsFrom(row["reward"]), std::back_inserter(rewards));
        // The rewards are collected before this test, so a level without a voice still gives its
        // goods. When several levels bring a voice, the last one is reported.
        if (row["voice"].absent()) continue;
        info.set("chara_voice", row["voice"]);
        info.set("chara_voice_text", player.call().words("新しいボイスが開放されました"));
    }
    info.set("reward", player.grant(rewards));
    return info;
}

Answer giveCandy(Call& call) {
    Player& player = call.player();
    const int no = call.integer("charaNo");
    const std::int64_t offered = call.integer("itemNum");
    if (storedChara(player, no).absent() || offered < 1) return Refusal::badRequest();
    // The gain may be less than was offered, and the charge follows the gain, rounded up to whole
    // candies. Five candies offer 100 points; if only 45 fit, (45 + 19) / 20 makes 3 candies.
    const LevelGain gain = gainAffection(player, no, offered * candyExp);
    if (gain.gainedExp == 0) return Refusal{"親愛度は最大です"};
    // Candy beyond the top level stays in the bag.
    if (auto refusal = player.charge(candyNo, (gain.gainedExp + candyExp - 1) / candyExp)) return *refusal;

    // Called before the reply is put together, so that the changed stacks include the rewards as
    // well as the candy spent.
    const Record unlocked = unlockAffection(player, gain);
    return {{"affection_level", gain.level},
            {"affection_exp", gain.exp},
            {"lv_up_info", unlocked},
            {"new_items", player.changedStacks()}};
}

} // namespace

// The caller must have made sure that the character is stored. The next rank and the next update
// go out under two keys each, and both are empty maps at the top.
Record charaDetail(Player& player, int charaNo) {
    const Call& call = player.call();
    const Record chara = storedChara(player, charaNo);
    Record reply = Record::map({{"now_rank", call.master("rank_up_master", chara["rank"].integer())},
                                {"next_rank", nextRank(call, chara)},
                                {"rank_up", nextRank(call, chara)},
                                {"rank_max", call.content().table("rank_up_master").size()},
                                {"rank_up_text", call.words("極秘改造を行いますか？")},
                                {"break_up_master", nextUpdate(call, chara)},
                                {"break_up", nextUpdate(call, chara)},
                                {"break_up_text", call.words("アップデートを行いますか？")},
                                {"chara_lv_items", Record::list(call.masterRows("chara_lv_item_master"))},
                                {"chara_lv_attributes", call.master("chara_master", charaNo)["growth"]},
                                {"candy_no", candyNo},
                                {"candy_exp", candyExp},
                                {"affection_lvs", Record::list(call.masterRows("affection_lv_master"))},
                                {"affection_level_up_text", call.words("キャンディを渡しますか？")}});
    addSkillDetail(reply, player, charaNo);
    return reply;
}

// Some codes and handlers differ in name: Awaken leads to update, FeedBooster to feedFairy and
// Gift to giveCandy.
void installGrowth(Registry& registry) {
    registry.handle(Code::RankUp, rankUp);
    registry.handle(Code::Awaken, update);
    registry.handle(Code::UnitDetail, detail);
    registry.handle(Code::FeedChara, feedChara);
    registry.handle(Code::FeedBooster, feedFairy);
    registry.handle(Code::Gift, giveCandy);
}

} // namespace torva::server
