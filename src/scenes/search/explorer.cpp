/*
 * Keeps the search points and the fever state in `USER_DATA`, where the scene's other code reads
 * them back, and looks up names, images and rows in the master tables by number.
 */
#include "scenes/search/explorer.hpp"

#include "core/game_state.hpp"

namespace torva::search {

int searchPoints() {
    return USER_DATA()["searchpoint"].integer();
}

void takeSearchPoints(const Reply& reply) {
    USER_DATA().set("searchpoint", reply["search_point"].number());
}

bool inFever() {
    return USER_DATA()["feverflag"].is(1);
}

void setFever(bool on) {
    USER_DATA().set("feverflag", on ? 1 : 0);
    USER_DATA().set("fevergauge", 0);
}

double feverCharge() {
    return USER_DATA()["fevergauge"].number();
}

void takeFeverCharge(const Reply& reply) {
    // The reply's key is `fevergage`, the stored one `fevergauge`.
    USER_DATA().set("fevergauge", reply["fevergage"].number());
}

Monster monsterOf(int no) {
    const Record row = _getMaster("monster_master", no);
    return {row["name"].text(), "image/document/monster/mns_" + row["image_no"].text() + ".png"};
}

std::string fairyName(int no) {
    return _getMaster("fairy_master", no)["name"].text();
}

Record itemOrGem(int no) {
    // Items are tried first, so a number found in both tables gives the item.
    return _getMaster(isItem(no) ? "item_master" : "gem_master", no);
}

bool isItem(int no) {
    return _getMaster("item_master", no).present();
}

} // namespace torva::search
