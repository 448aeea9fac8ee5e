#pragma once

#include "base/calendar.hpp"
#include "base/random.hpp"
#include "localserver/frame/content.hpp"
#include "localserver/frame/registry.hpp"
#include "localserver/frame/request_items.hpp"
#include "localserver/frame/store.hpp"
#include "localserver/player/player.hpp"

#include <map>

namespace torva::server {

class Game;

/// One request being served: its items, its sender, and the world as it stands. Nothing taken from it outlives it.
class Call : public RequestItems {
public:
    Call(Game& game, const RequestItems& request);
    Call(const Call&) = delete;
    Call& operator=(const Call&) = delete;

    /// The sender. The handler of an anonymous route asks `findPlayer(uid())` instead.
    [[nodiscard]] Player& player();
    /// Null when there is no such account.
    [[nodiscard]] Player* findPlayer(int uid);
    [[nodiscard]] std::vector<Player*> allPlayers();
    /// The accounts whose document holds that text in that field, one of `Store::indexedFields`.
    [[nodiscard]] std::vector<Player*> playersWhere(std::string_view field, std::string_view text);
    /// At most `count` accounts whose document holds that text in that field, the highest number in `rank` first:
    /// one of `Store::rankedFields`.
    [[nodiscard]] std::vector<Player*> topPlayersWhere(std::string_view field, std::string_view text,
                                                       std::string_view rank, std::size_t count);
    /// A new account with its starting kit, bound to no device.
    Player& createPlayer();
    /// A new account of the earlier generation, bound to no device: the earlier features give it their kit.
    Player& createEarlierPlayer();
    void deletePlayer(Player& player);

    /// One moment for the whole request.
    [[nodiscard]] Timestamp now() const { return now_; }
    /// Follows from the server's seed, the sender, the request code and how often these drew before, so the order in
    /// which different requests arrive changes no draw.
    [[nodiscard]] Random& random();
    /// True in that many cases of a hundred.
    [[nodiscard]] bool chance(double percent);
    /// One of the rows, by the weight in that field; absent when none has any.
    [[nodiscard]] Record draw(const std::vector<Record>& rows, std::string_view weightField = "weight");

    /// Whose rules serve the request: the earlier generation's for its own routes, and on a route of both for an
    /// earlier sender. The masters below are that generation's.
    void serveFor(Generation generation) { generation_ = generation; }
    [[nodiscard]] Generation generation() const { return generation_; }

    /// Whether the sender reads Traditional Chinese ("&language@tw"); else Japanese.
    [[nodiscard]] bool speaksChinese() const { return text("language") == "tw"; }

    /// Copies, free to be changed and put into a reply, with their texts in the sender's language
    /// (`putInLanguage`). A row that does not exist is absent.
    [[nodiscard]] Record master(std::string_view table, std::int64_t no) const;
    [[nodiscard]] std::vector<Record> masterRows(std::string_view table) const;
    [[nodiscard]] Record data(std::string_view path) const;
    /// The server's own words in the sender's language: the Japanese text as the code writes it, or, for a live sender
    /// in Traditional Chinese, its form from "common/words.json". A text with "{}" marks is looked up before they are
    /// filled in.
    [[nodiscard]] std::string words(std::string_view japanese) const;
    /// Those words as a live player in Traditional Chinese reads them, whatever the sender reads.
    [[nodiscard]] std::string chineseWords(std::string_view japanese) const;
    /// The originals, for reading only.
    [[nodiscard]] Content& content() const;

    /// Documents that belong to no one account: guilds, chat, rankings.
    [[nodiscard]] Store& store() const;
    [[nodiscard]] const Registry::Hooks& hooks() const;
    [[nodiscard]] const std::string& packsUrl() const;
    /// Whether the server honours the purchases of test builds, which carry no receipt.
    [[nodiscard]] bool testPurchases() const;

private:
    Game& game_;
    Timestamp now_;
    Generation generation_ = Generation::Live;
    std::optional<Random> random_;
    std::map<int, Player> players_;
};

} // namespace torva::server
