/*
 * Serves one request with its players, draws and texts. Accounts are looked up in the store and
 * wrapped in `players_`, so two lookups of one uid share a single Player. The generation set by
 * `serveFor` decides which tables `master` and `masterRows` read and whether `words` may
 * translate. The store, the content and the hooks belong to the Game and are shared between
 * requests.
 */
#include "localserver/frame/call.hpp"

#include "localserver/frame/game.hpp"
#include "localserver/frame/language.hpp"
#include "localserver/player/starting_kit.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace torva::server {
namespace {

constexpr const char* accountKind = "account";

} // namespace

Call::Call(Game& game, const RequestItems& request) : RequestItems(request), game_(game), now_(game.clock()) {}

Player& Call::player() {
    Player* sender = findPlayer(uid());
    if (!sender) {
        fmt::print(stderr, "The handler of request {} counts on an account that it may not have\n", code());
        std::abort();
    }
    return *sender;
}

// The store is asked each time, so an account removed earlier in the call gives null although its
// Player is still in the map. `try_emplace` keeps the Player made first, and a map never moves its
// elements, so pointers handed out earlier stay valid as others are added.
Player* Call::findPlayer(int uid) {
    const Record document = store().find(accountKind, uid);
    return document.present() ? &players_.try_emplace(uid, *this, document).first->second : nullptr;
}

std::vector<Player*> Call::allPlayers() {
    std::vector<Player*> players;
    for (const Record& document : store().all(accountKind))
        if (Player* player = findPlayer(document["id"].integer())) players.push_back(player);
    return players;
}

std::vector<Player*> Call::playersWhere(std::string_view field, std::string_view text) {
    std::vector<Player*> players;
    for (const Record& document : store().findBy(accountKind, field, text))
        if (Player* player = findPlayer(document["id"].integer())) players.push_back(player);
    return players;
}

std::vector<Player*> Call::topPlayersWhere(std::string_view field, std::string_view text, std::string_view rank,
                                           std::size_t count) {
    std::vector<Player*> players;
    for (const Record& document : store().highestBy(accountKind, field, text, rank, count))
        if (Player* player = findPlayer(document["id"].integer())) players.push_back(player);
    return players;
}

Player& Call::createPlayer() {
    const Record document = store().create(accountKind);
    Player& player = players_.try_emplace(document["id"].integer(), *this, document).first->second;
    giveStartingKit(player);
    for (const auto& hook : hooks().newAccount)
        hook(player);
    return player;
}

Player& Call::createEarlierPlayer() {
    // The new account's kit is the earlier generation's.
    generation_ = Generation::Earlier;
    Record document = store().create(accountKind);
    document.set("generation", Player::earlierGeneration);
    Player& player = players_.try_emplace(document["id"].integer(), *this, document).first->second;
    for (const auto& hook : hooks().newEarlierAccount)
        hook(player);
    return player;
}

void Call::deletePlayer(Player& player) {
    // The hooks run while the account's document still exists; it is removed only after the last
    // of them.
    for (const auto& hook : hooks().deleteAccount)
        hook(player);
    store().remove(accountKind, player.uid());
}

Random& Call::random() {
    if (!random_) {
        // The parts are chained, each added to the output of a generator seeded with the result
        // before it, so their order matters. Later draws in the call continue the same generator:
        // a draw added to a handler shifts those after it.
        std::uint64_t seed = game_.seed;
        for (const int part : {uid(), code(), store().nextNumber(fmt::format("draws {} {}", uid(), code()))})
            seed = Random(seed).bits() + part;
        random_.emplace(seed);
    }
    return *random_;
}

bool Call::chance(double percent) {
    return random().fraction() * 100 < percent;
}

// Each row owns the span up to its running total. Weights 10, 0 and 30 give bounds 10, 10 and 40;
// a fraction of 0.25 lands on 10, and `upper_bound` wants a bound strictly above that, so the
// third row is taken and the weightless one never is. With no positive weight no bound lies above
// the hit, and the result is absent.
Record Call::draw(const std::vector<Record>& rows, std::string_view weightField) {
    std::vector<double> bounds;
    double total = 0;
    for (const Record& row : rows)
        bounds.push_back(total += std::max(row[weightField].number(), 0.0));
    const auto hit = std::upper_bound(bounds.begin(), bounds.end(), random().fraction() * total);
    return hit == bounds.end() ? Record{} : rows[hit - bounds.begin()];
}

Record Call::master(std::string_view table, std::int64_t no) const {
    // `putInLanguage` writes into the record it is given, so without the clone one sender's
    // language would stay in the cached table.
    const Record row = content().table(table, generation_)[no].clone();
    putInLanguage(row, speaksChinese());
    return row;
}

std::vector<Record> Call::masterRows(std::string_view table) const {
    const Record rows = content().table(table, generation_).clone();
    putInLanguage(rows, speaksChinese());
    return rows.valuesByKey();
}

Record Call::data(std::string_view path) const {
    return inLanguage(content().data(path), speaksChinese());
}

std::string Call::words(std::string_view japanese) const {
    // The earlier generation speaks Japanese in both languages.
    if (!speaksChinese() || generation_ == Generation::Earlier) return std::string(japanese);
    return chineseWords(japanese);
}

std::string Call::chineseWords(std::string_view japanese) const {
    return content().data("common/words.json")[japanese].text(japanese);
}

Content& Call::content() const {
    return game_.content;
}

Store& Call::store() const {
    return game_.store;
}

const Registry::Hooks& Call::hooks() const {
    return game_.registry.hooks();
}

bool Call::testPurchases() const {
    return game_.testPurchases;
}

const std::string& Call::packsUrl() const {
    return game_.packsUrl;
}

} // namespace torva::server
