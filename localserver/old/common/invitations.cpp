#include "localserver/handler.hpp"
#include "localserver/old/common/earlier_account.hpp"
#include "localserver/old/common/install.hpp"

/// "invite.php": a player's invite code, and the code of the player who invited it, entered once.
namespace torva::server::old {
namespace {

constexpr std::string_view script = "invite.php";
constexpr int mostInvited = 10;
constexpr int lastLevel = 30; ///< Above it a player is no longer new enough to be invited.

std::string codeOf(const Player& player) {
    return fmt::format("TV{}", player.uid());
}

Record candidates(Call& call) {
    Record list = Record::list();
    for (Player* other : call.allPlayers()) {
        if (!other->earlier() || other->uid() == call.uid()) continue;
        list.push(Record::map({{"name", other->name()},
                               {"avatar", other->document()["favorite_avatar"].integer(10031)},
                               {"lv", other->level()},
                               {"vip", 1},
                               {"power", other->level() * 100},
                               {"login", other->document()["last_login"].integer64(call.now())},
                               {"inviteId", codeOf(*other)}}));
        if (list.size() >= 10) break;
    }
    return list;
}

Answer check(Call& call) {
    const bool entered = call.player().document()["invited_by"].isSet();
    return {{"inviteFlag", entered ? 0 : 1},
            {"text", "招待コードを入力すると、あなたと招待した人にジェイルが届きます"},
            {"text2", "最近ログインしたプレイヤー"},
            {"list", candidates(call)}};
}

Answer listCandidates(Call& call) {
    return {{"list", candidates(call)}};
}

Answer input(Call& call) {
    Player& player = call.player();
    if (player.document()["invited_by"].isSet())
        return Refusal{"すでに入力済みです", 1, Record::map({{"info", "already"}})};
    const std::string code = call.text("inviteId");
    for (Player* other : call.allPlayers()) {
        if (!other->earlier() || other->uid() == player.uid() || codeOf(*other) != code) continue;
        Record invited = other->document().child("invited");
        if (invited.size() >= mostInvited)
            return Refusal{"招待人数が上限です", 1, Record::map({{"info", "inviteMax"}})};
        if (player.level() > lastLevel) return Refusal{"レベルが条件を超えています", 1, Record::map({{"info", "lv"}})};
        invited.set(player.uid(), call.now());
        player.document().set("invited_by", other->uid());
        player.grant(item::gem, 50);
        other->grant(item::gem, 50);
        return {};
    }
    return Refusal{"招待コードが見つかりません", 1, Record::map({{"info", "inviteId"}})};
}

} // namespace

void installInvitations(Registry& registry) {
    registry.script(script, "inviteCheck", check);
    registry.script(script, "inviteList", listCandidates);
    registry.script(script, "inviteInput", input);
}

} // namespace torva::server::old
