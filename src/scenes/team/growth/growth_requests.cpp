/*
 * Turns the growth screens' actions into requests and sends them. Those that feed, give or teach
 * also register a step that copies the reply's values into the caller's unit record, so the
 * screens need not copy anything themselves. The protagonist's requests carry just numbers and
 * leave the reply to the callback, apart from the grants of a class opening.
 */
#include "scenes/team/growth/growth_requests.hpp"

#include "core/game_state.hpp"
#include "protocol/team.hpp"
#include "scenes/common/units/owned_units.hpp"
#include "scenes/team/growth/rules/skill_price.hpp"
#include "scenes/team/requests.hpp"

namespace torva::team {
namespace {

using RequestCode = protocol::team::Code;

/// The screens go on holding the record, so it is that one which is changed and filed.
void fileChange(const Record& unit, const Record& changed) {
    // A reply without the unit's data leaves the record as it is and files nothing.
    if (changed.empty()) return;
    // Merged before filing, so the whole unit is stored and not just the fields that the reply
    // brought.
    copyFieldsInto(unit, changed);
    SetUserData(unit);
}

// The common end of both skill requests: callers fill in the skill's fields, and the grants and
// the filing are added here.
void sendSkillRequest(Owner owner, Request request, const Record& chara, OnReply onReply) {
    request.grants({"new_items"}).files([chara](const Reply& reply) { fileChange(chara, reply["chara_data"]); });
    send(std::move(owner), request, std::move(onReply));
}

} // namespace

void requestLevelUp(Owner owner, const Record& unit, const Portion& portion, std::optional<int> maxLevel,
                    OnReply onReply) {
    // The presence of a "fid" decides both the code and the key: such a unit is named by its fid,
    // any other by its "no".
    Request request = unit["fid"].present() ? Request{RequestCode::FeedBooster}.value("fid", unit["fid"])
                                            : Request{RequestCode::FeedChara}.value("charaNo", unit["no"]);
    request.number("itemNo", portion.item.no).number("count", portion.count);
    // Left out altogether when no limit is given, not sent as zero.
    if (maxLevel) request.number("maxLevel", *maxLevel);
    request.grants({"new_items"}).files([unit](const Reply& reply) {
        // Takes "fairy" if the reply has it and "chara" otherwise, so one step serves both codes.
        fileChange(unit, reply["fairy"].orElse(reply["chara"]));
    });
    send(std::move(owner), request, std::move(onReply));
}

void requestGift(Owner owner, const Record& chara, int count, OnReply onReply) {
    Request request{RequestCode::Gift};
    request.value("charaNo", chara["no"]).number("itemNum", count).grants({"new_items"});
    request.files([chara](const Reply& reply) {
        // The reply holds these two values at its top level and not in a unit record. Wrapping
        // them in a record of their own keeps the copying below from touching other fields.
        const Record affection =
            Record::map({{"affection_exp", reply["affection_exp"]}, {"affection_level", reply["affection_level"]}});
        copyFieldsInto(chara, affection);
        // The screen's record may be a team's copy of the owned one.
        copyFieldsInto(ownedUnit(IconKind::Chara, chara), affection);
    });
    send(std::move(owner), request, std::move(onReply));
}

void requestFirstSkillLevel(Owner owner, const Record& chara, SkillType type, OnReply onReply) {
    Request request{RequestCode::RaiseSkill};
    // No skill number is sent here, only the kind, and the level is fixed at 1.
    request.value("charaNo", chara["no"]).number("skillType", static_cast<int>(type)).number("level", 1);
    sendSkillRequest(std::move(owner), request, chara, std::move(onReply));
}

void requestSkillLevels(Owner owner, const Record& chara, const Record& skill, int steps, OnReply onReply) {
    // "level" carries the number of steps, not the level to reach. A skill at level 4 with 3 steps
    // sends RaiseSkill with 3; one at level 0 sends AcquireSkill with 3.
    Request request{skillLevelOf(skill) > 0 ? RequestCode::RaiseSkill : RequestCode::AcquireSkill};
    request.value("charaNo", chara["no"]).value("skillNo", skill["no"]);
    request.value("skillType", skill["skill_type"]).number("level", steps);
    sendSkillRequest(std::move(owner), request, chara, std::move(onReply));
}

void requestProtagonist(Owner owner, int teamNo, OnReply onReply) {
    send(std::move(owner), Request{RequestCode::Protagonist}.number("teamNo", teamNo), std::move(onReply));
}

void requestGenderSwitch(Owner owner, int teamNo, OnReply onReply) {
    send(std::move(owner), Request{RequestCode::SwitchGender}.number("teamNo", teamNo), std::move(onReply));
}

void requestClassChange(Owner owner, int teamNo, int classNo, OnReply onReply) {
    send(std::move(owner), Request{RequestCode::ChangeClass}.number("teamNo", teamNo).number("classNo", classNo),
         std::move(onReply));
}

void requestClassOpening(Owner owner, int teamNo, int classNo, OnReply onReply) {
    Request request{RequestCode::OpenClass};
    // Here chara_data is handled as a grant, since no unit record is passed in that could be
    // updated.
    request.number("teamNo", teamNo).number("classNo", classNo).grants({"new_items", "chara_data"});
    send(std::move(owner), request, std::move(onReply));
}

OnReply ifAccepted(OnReply next) {
    return [next = std::move(next)](const Reply& reply) {
        // A refusal ends here without a word to next, so a caller that must undo something on
        // failure cannot rely on this wrapper.
        if (reply.ok()) next(reply);
    };
}

} // namespace torva::team
