#pragma once

#include "base/calendar.hpp"
#include "base/record.hpp"

/// The ways into the shop's pages: by the scene's post, and by the entries of the top page.
namespace torva::shop {

enum class Page { Top, Chara, CoinTrade, Glow, GuildMedals, ArenaMedals, WorldMedals, Exchange, Event, Store };

struct ShopPost {
    std::optional<Page> page = Page::Top; ///< Nothing for a `shopType` that names none.
    std::string storeTab;
    std::string backScene;
    Record backPost;

    [[nodiscard]] static ShopPost from(const Record& post);
};

struct Entry {
    enum class State { Open, NotHeld, NeedsGuild };

    std::string name; ///< Never drawn: the banners carry the words.
    Page page = Page::Top;
    State state = State::Open;
    std::optional<Timestamp> renewal;
    std::vector<std::string> banners;
};

/// The entries that the shop's overview switches on, in the top page's order.
[[nodiscard]] std::vector<Entry> entriesOf(const Record& overview);

/// "05/31 23:59".
[[nodiscard]] std::string shortDate(Timestamp time);

} // namespace torva::shop
