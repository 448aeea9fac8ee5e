/*
 * Opens item boxes and lists what is in them. openBoxes handles one box per pass: it checks for
 * room, takes the box, draws by weight and grants the prize, so a refusal midway leaves the
 * earlier boxes opened and reported. One Winnings gathers the new units of all passes for the
 * reply. listBoxContents reads the same contents and turns their weights into percentages.
 */
#include "localserver/gacha/boxes.hpp"

#include "localserver/gacha/prizes.hpp"

#include <fmt/format.h>

namespace torva::server::gacha {
namespace {

constexpr int mostBoxesAtOnce = 30;

std::vector<Record> contentsOf(const Call& call, int boxNo) {
    return call.master("item_master", boxNo)["contents"].values();
}

Goods goodsOf(const Record& content) {
    return {content["no"].integer(), content["count"].integer64(1)};
}

/// Asked before the draw, so that a full store does not change the chances.
Refused checkRoomForAny(Player& player, const std::vector<Record>& contents) {
    // One content without room is enough to refuse, even if the draw would have picked another.
    for (const Record& content : contents)
        if (auto refusal = checkRoom(player, {goodsOf(content)})) return refusal;
    return std::nullopt;
}

/// The granted record, which the reward window reads, with the fields of the opening sequences added.
Record dropRow(const Call& call, const Goods& prize, const Winnings::Won& won) {
    // The row embeds `won.record` as well, so the added fields go on a clone and stay out of the
    // granted record.
    Record row = won.record.clone();
    row.set("itemNo", prize.no);
    row.set("itemType", kindNumbers(kindOf(call, prize.no)).reward);
    // After a conversion the granted record is no longer the drawn prize, so a sample stands for
    // the prize and the record moves to the duplicate fields.
    row.set("itemInfo", won.converted ? sampleRecord(call, prize) : won.record);
    row.set("num", prize.count);
    if (won.converted) {
        row.set("duplicate", true);
        row.set("duplicateNo", won.record["no"]);
        row.set("duplicateType", kindNumbers(GoodsKind::Item).icon);
        row.set("duplicateInfo", won.record);
        row.set("duplicateNum", won.record["add_qty"]);
    }
    return row;
}

} // namespace

Answer openBoxes(Call& call) {
    const int boxNo = call.integer("boxNo");
    const int asked = call.integer("open_num", 1);
    const std::vector<Record> contents = contentsOf(call, boxNo);
    if (contents.empty() || asked < 1) return Refusal::badRequest();

    Player& player = call.player();
    Winnings winnings(player);
    Record drops = Record::list();
    // Asking for too many is no error: a request for 45 opens 30 and carries this notice.
    std::string alert = asked > mostBoxesAtOnce
                            ? fmt::format(fmt::runtime(call.words("一度に開封できるのは{}個までです")), mostBoxesAtOnce)
                            : "";
    while (drops.size() < std::min(asked, mostBoxesAtOnce)) {
        // Room is checked before charging, so a full store costs no box. A refusal on the first
        // pass is the whole answer; a later one becomes the alert beside the prizes already
        // granted.
        Refused refusal = checkRoomForAny(player, contents);
        if (!refusal) refusal = player.charge(boxNo, 1);
        if (refusal && drops.empty()) return *refusal;
        if (refusal) {
            alert = refusal->text;
            break;
        }
        const Goods prize = goodsOf(call.draw(contents));
        drops.push(dropRow(call, prize, winnings.grant(prize)));
    }
    player.announce({EventKind::BoxOpened, boxNo, drops.size()});
    return {{"box_drop", drops},
            {"boxnum", player.count(boxNo)},
            {"alert_text", alert},
            {"new_items", player.changedStacks()},
            {"getCharas", winnings.charas},
            {"getFairys", winnings.fairies},
            {"equipstatus", winnings.equips.empty() ? Record() : winnings.equips}};
}

Answer listBoxContents(Call& call) {
    const std::vector<Record> contents = contentsOf(call, call.integer("boxNo"));
    if (contents.empty()) return Refusal::badRequest();

    // Weights need not add up to 100: weights of 1 and 3 are shown as 25.00% and 75.00%.
    double total = 0;
    for (const Record& content : contents)
        total += content["weight"].number();
    Record rows = Record::list(), chances = Record::list(), samples = Record::list();
    for (const Record& content : contents) {
        const Goods goods = goodsOf(content);
        // The three lists run in parallel, so each content must add one entry to each.
        rows.push(Record::list({goods.no, goods.count, kindNumbers(kindOf(call, goods.no)).icon}));
        chances.push(percentText(100 * content["weight"].number() / total));
        samples.push(sampleRecord(call, goods));
    }
    return {{"itemAll", rows}, {"par", chances}, {"itemDataAll", samples}};
}

} // namespace torva::server::gacha
