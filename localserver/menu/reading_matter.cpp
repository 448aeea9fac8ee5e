/*
 * Answers the requests for things to read: the news, the schedule of login bonuses and the archive
 * of stories. The first two pass on prepared data with small changes. The archive goes through the
 * story table once and sorts each row onto a shelf, according to the characters the player owns
 * and the stages they have cleared.
 */
#include "localserver/handler.hpp"
#include "localserver/menu/services.hpp"
#include "localserver/player/login_bonus.hpp"
#include "localserver/player/stages.hpp"
#include "protocol/menu.hpp"

namespace torva::server {
namespace {

using Code = protocol::menu::Code;

Answer listNews(Call& call) {
    const Record notices = call.data("menu/news.json");
    for (Record notice : notices.values()) {
        // The data file names just the page; the client gets a full link under the address this
        // call reports for its packs. The bare name is then removed from each notice, and one
        // without a page gets no link.
        if (notice["page"].present()) notice.set("mail_link", call.packsUrl() + "pages/menu/" + notice["page"].text());
        notice.erase("page");
    }
    return {{"mails", notices}};
}

Answer listLoginBonuses(Call& call) {
    Record schedules = Record::list();
    for (const LoginBonus& bonus : loginBonusesOf(call.player()))
        schedules.push(Record::map(
            {{"tab", bonus.rules["tab"]}, {"login", bonus.login}, {"list", bonus.dayRecords(1, bonus.length())}}));
    return {{"loginBonus", schedules}};
}

// The title goes to a list and the script to a map under the story's number, which `scenario_no`
// repeats to join the two. `suffix` selects the pair of fields: empty for chapters, "_event" for
// events.
void shelveStory(Record& reply, const Record& story, const char* key, const std::string& suffix) {
    reply.child("scenario_info" + suffix)
        .push(Record::map({{key, story[key]}, {"title", story["name"]}, {"scenario_no", story["no"]}}));
    reply.child("scenario_data" + suffix).set(story["no"].integer(), story["script"]);
}

void shelveCharacterStory(Record& characters, const Record& story, bool cleared) {
    Record character = characters.child(story["chara_no"].integer());
    character.set("chara_no", story["chara_no"]);
    // The first story of a character creates the list, and later ones find it and add to it.
    character.set("list", character["list"].orElse(Record::list()));
    // A story not yet opened is listed by name with an empty script, so its text is not sent ahead
    // of time.
    character["list"].push(Record::map(
        {{"name", story["name"]}, {"stage_clear", cleared}, {"scenario_data", cleared ? story["script"] : Record{}}}));
}

/// A row of `scenario_master` is shelved by its `chara_no`, `event_no` or `chapter`, and opens with its `stage`.
Answer listArchive(Call& call) {
    Player& player = call.player();
    Record reply = Record::map({{"scenario_info", Record::list()}, {"scenario_info_event", Record::list()}});
    Record characters = Record::map();
    for (const Record& story : call.masterRows("scenario_master")) {
        // A story without a stage is open from the start; otherwise one clear of its stage is
        // enough.
        const bool open = story["stage"].absent() || timesCleared(player, story["stage"].integer()) > 0;
        // `chara_no` decides first: such a row never moves on to the event or chapter shelf, even
        // when the player lacks the character and it is left out. Closed stories of characters
        // still appear, while closed ones of events and chapters are dropped.
        if (story["chara_no"].present()) {
            if (storedChara(player, story["chara_no"].integer()).present())
                shelveCharacterStory(characters, story, open);
        } else if (open && story["event_no"].present()) {
            shelveStory(reply, story, "event_no", "_event");
        } else if (open && story["chapter"].present()) {
            shelveStory(reply, story, "chapter", "");
        }
    }
    // The map served to gather the stories by character; the client gets a plain list in the order
    // of the character numbers.
    reply.set("stage_list", Record::list(characters.valuesByKey()));
    return reply;
}

} // namespace

void installReadingMatter(Registry& registry) {
    registry.handle(Code::News, listNews);
    registry.handle(Code::LoginBonusSchedule, listLoginBonuses);
    registry.handle(Code::Archive, listArchive);
}

} // namespace torva::server
