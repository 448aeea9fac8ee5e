/*
 * Plays the item and the fairy events. In both, the find is drawn here by weight from the area's
 * lists and reported to the server, whose reply decides whether and how it is announced. A fairy
 * needs two requests: one opens the encounter, and the second reports which fairy was met. Every
 * path ends in `searchStage` or `abandon`, and the stage owns the requests and waits in between.
 */
#include "scenes/search/stage/finds.hpp"

#include "core/sound_player.hpp"
#include "core/text_table.hpp"
#include "core/units.hpp"
#include "platform/clock.hpp"
#include "platform/runtime.hpp"
#include "scenes/search/explorer.hpp"
#include "scenes/search/requests.hpp"
#include "scenes/search/rules/encounter.hpp"
#include "scenes/search/stage/find_banner.hpp"

#include <fmt/format.h>

namespace torva::search {
namespace {

// A function and not a constant, as the choice depends on the player's language at the time of the
// call.
std::string_view nothingFound() {
    return inPlayersLanguage("何も見つかりませんでした", "什麼都沒找到");
}
constexpr std::string_view textSound = "sound/document/se/textse.mp3";
constexpr double analysedHue = 220;
constexpr double lingerTime = 1000;

void announceItem(AreaStage& stage, const Find& item, const Reply& reply) {
    // A failed report shows no banner, even though the item has already been drawn.
    if (!reply.ok()) return stage.abandon(reply.errorText());
    takeSearchPoints(reply);
    stage.visit.searchPointUpdate();
    stage.visit.takeFever(reply);
    // The number and count come from the find drawn here, not from the reply.
    showFindBanner(stage.front(), item.no, item.amount);
    after(stage, findBannerTime, [&stage] { stage.searchStage(); });
}

Image newPicture(const AreaStage& stage, const Record& no) {
    return setImage(stage.field(), itemIconPath(no)).at(170, -10).withScale(0.6);
}

// Each outcome of an encounter types its caption, and gives the picture that goes with it.

Image showGrantedFairy(const AreaStage& stage, const Find& fairy) {
    showGainCaption(stage.front(), fairyName(fairy.no));
    sound().play("sound/document/se/search_fairyget.wav");
    return newPicture(stage, fairy.no);
}

Image showItemInstead(const AreaStage& stage, const Reply& reply) {
    // Here both the caption and the item's number come from the reply, since the fairy that was
    // met is not what the player gets.
    const std::string text = reply["itemText"].text();
    showCaption(stage.front(), text, isLongCaption(text) ? 150 : 130);
    sound().play(textSound);
    return newPicture(stage, reply["getItem"]["no"]);
}

Image showAnalysis(const AreaStage& stage, const Find& fairy, const Reply& reply) {
    const std::string news = fmt::format("【{}】の解析が進んだ", fairyName(fairy.no));
    // The count reached comes from the reply and the count needed from the area's row, giving for
    // example 3/10. It is left out when the caption's length is judged.
    showCaption(stage.front(), fmt::format("{}{}/{}", news, reply["believeNum"].text(), fairy.amount),
                isLongCaption(news) ? 140 : 120);
    sound().play(textSound);
    // The tint sets a fairy that is still being analysed apart from one that has been granted.
    return newPicture(stage, fairy.no).withEffect(effect::hue(analysedHue));
}

void announceEncounter(AreaStage& stage, const Find& fairy, const Reply& reply) {
    if (!reply.ok()) return stage.abandon(reply.errorText());
    takeSearchPoints(reply);
    // Runs once the picture has risen, so the fever starts after the reveal. The rise of 500 and
    // this wait of 1000 add up to 1500, as long as an item's banner stays. The reply is copied
    // because the original may be gone by then.
    const auto linger = [&stage, reply] {
        stage.visit.takeFever(reply);
        stage.visit.fever.liftParticles();
        after(stage, lingerTime, [&stage] { stage.searchStage(); });
    };
    switch (encounterOutcomeOf(reply.data())) {
    case EncounterOutcome::FairyGranted: return fadeUp(showGrantedFairy(stage, fairy), linger);
    case EncounterOutcome::ItemGranted: return fadeUp(showItemInstead(stage, reply), linger);
    case EncounterOutcome::Analysed: return fadeUp(showAnalysis(stage, fairy, reply), linger);
    // With no picture to wait for, the fever is taken at once and the stage goes straight back to
    // waiting.
    case EncounterOutcome::Nothing: stage.visit.takeFever(reply); return stage.searchStage();
    }
}

void meetFairy(AreaStage& stage) {
    sound().play("sound/document/se/se_fairy_meet.mp3");
    // Done before the draw, so the blur of the step is gone and the new points show even if no
    // fairy turns up.
    stage.refresh();
    const auto fairy = pickByWeight(stage.area.fairys, chance());
    // Nothing is reported when no fairy in the list has any weight.
    if (!fairy) return stage.abandon(nothingFound());
    reportFairy(stage, stage.area.no, fairy->no,
                [&stage, fairy](const Reply& reply) { announceEncounter(stage, *fairy, reply); });
}

} // namespace

void searchItem(AreaStage& stage) {
    stage.refresh();
    const auto item = pickByWeight(stage.area.items, chance());
    if (!item) return stage.abandon(nothingFound());
    reportItem(stage, stage.area.no, *item, [&stage, item](const Reply& reply) { announceItem(stage, *item, reply); });
}

void searchFairy(AreaStage& stage) {
    // The reply only signals when to go on; its contents are not read, and the points come from
    // the report that follows.
    requestEncounter(stage, stage.area.no, [&stage](const Reply&) { meetFairy(stage); });
}

} // namespace torva::search
