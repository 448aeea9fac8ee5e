/*
 * Asks for the guild-against-guild raid and, once the reply has its `start`, files the donation
 * data in the guild state and draws one page from the rest. The page object lasts just as long as
 * its `build()` call, so whatever a button needs later is copied into its handler or reached
 * through the scene. Both guilds pass through the same drawing methods, with a `Side` to mirror
 * the placing. A set `result_phase` turns the running fight into a finished one.
 */
#include "scenes/guild/raid/gvg_page.hpp"

#include "base/numbers.hpp"
#include "scenes/guild/donation/material_page.hpp"
#include "scenes/guild/raid/raid_parts.hpp"
#include "scenes/guild/requests.hpp"
#include "scenes/guild/widgets.hpp"
#include "toolkit/gauge.hpp"
#include "toolkit/motion.hpp"

namespace torva::guild {
namespace {

constexpr int gvgCoin = 10005;
constexpr Point damagePlace = screen::center + Point{0, -130};
constexpr Point sortiePlace = screen::center + Point{0, 120};
constexpr Color ahead = rgb(0, 255, 255);
constexpr Color behind{1, 0.39, 0.39};

/// The own guild stands on the left, and its opponent mirrors it.
struct Side {
    // Multiplied into the horizontal offsets: with -1 a panel lands 150 to the left of
    // `sortiePlace`, with 1 the same distance to the right.
    double direction;
    Point wipe;
    Point textAnchor;
    double bobTime;
};
constexpr Side ownSide{-1, wipe::fromLeft, anchor::left, 2000};
constexpr Side opposingSide{1, wipe::fromRight, anchor::right, 1000};

class GvgPage {
public:
    // The fields are filled in the order of their declaration, so `reply_` has to stay declared
    // before `raid_` and `over_`, which read it after the parameter has been moved away.
    GvgPage(GuildScene& scene, Group page, Record reply)
        : scene_(scene), page_(page), reply_(std::move(reply)), raid_(reply_["raid_data"]),
          over_(reply_["result_phase"].isSet()) {}

    void build() const {
        const Record own = scene_.state().guild_data;
        const Record opponent = reply_["vs_guild"];
        addGuildPanel(own, ownSide);
        addGuildPanel(opponent, opposingSide);
        addBossAndName();
        // Goes in before the two gauges, which lie on it at 297 by 9 and leave a dark rim of 1.5
        // at the ends and 2 above and below.
        newRect(page_, 300, 13).at(damagePlace).filled(grey(0.2));
        // The same two figures go in twice with their order swapped, so that either guild is
        // judged from its own point of view.
        addDamage(own["gvg_damage"], opponent["gvg_damage"], ownSide);
        addDamage(opponent["gvg_damage"], own["gvg_damage"], opposingSide);
        addSortieButton();
        if (!over_) addStakes();
        addDonationButton();
    }

private:
    void addGuildPanel(const Record& guild, const Side& side) const {
        const Group panel = newGroup(page_).at(sortiePlace + Point{150 * side.direction, 0});
        setImage(panel, "image/ui/Arena_line.png").sized(150, 26);
        newLabel(panel, "Lv:" + guild["level"].text(), 8, {-55, -19}, lightBlue);
        newCaption(panel, guild["name"].text(), 15, {}).fitWidth(110);
        newRect(panel, 60, 12).at(0, 21).filled(grey(0.2));
        newCaption(panel, guild["guild_ranking"].text("--") + "位", 8, {0, 21});
    }

    void addBossAndName() const {
        const Record master = raid_["boss_master"];
        newOutlined(page_, master["name"].text(), 10).anchored(anchor::left).at(14, damagePlace.y).fitWidth(110);
        const Image boss = addBoss(page_, master["image_no"], raid_["info_pos"]);
        newBossInfoButton(page_, boss, raid_["info"]).at(screen::width - 30, damagePlace.y).shown(!over_);
        if (over_) boss.changeEffect();
    }

    // Both gauges lie on the same spot and are wiped from opposite ends, so the two shares grow
    // towards each other along one bar.
    void addDamage(const Record& damage, const Record& otherDamage, const Side& side) const {
        const GvgSide standing = GvgSide::of(damage.number(), otherDamage.number());
        const Color color = standing.behind ? behind : ahead;
        makeWipeGauge(newRect(page_, 297, 9).at(damagePlace).filled(color), standing.share, side.wipe);

        const Point end = damagePlace + Point{150 * side.direction, 17};
        newOutlined(page_, damage.text("0"), 12).anchored(side.textAnchor).at(end);
        const Text verdict = newOutlined(page_, standing.verdict(over_), 18, color).anchored(side.textAnchor);
        verdict.at(end + Point{0, 22});
        // A side that is not behind has its verdict bob by 3 from its resting place, at the pace
        // of that side.
        if (!standing.behind) repeatMotionB(verdict, side.bobTime, {.y = verdict.y() - 3});
    }

    void addSortieButton() const {
        const RaidButton button = newRaidButton(page_, "image/ui/Arena_go.png", reply_["gvg_battle_count"]);
        button.group.at(sortiePlace);
        // Leaves before `Push`, so the button still shows its count but has no handler once the
        // raid is over or the attempts are used up.
        if (over_ || reply_["gvg_battle_count"].number() <= 0) return button.face.changeEffect();
        // The guild's id is copied because this object is gone by the time of the press; capturing
        // `this` would leave the handler with a dangling pointer.
        Push(button.group, [gid = scene_.state().gid()] { pickTeamAndFight(TeamType::GvgRaid, "GVG_RAID", gid); });
    }

    // The sign of `up_rate` is dropped and a plus is written instead, so -12 and 12 both read as
    // +12.
    void addStakes() const {
        const std::string rate = formatNumber(std::abs(reply_["up_rate"].number()));
        newOutlined(page_, "勝利でレート+" + rate + "pt", 12).at(damagePlace + Point{0, 17});
        newRewardLine(page_, "勝利報酬:", gvgCoin, raid_["win_coin"]).at(sortiePlace + Point{-44, -41});
        newRewardLine(page_, "出撃報酬:", gvgCoin, raid_["drop_coin"]).at(sortiePlace + Point{-44, -26});
        newOutlined(page_, formatTime(reply_["end_time"].integer64(), "%m/%d %H:%M") + " まで", 10)
            .at(sortiePlace + Point{0, 26});
    }

    void addDonationButton() const {
        const Record levels = reply_["material_levels"];
        if (levels.empty()) return;
        Push(setImage(page_, "image/ui/guild/donate.png").at(screen::width - 48, 215),
             [&scene = scene_, levels] { materialView(scene, levels); });
    }

    GuildScene& scene_;
    Group page_;
    Record reply_;
    Record raid_;
    bool over_;
};

} // namespace

void gvgRaidView(GuildScene& scene) {
    requestGvg(scene, scene.state().gid(), [&scene](const Reply& reply) {
        if (!reply.ok() || !reply["start"].isSet()) return reloadGuildScene();
        // Filed before the page goes up, so the state is current by the time its donation button
        // can be pressed.
        scene.state().gvg_material_exps = reply["gvg_material_exps"];
        scene.state().gvg_materials = reply["gvg_materials"];
        const Group page = beginRaidPage(scene, View::GvgRaid, effect::linearWipe(0.4, wipe::fromBottom, 0.2));
        GvgPage(scene, page, reply.data()).build();
    });
}

} // namespace torva::guild
