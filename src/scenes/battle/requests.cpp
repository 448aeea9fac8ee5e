/*
 * Turns the plans made by the battle rules into requests and attaches what is to be done with
 * their replies. Start and result choose the records to file by battle type, and retreat names the
 * reply field that holds its grants. Continue attaches no filing, only the handler for a dropped
 * reply.
 */
#include "scenes/battle/requests.hpp"

#include "core/game_state.hpp"
#include "core/saved_files.hpp"

namespace torva::battle {
namespace {

Request spelled(const BattleRequest& plan) {
    Request request{plan.code};
    for (const auto& [key, value] : plan.items)
        request.text(key, value);
    return request;
}

void fileEach(const std::vector<Record>& records) {
    for (const Record& record : records)
        SetUserData(record);
}

// Loads, changes and saves the whole file, so badges already marked in it survive. A file that
// holds no map starts as an empty one, and marking a key twice changes nothing.
void addBadge(const Badge& badge) {
    Record marks = loadSavedRecord(badge.file);
    if (!marks.isMap()) marks = Record::map();
    marks.set(badge.key, 1);
    saveRecord(badge.file, marks);
}

} // namespace

void requestStart(Owner owner, BattleType type, const BattleRequest& start, OnReply onReply) {
    const auto file = [type](const Reply& reply) { fileEach(startGrants(type, reply.data())); };
    send(owner, spelled(start).files(file), std::move(onReply));
}

void requestContinue(Owner owner, OnReply onReply, Action onDropped) {
    send(owner, spelled(continueRequest()).onDropped(std::move(onDropped)), std::move(onReply));
}

void requestRetreat(Owner owner, OnReply onReply) {
    send(owner, spelled(retreatRequest()).grants({"get_items"}), std::move(onReply));
}

void requestResult(Owner owner, BattleType type, const BattleRequest& result, OnReply onReply, Action onDropped) {
    const auto file = [type](const Reply& reply) {
        fileEach(readRewards(reply.data()).toFile);
        for (const Badge& badge : newBadges(type, reply.data()))
            addBadge(badge);
    };
    send(owner, spelled(result).files(file).onDropped(std::move(onDropped)), std::move(onReply));
}

} // namespace torva::battle
