#include "localserver/handler.hpp"
#include "localserver/old/common/earlier_account.hpp"
#include "localserver/old/common/install.hpp"

/// "playerdata_proc.php": the earlier head bar's balances, and the stamina that has come back by time.
namespace torva::server::old {
namespace {

constexpr std::string_view script = "playerdata_proc.php";

Answer mainStatus(Call& call) {
    Player& player = call.player();
    const Record& document = player.document();
    Record reply = Record::map({
        {"money", player.count(item::coin)},
        {"gem", player.count(item::gem)},
        {"stamina", player.count(item::stamina)},
        {"staminaMax", player.staminaMax()},
        {"staminaTime", document["stamina_time"].integer64()},
        {"staminaRecovTime", player.staminaInterval()},
        {"lv", player.level()},
        {"exp", document["exp"].integer64()},
        {"teamlv", document["level"].integer(1)},
        {"equipMax", document["equip_max"].integer()},
        {"crusadeCoin", document["crusade_coin"].integer64()},
        {"story", document["story"].integer()},
        {"flags", document["flags"].text()},
    });
    if (document["developer"].isSet()) reply.set("developer", document["developer"]);
    return reply;
}

/// Stamina comes back with every request; this one tells whether a point has come back since the last.
Answer recoverStamina(Call& call) {
    Player& player = call.player();
    return {{"stamina", player.count(item::stamina)},
            {"staminaTime", player.document()["stamina_time"].integer64()},
            {"status", player.recoveredStamina() > 0 ? "recover" : "wait"}};
}

} // namespace

void installPlayerStatus(Registry& registry) {
    registry.script(script, "mainStatus", mainStatus);
    registry.script(script, "stamina", recoverStamina);
}

} // namespace torva::server::old
