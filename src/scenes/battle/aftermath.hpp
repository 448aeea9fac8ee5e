#pragma once

#include "core/reply.hpp"
#include "platform/owner.hpp"
#include "scenes/battle/rules/battle_report.hpp"

namespace torva::battle {

/// What follows a finished battle: its report, the result and reward windows, and the way back.
class Aftermath {
public:
    /// It must last as long as the owner, and so must the battle.
    Aftermath(Owner owner, const Battle& battle) : owner_(std::move(owner)), battle_(battle) {}

    void report();

private:
    void readReply(const Reply& reply);
    void offerResend(std::string_view reason);
    void showResult();
    void showRewards();
    void presentNewChara();
    void leave();

    Owner owner_;
    const Battle& battle_;
    Record reply_;
    ResultRewards rewards_;
};

/// Plays the route's story, if it has one, and switches to its scene.
void follow(Owner owner, const Route& route);

} // namespace torva::battle
