#pragma once

#include "base/record.hpp"
#include "toolkit/button.hpp"
#include "toolkit/label.hpp"
#include "toolkit/press.hpp"
#include "toolkit/scroll_view.hpp"

/// Small pieces that several of the guild's pages draw.
namespace torva::guild {

inline constexpr Color lightBlue = rgb(130, 210, 255);
inline constexpr Color warningRed = rgb(255, 70, 70);

/// White text centred on the point, or ending at it.
Text newCaption(Group parent, std::string_view text, double size, Point center);
Text newFigure(Group parent, std::string_view text, double size, Point right, Color color = white);
Text newOutlined(Group parent, std::string_view text, double size, Color color = white);
Shape newStrip(Group parent, double width, double height, double opacity = 0.5);
/// The grey line under a row.
Shape newSeparator(Group parent, double width, double y);

struct RowList {
    ControlRect area;
    double pitch = 50;
    ScrollBar bar{.inset = 4, .width = 3, .track = true};
};
/// A scrolling list with a row for each record. A row's origin is its centre.
ScrollView newRowList(Group parent, const RowList& list, const std::vector<Record>& records,
                      const std::function<void(Group row, const Record& record)>& drawRow);

/// Rectangle buttons of which the selected one is lit and takes no presses. It must outlive them.
class BarSwitch {
public:
    void add(Button bar, Action onSelect);
    /// As a press on that bar, counted from 0.
    void select(std::size_t index) const;

private:
    std::vector<std::pair<Button, Action>> bars_;
};

[[nodiscard]] std::string guildIconPath(int icon);
/// The pen that opens a text entry. It is named "pen".
Image newPen(Group parent, Action onPress);
Button newChangeButton(Group parent, Action onPress);
void addMenuBackground(Group parent);
void addDriftingLights(Group parent);
/// The global menu with nothing in sight but its back button.
void showBackButtonOnly(Action backFunc);

} // namespace torva::guild
