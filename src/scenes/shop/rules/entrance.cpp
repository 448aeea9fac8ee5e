/*
 * Turns the scene's post into a page to open and a way back, and the server's overview into the
 * entries of the top page. Two tables drive this: `routes` resolves the `shopType` of a post, and
 * `entryKinds` lists what the top page can offer, in its order. The two use different names in
 * places, such as "exchangeShop" and "exchange", so a name from one must not be looked up in the
 * other.
 */
#include "scenes/shop/rules/entrance.hpp"

namespace torva::shop {
namespace {

// Several names may lead to one page, as "guild" and "gvg" do. The empty name is listed so that it
// opens the top page instead of counting as unknown.
constexpr std::pair<std::string_view, Page> routes[] = {
    {"", Page::Top},
    {"normal", Page::CoinTrade},
    {"pay", Page::Store},
    {"glow", Page::Glow},
    {"guild", Page::GuildMedals},
    {"gvg", Page::GuildMedals},
    {"world", Page::WorldMedals},
    {"arena", Page::ArenaMedals},
    {"advancedArena", Page::ArenaMedals},
    {"exchangeShop", Page::Exchange},
    {"chara", Page::Chara},
    {"event", Page::Event},
};

struct EntryKind {
    std::string_view name;
    std::string_view typeName;
    Page page;
    std::string_view period; ///< The overview's field; empty for a shop that never closes.
};

// `typeName` is used twice: as the key in `shop_list` that switches the entry on, and as the
// `type` of the banners that belong to it.
constexpr EntryKind entryKinds[] = {
    {"仮想兵器", "chara", Page::Chara},
    {"コイン取引", "normal", Page::CoinTrade},
    {"燃料＆コイン生成", "glow", Page::Glow},
    {"ユニオンショップ", "guild", Page::GuildMedals, "guild_shop"},
    {"模擬戦メダル交換", "arena", Page::ArenaMedals, "arena_shop"},
    {"大型撃退メダル交換", "world", Page::WorldMedals, "world_shop"},
    {"希石交換", "exchange", Page::Exchange},
    {"イベントショップ", "event", Page::Event, "event_shop"},
};

std::optional<Page> pageNamed(std::string_view shopType) {
    for (const auto& [name, page] : routes)
        if (name == shopType) return page;
    return std::nullopt;
}

Entry entryOf(const EntryKind& kind, const Record& overview) {
    Entry entry{.name = std::string(kind.name), .page = kind.page};
    for (const Record& banner : overview["shop_parameter"].values())
        if (banner["type"].is(kind.typeName)) entry.banners.push_back(banner["image"].text());

    // An empty period means that the shop is not being held now; otherwise its `end_time` becomes
    // the renewal date.
    if (!kind.period.empty()) {
        if (const Record period = overview[kind.period]; period.empty())
            entry.state = Entry::State::NotHeld;
        else
            entry.renewal = period["end_time"].integer64();
    }
    // Comes after the period check and overrides it: without a guild, a shop that is not held
    // still reports `NeedsGuild`. A missing `gid` reads as 1 and passes.
    if (kind.page == Page::GuildMedals && overview["guild_user"]["gid"].number(1) <= 0)
        entry.state = Entry::State::NeedsGuild;
    return entry;
}

} // namespace

ShopPost ShopPost::from(const Record& post) {
    const std::string tab = post["chargeType"].text();
    const std::string backScene = post["backScene"].text();
    // The post is handed back only along with a named scene; the default `mode_home` must not
    // receive one meant for elsewhere.
    const bool handsBack = !backScene.empty() && !post["backPost"].empty();
    return {.page = pageNamed(post["shopType"].text()),
            .storeTab = tab == "pack" || tab == "monthly" ? tab : "charge",
            .backScene = backScene.empty() ? "mode_home" : backScene,
            .backPost = handsBack ? post["backPost"] : Record::map()};
}

std::vector<Entry> entriesOf(const Record& overview) {
    std::vector<Entry> entries;
    for (const EntryKind& kind : entryKinds)
        if (overview["shop_list"][kind.typeName].isSet()) entries.push_back(entryOf(kind, overview));
    return entries;
}

std::string shortDate(Timestamp time) {
    return formatTime(time, "%m/%d %H:%M");
}

} // namespace torva::shop
