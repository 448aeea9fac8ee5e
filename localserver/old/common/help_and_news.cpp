#include "localserver/handler.hpp"
#include "localserver/old/common/install.hpp"

/// "rulehelp.php", the help texts by topic, and "news_proc.php", the earlier news list and its entries. Both are
/// "old/common/help.json" and "old/common/news.json".
namespace torva::server::old {
namespace {

/// The topic stands in the place of the operation, so every body comes here.
Answer helpPage(Call& call) {
    const Record page = call.data("old/common/help.json")[call.text("t")];
    if (!page.isMap()) return Refusal{"ヘルプがありません", 1, Record::map({{"info", "topic"}})};
    return page.clone();
}

Answer newsList(Call& call) {
    Record list = Record::map();
    int key = 1;
    for (const Record& entry : call.data("old/common/news.json").values()) {
        Record card = Record::map(
            {{"id", entry["id"]}, {"type", entry["type"]}, {"time", entry["time"]}, {"title", entry["title"]}});
        if (entry["img"].present()) card.set("img", entry["img"]);
        list.set(std::to_string(key++), card);
    }
    return list;
}

Answer newsEntry(Call& call) {
    for (const Record& entry : call.data("old/common/news.json").values())
        if (entry["id"].integer() == call.integer("id") && call.integer("id") > 0) {
            Record detail = entry.clone();
            if (!detail["headerImg"].present()) detail.set("headerImg", Record::list());
            if (!detail["footerImg"].present()) detail.set("footerImg", Record::list());
            return detail;
        }
    return Refusal{"お知らせが見つかりません", 1, Record::map({{"info", "id"}})};
}

/// Gems of store purchases that were paid and not credited, which the store flow leaves in "gemshop"'s
/// `uncredited`; the recheck credits them all at once.
Answer recheck(Call& call) {
    Player& player = call.player();
    Record state = player.state("gemshop");
    const std::int64_t owed = state["uncredited"].integer64();
    if (owed <= 0) return Answer{};
    player.grant(10002, owed);
    state.set("uncredited", 0);
    return {{"gem", owed}};
}

} // namespace

void installHelpAndNews(Registry& registry) {
    registry.script("rulehelp.php", "", helpPage);
    registry.script("news_proc.php", "check", newsList);
    registry.script("news_proc.php", "info", newsEntry);
    registry.script("gemshop.php", "recheck", recheck);
}

} // namespace torva::server::old
