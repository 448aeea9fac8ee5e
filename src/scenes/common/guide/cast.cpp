/*
 * Turns character numbers and per-language records into what a guide or story shows of a speaker:
 * text, portrait and name plate. The text functions build on one another, so names and spoken
 * lines go through the same choice of language.
 */
#include "scenes/common/guide/cast.hpp"

#include "base/strings.hpp"
#include "core/game_state.hpp"
#include "core/settings.hpp"
#include "platform/files.hpp"
#include "platform/runtime.hpp"
#include "toolkit/label.hpp"

#include <fmt/format.h>

namespace torva {
namespace {

struct CastNames {
    Record byNumber = Record::parse(files::read("story/cast.json", Folder::Resources).value_or(""));
};

} // namespace

std::string inPlayerLanguage(const Record& text) {
    // A map that lacks the player's language falls back to its "jp" text.
    return text.isMap() ? text[setting().language].orElse(text["jp"]).text() : text.text();
}

std::string spokenText(const Record& text) {
    return replaceAll(inPlayerLanguage(text), "{name}", USER_DATA()["name"].text());
}

std::string speakerName(int charaNo) {
    // A name in the cast file wins; chara_master fills in for numbers that the file leaves out.
    return inPlayerLanguage(perRun<CastNames>().byNumber[charaNo].orElse(_getMaster("chara_master", charaNo)["name"]));
}

Image newSpeakerPicture(Group parent, int charaNo) {
    return setImage(parent, fmt::format("image/document/chara/chr_{}.png", charaNo)).withScale(0.4);
}

Group newSpeakerPlate(Group parent, std::string_view name) {
    const Group plate = newGroup(parent);
    if (name.empty()) return plate;
    setImage(plate, "image/ui/adv_name.png").anchored(anchor::left);
    newText(plate, name, {.size = 11, .outline = outlineFull}).at(50, 0).fitWidth(80);
    return plate;
}

} // namespace torva
