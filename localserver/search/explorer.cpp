/*
 * Works out a player's exploration points, fever and pending event from stored state and the time
 * of the request. No timer runs: the points due are computed from a stored clock, and
 * recoverPoints writes them back. A caller that spends a point therefore has to recover first. An
 * event is stored by follow, read by event and erased by conclude.
 */
#include "localserver/search/explorer.hpp"

#include "localserver/player/stages.hpp"

namespace torva::server::search {
namespace {

constexpr int fullGauge = 100;

} // namespace

Explorer::Explorer(Player& player)
    : player_(player), now_(player.call().now()), rules_(player.call().data("search/rules.json")),
      state_(player.state("search")) {
    // A player without stored points starts with full ones.
    if (state_["points"].absent()) refill();
    if (now_ >= state_["fever_time"].integer64() + rules_["fever_seconds"].integer()) endFever();
}

/// Without a positive interval in the rules no point comes back by itself.
Explorer::Recovery Explorer::recovery() const {
    const Timestamp interval = rules_["recovery_seconds"].integer();
    const Timestamp searchTime = state_["search_time"].integer64();
    if (interval <= 0) return {points(), searchTime};
    const Timestamp since = std::min(searchTime, now_);
    const Timestamp recovered = (now_ - since) / interval;
    // The clock moves by whole intervals, so that a started one is not lost: with an interval of
    // 300, a clock at 1000 and now at 1700, two points come back and the clock goes to 1600.
    return {points() + recovered, since + recovered * interval};
}

/// Full points stop the clock: the wait for the next begins when one is spent.
void Explorer::recoverPoints() {
    const Recovery due = recovery();
    state_.set("points", due.points);
    state_.set("search_time", due.searchTime);
    // Also cuts points above the limit after a long absence.
    if (isRested()) refill();
}

int Explorer::pointsWithRecovery() const {
    // Compared before the cast, so that a long absence cannot overflow an int.
    return static_cast<int>(std::min<Timestamp>(recovery().points, rules_["points"].integer()));
}

/// An area that a stage announces as its `new_search` opens once that stage has been cleared.
bool Explorer::mayEnter(int areaNo) const {
    const auto holdsItBack = [&](const Record& stage) {
        return stage["new_search"]["no"].is(areaNo) && timesCleared(player_, stage["no"].integer()) == 0;
    };
    const Call& call = player_.call();
    return call.master("search_master", areaNo).present() &&
           std::ranges::none_of(stagesOf(call, BattleKind::Main), holdsItBack);
}

// Leaves the clock alone. After recoverPoints it already stands at now if the points were full.
Refused Explorer::spendPoint() {
    if (points() <= 0) return Refusal{"探索ポイントが足りません"};
    state_.set("points", points() - 1);
    return std::nullopt;
}

void Explorer::refill() {
    state_.set("points", rules_["points"]);
    state_.set("search_time", now_);
}

void Explorer::follow(Lead lead, int areaNo) {
    state_.set("event", Record::map({{"lead", static_cast<int>(lead)}, {"area", areaNo}}));
}

Record Explorer::event(Lead lead) const {
    return state_["event"]["lead"].is(static_cast<int>(lead)) ? state_["event"] : Record();
}

Record Explorer::conclude(Lead lead, int areaNo) {
    // Erased only on a match, so a request for another area leaves the event pending.
    if (!event(lead)["area"].is(areaNo)) return {};
    state_.erase("event");
    return player_.call().master("search_master", areaNo);
}

Record Explorer::status() const {
    return Record::map({{"search_point", points()},
                        {"server_time", now_},
                        {"search_time", state_["search_time"]},
                        {"search_time_recover", rules_["recovery_seconds"]},
                        {"fever_time", inFever() ? state_["fever_time"] : Record(0)},
                        {"search_time_fever", rules_["fever_seconds"]}});
}

Record Explorer::credit(std::string_view deed) {
    Record reply = Record::map({{"search_point", points()}});
    // The gauge stands still during a fever.
    if (!inFever()) state_.set("gauge", feverGauge() + rules_["fever_charge"][deed].integer());
    if (feverGauge() >= fullGauge) {
        // What exceeds the limit is lost: 95 and a charge of 10 leave 0, not 5.
        state_.set("gauge", 0);
        state_.set("fever", true);
        state_.set("fever_time", now_);
        reply.set("fevertime", now_);
    }
    reply.set("fevergage", feverGauge());
    return reply;
}

} // namespace torva::server::search
