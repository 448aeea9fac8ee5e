/*
 * Combines a gacha's content row with the player's own state to tell what is open, what it costs
 * and what is drawn. The opening time and the roll count live in the daily state, the steps in the
 * lasting one. Costs are looked up before noteRoll, which moves the step on.
 */
#include "localserver/gacha/machine.hpp"

namespace torva::server::gacha {

std::vector<Machine> Machine::all(Player& player) {
    std::vector<Machine> machines;
    // The tutorial has no way back from a gacha, so it offers only those that a beginner can pay for.
    for (const Record& row : player.call().data("gacha/gachas.json").values())
        if (player.tutorialState() >= tutorialFinished || row["tutorial"].isSet()) machines.push_back({player, row});
    return machines;
}

// Searches what `all` offers, so a gacha hidden during the tutorial is not found by its number
// either.
std::optional<Machine> Machine::find(Player& player, int no) {
    for (const Machine& machine : all(player))
        if (machine.no() == no) return machine;
    return std::nullopt;
}

Record Machine::listing() const {
    // Erasing from the row itself would take the fields from the machine too.
    Record listing = row_.clone();
    for (const char* field : {"rarities", "featured", "daily_limit", "entry_pieces", "tutorial"})
        listing.erase(field);
    return listing;
}

std::vector<Prize> Machine::prizes() const {
    std::vector<Prize> prizes;
    for (const Record& tier : row_["rarities"].values())
        for (const Record& prize : tier["prizes"].values())
            prizes.push_back(
                {{prize.integer()}, tier["rarity"].integer(), tier["percent"].number() / tier["prizes"].size()});
    return prizes;
}

Prize Machine::draw() const {
    const std::vector<Prize> pool = prizes();
    // Walks through the shares until the random number is used up: with shares of 5 and 95, a 7
    // passes the first (2 left) and falls in the second.
    double left = 100 * player_->call().random().fraction();
    for (const Prize& prize : pool)
        if ((left -= prize.percent) < 0) return prize;
    // Rounding can leave a remainder after the last share, which then wins. The pool must not be
    // empty.
    return pool.back();
}

Timestamp Machine::openingTime() const {
    if (today()["opened"].absent()) today().set("opened", player_->call().now());
    return today()["opened"].integer64();
}

bool Machine::isOpen() const {
    const Timestamp length = row_["limit_time"].integer64();
    return length <= 0 || player_->call().now() < openingTime() + length;
}

int Machine::rollsToday() const {
    return today()["rolls"].integer();
}

bool Machine::soldOut() const {
    return row_["daily_limit"].present() && rollsToday() >= row_["daily_limit"].integer();
}

int Machine::step() const {
    return steps()[no()].integer(1);
}

Record Machine::costOf(int count) const {
    if (stepCost()[3].is(count)) return stepCost();
    for (const Record& entry : row_["costs"].values()) {
        // While a gacha has steps, entries that state a number of draws are passed over; one
        // without it still sells a single draw.
        const bool followsStep = stepCost().present() && entry[3].present();
        if (!followsStep && entry[3].integer(1) == count) return entry;
    }
    return {};
}

void Machine::noteRoll(int count) {
    // Counts rolls, not draws: a roll of ten adds one.
    today().set("rolls", rollsToday() + 1);
    // Moves on when the roll matched the step's number of draws. With three steps, 1 leads to 2, 2
    // to 3 and 3 back to 1.
    if (stepCost()[3].is(count)) steps().set(no(), step() % row_["step_cost"].size() + 1);
}

} // namespace torva::server::gacha
