/*
 * Answers what a gacha screen must know before and after a draw, from the records it is given and
 * with no state of its own. A button's price read by readCost is weighed by drawChoice against the
 * count from heldFor, and a shortfall leads on to shopTabFor. After the draw, fileNewMoney writes
 * the paid item's count into the user record, while other functions pick the results to reveal
 * with their names, captions and background. The same rules choose the gacha to open and shape the
 * texts of its detail and rates windows.
 */
#include "old/commerce/rules/gacha_rules.hpp"

#include "base/text_tools.hpp"
#include "core/earlier_masters.hpp"
#include "core/earlier_words.hpp"
#include "core/game_state.hpp"

#include <map>

#include <algorithm>

namespace torva::old::commerce {
namespace {

/// The earlier purse's items, named by the earlier vocabulary.
const std::map<int, std::string_view> currencyWords{{10001, "money"}, {10002, "gem"}, {10003, "stamina"}};

} // namespace

GachaCost readCost(const Record& entry) {
    GachaCost cost{.item = entry[1].integer(), .amount = entry[2].number(), .draws = entry[3].integer(1)};
    // A count of 0 or less becomes 1, so a button stands for at least one draw.
    if (cost.draws < 1) cost.draws = 1;
    if (entry[4].present()) cost.badge = entry[4].text();
    return cost;
}

double heldFor(int item, const Record& user) {
    return user["items"][item]["num"].number();
}

// Holding exactly the amount is enough. At a price of 300 with 299 held, item 10002 gives BuyFirst
// and item 10006 gives CloseOnly.
DrawChoice drawChoice(const GachaCost& cost, double held) {
    if (held >= cost.amount) return DrawChoice::Draw;
    const bool buyable =
        cost.item == currency::laterCoin || cost.item == currency::coin || cost.item == currency::crystal;
    return buyable ? DrawChoice::BuyFirst : DrawChoice::CloseOnly;
}

int shopTabFor(const GachaCost& pressed) {
    const bool coin = pressed.item == currency::coin || pressed.item == currency::laterCoin;
    return coin ? shopTabNormal : shopTabCharge;
}

void fileNewMoney(Record& user, const Record& drawReply) {
    const Record no = drawReply["target_moneyNo"];
    if (no.absent()) return;
    const std::int64_t number = no.integer64();
    Record items = user.child("items");
    // The record has to exist before its count is set below; the 0 is overwritten at once.
    if (items[number].absent()) items.set(number, Record::map({{"no", number}, {"num", 0}}));
    items[number].set("num", drawReply["new_money"].number());
}

std::string resultBackground(const Record& maxRare) {
    switch (maxRare.integer()) {
    case 1: return "contract_bg2";
    case 2: return "contract_bg3";
    case 3: return "contract_bg4";
    default: return "contract_bg1";
    }
}

// Only an absent quantity drops the suffix: a quantity of 1 still gives " x1".
std::string resultCaption(std::string_view name, const Record& quantity) {
    if (quantity.absent()) return std::string(name);
    return std::string(name) + " x" + quantity.text();
}

std::vector<Record> revealedResults(const Record& itemDatas) {
    std::vector<Record> results;
    // Entries count from 1. With 1, 2 and 4 filled, the gap at 3 ends the loop and two results
    // come back.
    for (std::int64_t index = 1; itemDatas[index].isMap(); ++index)
        results.push_back(itemDatas[index]);
    return results;
}

bool isUnitResult(int no) {
    return _getMaster("roles", no).present();
}

std::string resultName(int no) {
    // A row without a name does not end the search; the next table is tried. isUnitResult, by
    // contrast, asks only whether the `roles` row exists.
    for (const char* table : {"roles", "role_resources", "items"})
        if (const std::string name = _getMaster(table, no)["name"].text(); !name.empty()) return name;
    if (const auto word = currencyWords.find(no); word != currencyWords.end()) return getWord(word->second);
    return getITEMMASTER(Record(no))["name"].text();
}

bool showsEventList(std::string_view entryCase, const Record& eventList) {
    return entryCase == "event" && !eventList.empty();
}

Record gachaToOpen(const Record& normal, const Record& event, int gachaNo) {
    if (gachaNo <= 0) return {};
    Record found;
    // The event list comes second, so its match overwrites one from the normal list.
    for (const Record* list : {&normal, &event}) {
        const std::vector<Record> rows = list->values();
        const auto it = std::ranges::find_if(rows, [gachaNo](const Record& row) { return row["no"].is(gachaNo); });
        if (it != rows.end()) found = *it;
    }
    return found;
}

bool hasCommitPlate(const Record& gacha) {
    return gacha["tab"].is(2) && gacha["needCount"].present() && gacha["change_time"].present() &&
           gacha["commit_text"].present();
}

std::string commitText(const Record& texts) {
    if (!texts.isList()) return texts.text();
    // A list of three or more still shows its first two texts only.
    if (texts.size() >= 2) return texts[1].text() + " or " + texts[2].text();
    return texts[1].text();
}

double secondsUntil(double changeTime, double now) {
    return std::max(0.0, changeTime - now);
}

} // namespace torva::old::commerce

namespace torva::old::commerce {

std::string cutRewardName(std::string_view name) {
    constexpr int longest = 6;
    // Length is counted in characters, not bytes, so Japanese names are not cut inside a letter.
    // Five characters stay whole; exactly six already get the dots.
    if (utf8len(name) < longest) return std::string(name);
    return utf8sub(name, 1, longest) + "...";
}

double shownRewardCount(const Record& quantity) {
    const double count = quantity.number();
    return count < 2 ? 0 : count;
}

std::vector<Record> listedGenres(const Record& contents) {
    std::vector<Record> genres;
    for (const Record& genre : contents.values())
        if (!genre["items"].empty()) genres.push_back(genre);
    return genres;
}

bool skillNeedsRemodel(int slot, const Record& role) {
    // With `start_skill` 2, slots 1 and 2 give false and slot 3 gives true.
    return slot > role["start_skill"].integer();
}

} // namespace torva::old::commerce
