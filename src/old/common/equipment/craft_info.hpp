#pragma once

#include "base/record.hpp"
#include "toolkit/image.hpp"
#include "toolkit/popup.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

/// The craft icon and the information popup of a craftable thing: an equipment piece (`equip_master`), a dish
/// (`dinner_master`) or a gem (`gem_master`), with its description, an owned piece's skills, element and status, and
/// optionally bottom buttons, option buttons and a quantity slider with a running price.
namespace torva::old {

class CraftIcon : public Chainable<CraftIcon, Group> {
public:
    using Chainable::Chainable;
    /// The main picture.
    [[nodiscard]] Node img() const;
    /// Greys the plate and the picture.
    void changeEffect() const;
    void resetEffect() const;
    /// A number above 0 shows as the count; 0 or a text that is no number removes the count; none changes nothing.
    void setNumText(const Record& count) const;
};

/// A number (equipment from above 70000 to below 100000, else a dish), or a name: "unionExp" or an icon file's name.
/// Style 1 is the large variant.
CraftIcon craftIcon(Group parent, const Record& numberOrName, Point at, int style = 0, const Record& equipData = {},
                    const Record& options = {});

struct CraftCountGauge {
    std::string numText;
    std::string priceText;
    int icon = 10001;
    double price = 0;
    int maxNum = 1;
    double posY = 40;
    double infoY = 65;
};

struct CraftInfoOptions {
    Record equipData;
    bool showInitStatus = false;
    bool statusUp = false;
    bool special = false;
    std::vector<std::string> button;
    int buttonEffect = 0; ///< The bottom button that shows greyed, counted from 1; 0 for none.
    std::optional<CraftCountGauge> countGauge;
    std::function<void(int button)> onButton; ///< The bottom buttons, counted from 1.
};

class CraftInfo : public Chainable<CraftInfo, Popup> {
public:
    using Chainable::Chainable;
    /// What the quantity slider stands at; 1 without one.
    [[nodiscard]] int count() const;
};

/// The popup of the number, at (x, y), half the screen wide and `height` high. The option labels (one or two) call
/// `onSelect` with the button's place and close the popup. A number that no table holds shows "不明なアイテム".
CraftInfo craftInfo(const Record& number, int buttonLayout, std::optional<Point> at = {}, double height = 200,
                    const std::vector<std::string>& optionLabels = {}, const CraftInfoOptions& options = {},
                    std::function<void(int selected)> onSelect = {});

} // namespace torva::old
