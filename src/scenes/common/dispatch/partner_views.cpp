/*
 * Draws partner figures, reward icons and the presentation of a returned team. In rewardResult the
 * parts come in one after another through their tween delays: the line at 150 ms, the panel at 200
 * and the members from 250. What a part holds follows when its own tween completes: the experience
 * on a member, the icons on the panel. The veil beneath takes the closing tap only after two
 * seconds.
 */
#include "scenes/common/dispatch/partner_views.hpp"

#include "core/game_state.hpp"
#include "platform/tween.hpp"
#include "toolkit/digits.hpp"
#include "toolkit/figure.hpp"
#include "toolkit/icon.hpp"
#include "toolkit/item_info.hpp"
#include "toolkit/movieclip.hpp"
#include "toolkit/press.hpp"
#include "toolkit/text.hpp"

namespace torva {
namespace {

constexpr const char* tag = "resultEffectTimer";
// The length of this list is also the limit on how many members are shown.
constexpr Point memberPlaces[] = {{100, 10}, {50, 35}, {0, 75}, {-10, 10}, {-60, 35}, {-110, 75}};
constexpr int rewardsPerRow = 7;
constexpr double rewardPitch = 40;

void addFormationLine(Group stage) {
    const Image line = setImage(stage, "image/ui/team/formation_line.png").at(0, 84).withAlpha(0);
    // Runs once the line has faded in. A pass takes 1500 ms and a new one starts every 2500, which
    // leaves a second of rest between them.
    const auto shimmer = [line] {
        line.setEffect(effect::crystallize(1000));
        every(line, 2500,
              [line] { tween::to(line, {.time = 1500, .effect = 30, .easing = Easing::ContinuousLoop, .tag = tag}); });
    };
    tween::to(line,
              {.time = 250, .delay = 150, .alpha = 1, .easing = Easing::OutQuad, .tag = tag, .onComplete = shimmer});
}

void showExperience(Group member, const Record& gained) {
    const Image icon = setImage(member, "image/ui/icon/fight_drop_exp.png").at(-16, 4);
    tween::from(icon, {.time = 300, .x = icon.x() - 5, .alpha = 0, .easing = Easing::OutQuad, .tag = tag});
    const Group digits = newGroup(member).at(16, 4);
    drawNumOld(digits, "+" + gained.text("0"), {.align = Align::Center, .prefix = "+", .step = 5.7, .scale = 0.3});
    // The delay is raised before use, so the digits come in at 50, 100, 150 ms and so on.
    for (double delay = 0; const Node digit : digits.children())
        tween::from(
            digit,
            {.time = 300, .delay = delay += 50, .x = digit.x() + 5, .alpha = 0, .easing = Easing::InBack, .tag = tag});
}

void addMember(Group stage, const Record& unit, std::size_t place) {
    const Group member = newGroup(stage).at(memberPlaces[place]);
    newPartnerFigure(member, unit["no"], 0.4);
    // Each member starts 50 ms after the one before, the first at 250 and the sixth at 500. The
    // experience waits until the figure has arrived.
    tween::from(member, {.time = 300,
                         .delay = 250 + 50 * static_cast<double>(place),
                         .x = member.x() + (place < 4 ? 4 : -4),
                         .alpha = 0,
                         .easing = Easing::OutQuad,
                         .tag = tag,
                         .onComplete = [member, unit] { showExperience(member, unit["getexp"]); }});
}

void popRewards(Group panel, const Record& rewards, const RewardPicture& picture) {
    for (int index = 0; const Record& reward : rewards.values()) {
        const Group icon = newDispatchRewardIcon(panel, reward["no"], picture ? picture(reward["no"]) : reward["no"],
                                                 reward["add_qty"].number());
        // Seven to a row, centred on the fourth: index 8 is column 1 of row 1, hence x = 40 * (1 -
        // 3) = -80 and y = 25 + 40 = 65.
        icon.at(rewardPitch * (index % rewardsPerRow - 3), 25 + rewardPitch * (index / rewardsPerRow)).withScale(0.7);
        // index goes up here, in its last use of the round; the place above must be worked out
        // before that.
        tween::from(icon,
                    {.time = 200, .delay = 200.0 + 30 * index++, .scale = 0.56, .alpha = 0, .easing = Easing::InQuad});
    }
}

void addRewardPanel(Group stage, const Record& rewards, const RewardPicture& picture) {
    constexpr double width = 300;
    // Grows by whole rows: 8 rewards need 2 rows, hence 2 * 40 + 10 = 90. The cast keeps the
    // division from dropping the part row.
    const double height = std::ceil(static_cast<double>(rewards.size()) / rewardsPerRow) * rewardPitch + 10;
    const Group panel = newGroup(stage).at(0, 116);
    setImage(panel, "image/ui/common/common_bg_6B.png").sized(width, height).at(0, height / 2);
    setImage(panel, "image/ui/common/common_bg_6A.png").sized(width, 6);
    setImage(panel, "image/ui/common/common_bg_6C.png").sized(width, 6).at(0, height);
    setImage(panel, "image/ui/equip/card_equipinfobg_1.png").at(0, -11);
    newText(panel, "報酬", {.size = 11, .color = white}).at(0, -11);
    tween::from(panel,
                {.time = 300, .delay = 200, .yScale = 0.2, .alpha = 0, .easing = Easing::OutCirc, .onComplete = [=] {
                     // The icons are added after the panel has unfolded, so they are not stretched
                     // along with it. The closure holds copies, as the caller's references may be
                     // gone by then.
                     popRewards(panel, rewards, picture);
                 }});
}

} // namespace

Group newPartnerFigure(Group parent, const Record& no, double scale) {
    // The negative x scale mirrors the figure.
    const Group figure = newGroup(parent).withScale(-scale, scale);
    const std::string model = _getMaster("role_resources", no)["model"].text();
    // A skeleton is preferred and the frame animation is the fallback; a role without a model
    // leaves the group empty.
    if (hasSkeleton(model)) {
        const Skeleton skeleton = loadSkeleton(figure, model, {.scale = 0.1}).shown(true);
        skeleton.advance(0);
        skeleton.setPlaying(true);
    } else if (!model.empty()) {
        const Anim frames = newAnim(figure, idleFramesOf(model));
        // Raised by 45 per cent of its height, so the group's origin falls near the feet, not at
        // the middle.
        frames.at(0, -0.45 * frames.height()).PlayFPS({.fps = 6});
    }
    return figure;
}

Group newDispatchRewardIcon(Group parent, const Record& no, const Record& icon, double count) {
    const Group holder = newGroup(parent);
    newIcon(holder, icon, IconKind::Item, {.count = count});
    // The popup goes by the item's number, even where another picture is drawn for it.
    holder.onTap([holder, no](const TapEvent&) {
        itemInfo(holder, no, {.position = screen::middle()});
        return true;
    });
    return holder;
}

void rewardResult(Group parent, const Record& rewards, const Record& team, Action onClose, double top,
                  const RewardPicture& picture) {
    const Shape veil =
        newRect(parent, screen::size().width, screen::size().height).at(screen::middle()).filled({0, 0.07, 0.1, 0.8});
    // Keeps taps from reaching what lies under the presentation, from its first moment on.
    touchOff(veil);
    tween::from(veil, {.time = 500, .alpha = 0.01, .easing = Easing::OutCubic});
    after(veil, 2000, [veil, onClose] {
        // The action is moved out before it is called, so further taps find it empty and onClose
        // runs at most once.
        onTapped(veil, [close = onClose]() mutable {
            if (const Action once = std::exchange(close, {})) once();
        });
    });

    const Group stage = newGroup(parent).at(screen::middle().x, top);
    addFormationLine(stage);
    const std::vector<Record> members = team.valuesByKey();
    // Members beyond the six places are not drawn; a smaller team leaves the later places free.
    for (std::size_t place = 0; place < std::min(members.size(), std::size(memberPlaces)); ++place)
        addMember(stage, members[place], place);
    addRewardPanel(stage, rewards, picture);
}

} // namespace torva
