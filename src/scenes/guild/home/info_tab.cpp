/*
 * Shows the guild's basic data and gives the master the controls to change its name, style, entry
 * terms and icon. Texts are placed from the positions of the layout's plates, which the entry
 * function makes visible for this tab. The controls hand their changes to one edit method, which
 * passes them to guildEdit with draw as the redraw, so a change or its undo draws the whole tab
 * again.
 */
#include "scenes/guild/home/home_tabs.hpp"
#include "scenes/guild/setting_pickers.hpp"
#include "scenes/guild/widgets.hpp"
#include "toolkit/gauge.hpp"
#include "toolkit/text_entry.hpp"

namespace torva::guild {
namespace {

constexpr Point iconPlace{-88, -38};
constexpr double iconFrame = 115;
constexpr double expBarLength = 115;
/// From a plate's centre to where its texts begin and end.
constexpr Point plateReach{77, 0};

class InfoTab {
public:
    InfoTab(const TabArea& area, Group tab) : area_(area), guild_(area.state.guild_data), tab_(tab) {}

    void draw() {
        tab_.removeChildren();
        newLabel(tab_, guild_["name"].text(), 15, place("nameBase") - plateReach).fitWidth(130);
        addLevel();
        addFigure("貢献値", guild_["total_stamina"].text(), "costBase");
        addFigure("順位", guild_["guild_ranking"].text("--") + "位", "rankingBase");
        addIcon();
        addTerms();
        if (area_.state.isMaster()) addControls();
    }

private:
    [[nodiscard]] Point place(std::string_view plate) const { return area_.layout[plate].position(); }

    void addLevel() const {
        const Point plate = place("levelBase");
        newLabel(tab_, "Lv" + guild_["level"].text("--"), 14, plate - plateReach).fitWidth(36);
        // The bar ends at the plate's right reach: it starts 115 - 77 = 38 left of the centre and
        // lies 7 below it.
        const Point barStart = plate + plateReach + Point{-expBarLength, 7};
        // At least 0.01, so that a guild at the start of a level still shows a thin piece of bar.
        // A share of 0.25 draws 28.75 of the 115 units.
        const double share = std::max(gaugeShare(guild_["now_exp"].number(), guild_["need_exp"].number()), 0.01);
        newRect(tab_, expBarLength, 2).anchored(anchor::left).at(barStart).filled(black).stroked(0.5, grey(0.4));
        newRect(tab_, expBarLength, 2).anchored(anchor::left).at(barStart).filled(rgb(255, 255, 0)).withScale(share, 1);
        newFigure(tab_, "next:" + guild_["next_exp"].text(), 9, plate + plateReach + Point{0, -3});
    }

    void addFigure(std::string_view label, std::string_view value, std::string_view plate) const {
        newLabel(tab_, label, 10, place(plate) - plateReach, lightBlue);
        newFigure(tab_, value, 15, place(plate) + plateReach).fitWidth(75);
    }

    void addIcon() const {
        newStrip(tab_, iconFrame, iconFrame, 0.2).stroked(2, black).at(iconPlace);
        setImage(tab_, guildIconPath(guild_["icon"].integer(1))).withScale(0.7).at(iconPlace);
        // The strip's centre lies 68 below the icon's: 57.5 is half the frame, 7.5 half the strip,
        // and 3 remain as a gap.
        const Shape strip = newStrip(tab_, iconFrame + 2, 15, 1).at(iconPlace + Point{0, 68});
        newCaption(tab_, "ID：" + guild_["gid"].text(), 10, strip.position()).filled(rgb(125, 125, 125));
    }

    void addTerms() const {
        const Point plate = place("styleBase");
        newLabel(tab_, "プレイスタイル", 10, plate + Point{-135, -10}, lightBlue);
        newLabel(tab_, "：" + styleName(area_.state.play_style_list, guild_["style"]), 12, plate + Point{-60, -10});
        newLabel(tab_, "可否申請", 10, plate + Point{-135, 10}, lightBlue);
        newLabel(tab_, "：" + applyWord(guild_["join_check"]), 12, plate + Point{-60, 10});
    }

    void addControls() {
        newPen(tab_, [this] { rename(); }).at(place("nameBase") + Point{70, 0});
        newChangeButton(tab_, [this] { chooseStyle(); }).at(place("styleBase") + Point{110, 0});
        Push(setImage(tab_, "image/ui/status_formation2.png").scaledBy(-1, 1).at(iconPlace + Point{44, 44}),
             [this] { chooseIcon(); });
    }

    void rename() {
        textField(tab_, {.text = guild_["name"].text(), .cap = longestGuildName}, [this](const std::string& name) {
            // An empty or unchanged name is dropped here, so no request is sent for it.
            if (!name.empty() && name != guild_["name"].text()) edit({.name = name});
        });
    }

    void chooseStyle() {
        // Missing values count as 1. The window starts from this choice and the result is compared
        // with the same copy, so confirming without a change sends nothing.
        const StyleChoice present{guild_["style"].integer(1), guild_["join_check"].integer(1)};
        styleApplyWindow(tab_, area_.state.play_style_list, present, [this, present](StyleChoice choice) {
            if (choice != present) edit({.style = choice.selectStyle, .apply = choice.selectApply});
        });
    }

    void chooseIcon() {
        openIconPicker(tab_, [this](int icon) {
            if (!guild_["icon"].is(icon)) edit({.icon = icon});
        });
    }

    void edit(const GuildSettings& changes) {
        // The server may refuse after another tab has been opened, so the redraw is bound to this
        // tab's group.
        guildEdit(area_.state, changes, Owner(tab_).bind([this] { draw(); }));
    }

    const TabArea& area_;
    Record guild_;
    Group tab_;
};

} // namespace

void showInfoTab(const TabArea& area) {
    const Group tab = area.begin(true);
    tab.attach<InfoTab>(area, tab).draw();
}

} // namespace torva::guild
