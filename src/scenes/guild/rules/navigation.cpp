/*
 * Looks up pages in one constant table, by name for a post's view and by view for the way back.
 */
#include "scenes/guild/rules/navigation.hpp"

namespace torva::guild {
namespace {

struct Page {
    View view;
    std::string_view name;
    WayBack back;
};

constexpr Page pages[] = {
    {View::Home, "home", WayBack::HomeScene},           {View::GuildRaid, "guildRaid", WayBack::GuildHome},
    {View::GvgRaid, "gvgRaid", WayBack::GuildHome},     {View::Material, "material", WayBack::GvgScreen},
    {View::GuildBuff, "guildBuff", WayBack::GuildHome}, {View::GuildCreate, "guildCreate", WayBack::FirstPage},
    {View::GuildJoin, "guildJoin", WayBack::FirstPage},
};

} // namespace

View viewNamed(std::string_view name) {
    const auto page = std::ranges::find(pages, name, &Page::name);
    return page == std::end(pages) ? View::None : page->view;
}

// Without a guild, a way back into the guild's pages becomes the home scene: Material gives
// GvgScreen with a guild and HomeScene without. GuildCreate and GuildJoin give FirstPage either
// way. A view outside the table, such as None, gives HomeScene.
WayBack wayBack(View view, bool hasGuild) {
    const auto page = std::ranges::find(pages, view, &Page::view);
    if (page == std::end(pages)) return WayBack::HomeScene;
    return hasGuild || page->back == WayBack::FirstPage ? page->back : WayBack::HomeScene;
}

} // namespace torva::guild
