#pragma once

#include "old/growth/card/card_state.hpp"

#include <map>

namespace torva::old::growth {

/// The detail of the selected unit: the status panel and its breakdown, the portrait with its plate, level and
/// experience, the skill slots, the equipment button, and the avatar mode that compares and dresses.
class UnitDetail {
public:
    explicit UnitDetail(CardState& state) : state_(state) {}

    /// Once a view build: the panel and the avatar button.
    void buildPanel();
    void buildAvatarButton(Point at);
    /// At a selection.
    void refreshPanel();
    void closeBreakdown();
    /// The portrait, plate, gauge, skills and equipment button.
    void charaInfoView();

    /// Hides and shows what the avatar mode replaces.
    std::function<void(bool avatarMode)> onAvatarMode;

private:
    struct Row {
        std::string type;
        Text total;
        Text remodel, breakShare, equip;
    };

    void addPortrait(Group chara, int no);
    void addPlate(Group chara, const Record& unit, const Record& master);
    void addExpGauge(Group chara, const Record& unit);
    void addSkillSlots(Group chara, const Record& unit, const Record& master);
    void addEquipButton(Group chara, int worn);
    void switchView();
    void showTotals(bool breakdown);
    void openSkill(const Record& skill, bool learned, int level);
    void openAvatarMode();
    void closeAvatarMode();
    void compareWith(int no);
    void clearMarks();
    void dress();

    CardState& state_;
    Group panel_, breakdown_, marks_, avatarBar_;
    Group power_;
    std::vector<Row> rows_;
    Button lens_, avatarButton_;
    Point panelHome_, lensHome_;
    std::int64_t chosen_ = 0;
    Image choiceFrame_;
};

} // namespace torva::old::growth
