#include "old/home/exhibits/home_exhibits.hpp"

#include "core/layers.hpp"
#include "core/loaders.hpp"
#include "old/common/bench.hpp"
#include "old/home/chat/world_chat.hpp"
#include "old/home/windows/news_list_window.hpp"
#include "old/home/windows/present_list.hpp"
#include "old/home/windows/profile_card.hpp"

namespace torva::old::home {
namespace {

/// The group of the scene that shows: the bench's, at the screen's origin, as the home's own group is.
Group benchGroup() {
    const std::vector<Node> scenes = layers().camera.children();
    return scenes.empty() ? layers().now_front : asGroup(scenes.back());
}

} // namespace

void installHomeExhibits() {
    bench::add("ホーム: ワールドチャット", [](Owner) { openWorldChat(benchGroup()); });
    bench::add("ホーム: プレゼント", [](Owner bench) {
        // The names of the gifts come from the older unit and item tables, which the title loads.
        loadMasterTables(bench, {"roles", "items"}, [](const Reply&) { presentWindow(benchGroup()); });
    });
    bench::add("ホーム: お知らせ", [](Owner) { newsWindow(benchGroup()); });
    bench::add("ホーム: プロフィール", [](Owner) { nameChange(benchGroup()); });
}

} // namespace torva::old::home
