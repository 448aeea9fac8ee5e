/*
 * Reads where an entry leads, and checks that link against the features that open at a level.
 */
#include "scenes/home/rules/server_link.hpp"

namespace torva::home {
namespace {

struct GatedLink {
    std::string_view link;
    std::string_view view; ///< Only this view of the scene is gated; empty for all of it.
    std::string_view levelField;
    int text;
};

constexpr GatedLink gatedLinks[] = {
    {"guild", "", "guild_open", 7083},
    {"arena", "", "arena_open", 6010},
    {"quest", "worldRaid", "world_open", 2019},
};

} // namespace

ServerLink ServerLink::of(const Record& entry) {
    ServerLink target{.link = entry["link"].text()};
    if (target.link == "-1") target.link.clear();
    if (const Record linkcase = entry["linkcase"]; !linkcase.empty()) {
        // Entry 1 names the posted field and entry 2 is its value; a value that reads as a number
        // is posted as a number.
        const Record value = linkcase[2];
        target.post = Record::map({{linkcase[1].text(), value.asNumber() ? Record(value.number()) : value}});
    }
    return target;
}

std::optional<LevelGate> ServerLink::gateFor(const Record& user) const {
    for (const GatedLink& gated : gatedLinks) {
        // The view is compared with the first posted value, whatever its field is called. A level
        // equal to the required one passes.
        const bool meant =
            link == gated.link && (gated.view.empty() || (!post.empty() && post.values()[0].is(gated.view)));
        if (meant && user["level"].number() < user[gated.levelField].number())
            return LevelGate{gated.text, user[gated.levelField]};
    }
    return std::nullopt;
}

} // namespace torva::home
