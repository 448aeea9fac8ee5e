/*
 * Runs a window of tabs that draw into one shared content group. A press on a tab and a success
 * reported by the tab both end in build, which discards the old content and draws the tab from the
 * same character record and the window's clone of the detail.
 */
#include "scenes/team/growth/enhance_window.hpp"

#include "scenes/team/growth/chara_header.hpp"
#include "scenes/team/growth/enhance_page.hpp"
#include "toolkit/tabs.hpp"

namespace torva::team {
namespace {

struct Tab {
    std::string_view button;
    void (*draw)(const EnhancePage&);
};

constexpr Tab tabs[] = {{"lvUpButton", drawTrainingPage},
                        {"affectionButton", drawAffectionPage},
                        {"breakUpButton", drawUpdatePage},
                        {"skillLvUpButton", drawSkillPage},
                        {"rankUpButton", drawRankPage}};

class EnhanceWindow {
public:
    EnhanceWindow(CharaFrame frame, Record chara, const Record& detail, Action onChange)
        : frame_(std::move(frame)), chara_(std::move(chara)), detail_(detail.clone()), onChange_(std::move(onChange)) {}

    void open() {
        TabGroup bar;
        // The callbacks keep a reference to the tab, which holds because tabs is a constant at
        // namespace scope.
        for (const Tab& tab : tabs)
            bar.add(frame_.layout[tab.button], [this, &tab] {
                // Reset on a press alone: the rebuilding after a success calls build directly and
                // so keeps the kind last listed.
                skillList_ = SkillType::Active;
                build(tab);
            });
        bar.select(0);
    }

private:
    void build(const Tab& tab) {
        content_.remove();
        content_ = newGroup(frame_.layout.group("infoGroup"));
        charaInfo(frame_, chara_);
        const auto changed = [this, &tab] {
            // The opener hears of the success before the tab is drawn again, and may have passed
            // no action.
            if (onChange_) onChange_();
            build(tab);
        };
        tab.draw({content_, chara_, detail_, Owner(content_).bind(changed), skillList_});
    }

    CharaFrame frame_;
    Record chara_;
    Record detail_;
    Action onChange_;
    Group content_;
    SkillType skillList_ = SkillType::Active;
};

} // namespace

void charaEnhance(const Record& chara, const Record& detail, Action onChange) {
    const CharaFrame frame = CharaFrame::open(200);
    frame.window.attach<EnhanceWindow>(frame, chara, detail, std::move(onChange)).open();
}

} // namespace torva::team
