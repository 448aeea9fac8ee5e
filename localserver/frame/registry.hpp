#pragma once

#include "localserver/frame/answer.hpp"
#include "localserver/frame/battle_host.hpp"
#include "localserver/frame/events.hpp"

#include <functional>
#include <map>
#include <vector>

namespace torva::server {

class Call;
class Player;
class RequestItems;
struct ReadyAccount;

using Handler = std::function<Answer(Call&)>;

struct RouteOptions {
    /// Takes only the requests that carry this key, ahead of a handler that asks for none.
    std::string key;
    /// And only with this value, ahead of a handler that asks for the key alone.
    std::string value;
    /// Serves senders without an account too, and from any device, so the handler must not count on `Call::player`.
    bool anonymous = false;
    /// Serves the earlier generation's accounts only; a live account is refused. Every script route is such.
    bool earlier = false;
    /// Serves a banned sender too.
    bool banned = false;
};

/// The table from request codes to handlers, and the hooks through which features meet without including one another.
class Registry {
public:
    struct Route {
        int code;
        Handler handler;
        RouteOptions options;
        /// For an earlier script: its name ("playerdata_proc.php") and the operation, the body's `t`.
        std::string script;
        std::string operation;
    };
    using PlayerHook = std::function<void(Player&)>;
    using ReplyHook = std::function<void(Player&, Record& reply)>;
    using Observer = std::function<void(Player&, const Event&)>;
    using SquadHpHook = std::function<void(Player&, int team, const std::vector<double>& hpBySlot)>;
    using AccountMaker = std::function<Player&(Call&, const ReadyAccount&)>;

    /// The code is a number or one of the feature's own enum.
    template <class Code>
    void handle(Code code, Handler handler, RouteOptions options = {}) {
        routes_.push_back({static_cast<int>(code), std::move(handler), std::move(options)});
    }
    /// An operation of an earlier script, "t@mainStatus&mid@5" posted to "playerdata_proc.php". The body's `mid` names
    /// the account. An empty operation takes the script's bodies of other shapes, that carry no `t` or none of the
    /// script's operations.
    void script(std::string_view script, std::string_view operation, Handler handler, RouteOptions options = {});
    /// Runs once the new account has its starting kit.
    void onNewAccount(PlayerHook hook) { hooks_.newAccount.push_back(std::move(hook)); }
    /// The same for an account of the earlier generation, and its ready-made veteran.
    void onNewEarlierAccount(PlayerHook hook) { hooks_.newEarlierAccount.push_back(std::move(hook)); }
    void onEarlierVeteran(PlayerHook hook) { hooks_.earlierVeteran.push_back(std::move(hook)); }
    /// Makes the ready accounts of the earlier generation, which its half of the server keeps apart.
    void makeEarlierAccounts(AccountMaker maker) { hooks_.earlierAccountMaker = std::move(maker); }
    /// Gives a ready-made veteran the feature's share of progress.
    void onVeteran(PlayerHook hook) { hooks_.veteran.push_back(std::move(hook)); }
    /// Takes a player who is about to be deleted out of the shared documents.
    void onDeleteAccount(PlayerHook hook) { hooks_.deleteAccount.push_back(std::move(hook)); }
    /// Adds fields to the reply of the login, or of the user record.
    void onLogin(ReplyHook hook) { hooks_.login.push_back(std::move(hook)); }
    void onUserRecord(ReplyHook hook) { hooks_.userRecord.push_back(std::move(hook)); }
    /// Adds to the home's data (banners, the event button), or to the check of what waits behind the menu's buttons.
    void onHomeData(ReplyHook hook) { hooks_.homeData.push_back(std::move(hook)); }
    void onBadgeCheck(ReplyHook hook) { hooks_.badgeCheck.push_back(std::move(hook)); }
    /// The same for the earlier home's check (5001), which runs these alone: the live menu's marks are not its own.
    void onEarlierBadgeCheck(ReplyHook hook) { hooks_.earlierBadgeCheck.push_back(std::move(hook)); }
    /// Adds to the earlier base's state what stands in it and is another feature's: the skill training's slots.
    void onBaseState(ReplyHook hook) { hooks_.baseState.push_back(std::move(hook)); }
    /// Adds to the state of the town what stands in it and is another feature's: the arena.
    void onTownState(ReplyHook hook) { hooks_.townState.push_back(std::move(hook)); }
    /// Seats a guild's member in its chat: sets `gid`, and `moderator` for one who may delete any message there.
    void onChatSeat(ReplyHook hook) { hooks_.chatSeat.push_back(std::move(hook)); }
    /// Adds fields to a player's profile as others see it: the guild, the ratings, the rankings.
    void onProfile(ReplyHook hook) { hooks_.profile.push_back(std::move(hook)); }
    /// Lays the boss that an earlier union fights onto the round of its boss battle (`roundDatas`): the running
    /// stage's monster and the HP it has left.
    void onUnionBossRound(ReplyHook hook) { hooks_.unionBossRound.push_back(std::move(hook)); }
    /// Files the hit points that the units of an earlier event squad have left after a fight, by slot.
    void onEventSquadHp(SquadHpHook hook) { hooks_.eventSquadHp.push_back(std::move(hook)); }
    void observe(Observer observer) { hooks_.observers.push_back(std::move(observer)); }
    /// Puts a feature's own rules around the battles of one kind.
    void hostBattles(BattleKind kind, BattleHost host) { hooks_.battleHosts[kind] = std::move(host); }

    struct Hooks {
        std::vector<PlayerHook> newAccount, veteran, deleteAccount, newEarlierAccount, earlierVeteran;
        std::vector<ReplyHook> login, userRecord, profile, homeData, badgeCheck, earlierBadgeCheck, baseState,
            townState, chatSeat, unionBossRound;
        std::vector<Observer> observers;
        std::vector<SquadHpHook> eventSquadHp;
        std::map<BattleKind, BattleHost> battleHosts;
        AccountMaker earlierAccountMaker;
    };
    [[nodiscard]] const Hooks& hooks() const { return hooks_; }
    [[nodiscard]] const std::vector<Route>& routes() const { return routes_; }
    [[nodiscard]] const std::vector<Route>& scripts() const { return scripts_; }
    /// The route that fits most closely, the latest among equals; null when none does. For an earlier account a route
    /// of its generation comes before a live one of the same code; for a live account it does not count.
    [[nodiscard]] const Route* find(const RequestItems& request, bool earlierSender = false) const;
    [[nodiscard]] const Route* findScript(std::string_view script, const RequestItems& request) const;

private:
    std::vector<Route> routes_;
    std::vector<Route> scripts_;
    Hooks hooks_;
};

} // namespace torva::server
