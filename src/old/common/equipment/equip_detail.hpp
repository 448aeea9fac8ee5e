#pragma once

#include "base/record.hpp"
#include "old/common/rules/equipment_growth.hpp"
#include "old/common/thumbnails.hpp"
#include "platform/display.hpp"
#include "toolkit/button.hpp"
#include "toolkit/text.hpp"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// The inside of the equipment detail, which its growth areas share: each area is a file of its own, built into the
/// main view by every rebuild and opening its sub-window beside it.
namespace torva::old {

class EquipDetail;

/// What each rebuild makes anew.
struct DetailParts {
    std::vector<Text> lvText;
    Group zyukurenGroup;
    Group kaziGroup;
    Group mixGroup;
    Group subWindow;
    Group wazaKyouka;
    Group statusBlock;
    Group statusList;
    Group skillRow;
    std::map<int, ItemThumb> slotThumbs;
};

class EquipDetail : public std::enable_shared_from_this<EquipDetail> {
public:
    EquipDetail(Owner scene, Group root, Record record, Record master, std::function<void(const Record&)> onClose,
                std::function<void()> endFunc, std::optional<Point> center = {}, std::optional<Size> size = {});

    void rebuildDetail();
    void closeWindowFunc();
    void hideAreas() const;
    void showAreas() const;

    /// A light-brown window at the screen's centre, 45 below, into the root group, with its title plate; opening with
    /// the animation it comes down and unfolds. Its back button goes into the sub-window layer.
    Group makeSubWindow(std::string_view title, bool animate, std::function<void()> onBack);
    /// Empties the sub-window layer and removes the open proficiency, evolution or skill window.
    void clearSubWindows();

    /// Redraws the status list from the record.
    void drawStatusList();

    [[nodiscard]] double width() const { return width_; }
    [[nodiscard]] double height() const { return height_; }
    [[nodiscard]] double top() const { return -height_ / 2; }
    [[nodiscard]] Owner scene() const { return scene_; }
    [[nodiscard]] Group root() const { return root_; }
    [[nodiscard]] Group mainView() const { return mainView_; }
    [[nodiscard]] bool alive() const { return root_.alive() && mainView_.alive(); }

    Record record;
    Record master;
    Record heroes;
    growth::LevelTable levels;
    DetailParts parts;
    bool perantRemakeFlag = false;

private:
    void buildBackground(std::optional<Point> center, std::optional<Size> size);
    void buildPreview();
    void drawMannequin();
    void buildLabels();
    void buildWearerMark(Point place);
    void buildStatusBlock();
    void buildAreaFrames();
    void buildSellButton();
    void openCutin();

    Owner scene_;
    Group root_;
    Group background_;
    Group content_;
    Group mainBack_;
    Group subBack_;
    Group mainView_;
    Group mannequin_;
    std::function<void(const Record&)> onClose_;
    std::function<void()> endFunc_;
    std::string gender_ = "m";
    bool genderSwitch_ = false;
    double width_ = 320;
    double height_ = 368;
};

/// The places of the three areas in the main view, from its centre.
inline constexpr double areaWidth = 304;
inline constexpr double proficiencyAreaY = -14;
inline constexpr double evolutionAreaY = 42;
inline constexpr double forgingAreaY = 117;

// The areas, a file each.
void buildProficiencyArea(EquipDetail& detail, Group area);
void openProficiencyWindow(EquipDetail& detail, bool animate);
void buildSkillRow(EquipDetail& detail, Group block, Point place, double width);
void openSkillWindow(EquipDetail& detail, bool animate, const std::string& notice = {});
void buildEvolutionArea(EquipDetail& detail, Group area);
void openMaterialSynthesis(EquipDetail& detail, const Record& check);
void buildForgingArea(EquipDetail& detail, Group area);

/// The hero level table of the downloads, or the one that ships with the game while the downloads hold none.
[[nodiscard]] growth::LevelTable equipmentLevelTable();

/// The scene's opener of the whole piece's material improvement, which the rare-material guide calls.
[[nodiscard]] std::function<void()>& tutoMaterialRare3();

/// A button of that size on the screen, whatever the size of its art.
Button detailButton(Group parent, std::string_view image, std::string_view label, double textSize, Size box);

/// A grey look that leaves the button pressable.
void greyButton(Node button, bool grey);

} // namespace torva::old
