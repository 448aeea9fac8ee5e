/*
 * Joins the fixed chapter data with an account's saved stars and chest flags, and answers the
 * hub's list, chest claims and round starts. The merged view comes from chapterOf, which the list,
 * the claim and the chest badge share, so all three judge by the same star totals. Two maps in the
 * state "stage" back it: earnStars writes the stars, claimChest the chests. The account's newest
 * round decides both which rounds may start and which count as cleared without flags of their own.
 */
#include "localserver/common/dispatch_board.hpp"
#include "localserver/handler.hpp"
#include "localserver/old/battle/stage_progress.hpp"
#include "localserver/old/common/earlier_account.hpp"
#include "localserver/old/common/earlier_routes.hpp"
#include "localserver/old/common/install.hpp"
#include "localserver/player/goods.hpp"
#include "protocol/old/battle.hpp"

#include <fmt/format.h>

/// The main stages: the chapters with each round's stars (1400), the chapter chests that stars unlock (1410), the
/// round that the next battle fights (4600) and the star mark of the earlier badges (5001). The chapters are
/// "old/stage/chapters.json"; a round is open up to the account's `new_round`.
namespace torva::server::old {
namespace {

using Code = protocol::old::battle::Code;

constexpr std::string_view dataFile = "old/stage/chapters.json";
// The loop in earnStars also runs to this number, so changing it alters how many star flags are
// stored for a round, not just how many chests a chapter has.
constexpr int chestCount = 3;
// Chest n needs n times this many stars in its chapter: 10, 20 and 30.
constexpr int starsPerChest = 10;

Record stageState(Player& player) {
    return player.state("stage");
}

// A chest without a stored flag reads as 0, unclaimed, so a chapter that the state does not know
// yet still gives three flags.
Record chestFlags(Player& player, const Record& chapter) {
    Record flags = Record::list();
    for (int n = 1; n <= chestCount; ++n)
        flags.push(stageState(player)["chests"][chapter["no"].text()][n].integer(0));
    return flags;
}

/// The chapter as the hub reads it: each round with its stars and what it gives, the chapter's total and its chests'
/// flags.
Record chapterOf(Player& player, const Record& data, const Record& clearedStars, const Record& battle) {
    // The fields below are set on a clone, so the caller's record keeps the plain data.
    Record chapter = data.clone();
    int total = 0;
    int position = 0;
    for (Record entry : chapter["rounds"].values()) {
        // The position is raised before the call because `clearedStars` is indexed from 1.
        const Record stars = roundStars(player, entry, ++position, clearedStars);
        for (const Record& star : stars.values())
            total += star.is(1) ? 1 : 0;
        entry.set("clearStar", stars);
        for (const auto& [field, value] : roundRewards(entry, battle).entries())
            entry.set(field, value);
    }
    chapter.set("totalStar", total);
    chapter.set("chapter_reward", chestFlags(player, chapter));
    return chapter;
}

// The data files are read once a call: each reading is a copy of all of it.
Record chapters(Call& call) {
    const Record file = call.data(dataFile);
    const Record battle = battleData(call);
    Record list = Record::list();
    for (const Record& data : file["chapters"].values())
        list.push(chapterOf(call.player(), data, file["clearedStars"], battle));
    return list;
}

// Merges just the chapter asked for; an unknown number gives an absent record, which claimChest
// refuses.
Record findChapter(Call& call, int no) {
    const Record file = call.data(dataFile);
    for (const Record& data : file["chapters"].values())
        if (data["no"].is(no)) return chapterOf(call.player(), data, file["clearedStars"], battleData(call));
    return {};
}

bool anyChestReady(Call& call) {
    // With 20 stars and flags 1,0,0 the second chest is ready (20 >= 2 * 10); with flags 1,1,0 the
    // third still needs 30, and the search goes on to the next chapter.
    for (const Record& chapter : chapters(call).values())
        for (int n = 1; n <= chestCount; ++n)
            if (chapter["chapter_reward"][n].is(0) && chapter["totalStar"].integer() >= n * starsPerChest) return true;
    return false;
}

Answer claimChest(Call& call) {
    const int n = call.integer("no");
    const Record chapter = findChapter(call, call.integer("chapter"));
    // The range check comes first because n then serves as an index and as part of the reward's
    // field name, `item1` to `item3`.
    if (chapter.absent() || n < 1 || n > chestCount) return Refusal::badRequest();
    if (chapter["chapter_reward"][n].is(1)) return Refusal{"この報酬は受け取り済みです"};
    if (chapter["totalStar"].integer() < n * starsPerChest) return Refusal{"星が足りません"};
    Player& player = call.player();
    // Stored in the account's state, since `chapter` is a merged copy; from then on the flag check
    // above refuses the same chest.
    stageState(player).child("chests").child(chapter["no"].text()).set(n, 1);
    (void)player.grant(goodsFrom(chapter[fmt::format("item{}", n)]));
    return {{"getItems", player.changedStacks()}};
}

Answer startRound(Call& call) {
    const int no = call.integer("roundNo");
    bool known = false;
    for (const Record& chapter : call.data(dataFile)["chapters"].values())
        for (const Record& entry : chapter["rounds"].values())
            known = known || entry["no"].is(no);
    if (!known) return Refusal::badRequest();
    Player& player = call.player();
    // The newest round itself may start; with newest round 12, a request for 13 is refused.
    if (no > newestRound(player)) return Refusal{"このステージはまだ開放されていません"};
    round(player).set("cur_normal_round", no);
    return {{"roundNo", no}};
}

} // namespace

Record roundStars(Player& player, const Record& round, int position, const Record& clearedStars) {
    // Flags of the account's own win, even when all are 0. Without them, a round below the newest
    // takes the data's flags for its position, and any other round gets 0,0,0.
    const Record held = stageState(player)["stars"][round["no"].text()];
    if (held.isCollection()) return held.clone();
    if (round["no"].integer() < newestRound(player)) {
        const Record cleared = clearedStars[position];
        if (cleared.isCollection()) return cleared.clone();
    }
    return Record::list({0, 0, 0});
}

Record roundStars(Call& call, int no) {
    const Record file = call.data(dataFile);
    for (const Record& chapter : file["chapters"].values()) {
        int position = 0;
        for (const Record& entry : chapter["rounds"].values()) {
            ++position;
            if (entry["no"].is(no)) return roundStars(call.player(), entry, position, file["clearedStars"]);
        }
    }
    // The empty list leaves no default stars to fall back on, so the position of 0 is never
    // matched to a row of the data.
    return roundStars(call.player(), Record::map({{"no", no}}), 0, Record::list());
}

bool roundCleared(Call& call, int no) {
    // A round below the newest counts even if it was won without a star; the stars matter from the
    // newest round on.
    if (no < newestRound(call.player())) return true;
    for (const Record& star : roundStars(call, no).values())
        if (star.integer() > 0) return true;
    return false;
}

void earnStars(Player& player, int no, const Record& stars) {
    const Record held = stageState(player)["stars"][std::to_string(no)];
    Record best = Record::list();
    // Compared flag by flag, not by total: held 1,0,1 and given 0,1,0 store 1,1,1.
    for (int i = 1; i <= chestCount; ++i)
        best.push(std::max(held[i].integer(0), stars[i].is(1) ? 1 : 0));
    stageState(player).child("stars").set(std::to_string(no), best);
}

void installStageHub(Registry& registry) {
    // 1400 is also the dispatch list, which an earlier account reads from the same reply.
    registry.handle(Code::Chapters,
                    [](Call& call) {
                        Record reply = DispatchBoard(call.player(), "dispatch_office").listing();
                        reply.set("chapters", chapters(call));
                        return Answer{reply};
                    },
                    {.earlier = true});
    handleEarlier(registry, {
                                {Code::ClaimStarChest, claimChest},
                                {Code::StartRound, startRound},
                            });
    // The badges (5001) are the earlier home's answer; the hub lights its own.
    registry.onEarlierBadgeCheck([](Player& player, Record& reply) {
        reply.set("starCheck", anyChestReady(player.call()));
        reply.set("eventCheck", stageEventReady(player.call()));
    });
}

} // namespace torva::server::old
