/*
 * Draws the hub's marks beside their buttons, all hidden, and lights them from the user data and
 * from server replies. checkNotice sends one request for the flags and one for each campaign type,
 * with the marks' group as owner. readFlags shows or hides five marks on every reply, while
 * readCampaigns can only light the purchase-bonus mark.
 */
#include "old/home/hub/home_badges.hpp"

#include "core/game_state.hpp"
#include "old/common/data/common_requests.hpp"
#include "old/home/hub/home_requests.hpp"
#include "old/home/rules/home_rules.hpp"
#include "toolkit/image.hpp"

namespace torva::old::home {
namespace {

constexpr std::string_view badge = "image/ui/globalmenu/batch.png";
constexpr int campaignTypes = 4;
/// From a feature button's centre to its upper-left corner, where its mark sits.
constexpr Size featureCorner{51, 20};

Node newMark(Group parent, Point at, std::string_view name) {
    Image mark = setImage(parent, badge).scaledBy(1.5).at(at);
    mark.setName(name);
    mark.setVisible(false);
    return mark;
}

} // namespace

HomeBadges::HomeBadges(Group parent, const BadgePlaces& places) : group_(newGroup(parent)) {
    const auto aside = [](Point button) { return Point{button.x - 10, button.y - 10}; };
    presents_ = newMark(group_, aside(places.presents), "badge.presents");
    missions_ = newMark(group_, aside(places.missions), "badge.missions");
    purchaseBonus_ = newMark(group_, aside(places.purchaseBonus), "badge.purchaseBonus");
    // The feature buttons stand in a column: the stars and delegations mark the stage button's corner, the union
    // news the union button's, clear of the head panel above them.
    const auto corner = [](Point button) {
        // A button at (200, 300) gets its mark at (149, 280).
        return Point{button.x - featureCorner.width, button.y - featureCorner.height};
    };
    // Star and delegation share one point, so when both are lit they cover each other and look
    // like a single mark.
    star_ = newMark(group_, corner(places.stageButton), "badge.star");
    delegation_ = newMark(group_, corner(places.stageButton), "badge.delegation");
    union_ = newMark(group_, corner(places.unionButton), "badge.union");
}

void HomeBadges::checkNotice() {
    send(group_, badgeRequest(), [this](const Reply& reply) { readFlags(reply.data()); });
    // The only step that can hide this mark again, so it stands before the campaign requests: run
    // after a reply, it could put out a light that readCampaigns had set.
    purchaseBonus_.setVisible(USER_DATA()["firstpay"].is(1));
    for (int type = 1; type <= campaignTypes; ++type)
        requestCampaigns(group_, type, [this](const Reply& reply) { readCampaigns(reply.data()); });
}

void HomeBadges::readFlags(const Record& reply) {
    presents_.setVisible(reply["presentCheck"].isSet());
    missions_.setVisible(reply["dailyCheck"].isSet());
    star_.setVisible(reply["starCheck"].isSet());
    delegation_.setVisible(reply["delegationCheck"].isSet());
    // One mark stands for three kinds of union news and goes dark only when none of the three
    // flags is set.
    union_.setVisible(reply["applyCheck"].isSet() || reply["unionMessageCheck"].isSet() ||
                      reply["unionMissionCheck"].isSet());
}

void HomeBadges::readCampaigns(const Record& reply) {
    if (campaignReached(reply)) purchaseBonus_.setVisible(true);
}

Node HomeBadges::mark(Mark which) const {
    switch (which) {
    case Mark::Presents: return presents_;
    case Mark::Missions: return missions_;
    case Mark::PurchaseBonus: return purchaseBonus_;
    case Mark::Star: return star_;
    case Mark::Delegation: return delegation_;
    case Mark::Union: return union_;
    }
    // The named marks all return above; this gives a value outside the enumeration something to
    // return.
    return union_;
}

bool HomeBadges::lit(Mark which) const {
    return mark(which).visible();
}

} // namespace torva::old::home
