#pragma once

#include "base/record.hpp"
#include "toolkit/image.hpp"
#include "toolkit/text.hpp"

namespace torva {

enum class IconKind { Chara = 1, Fairy = 2, Equip = 3, Dinner = 4, Item = 5, Gem = 6 };

struct IconOptions {
    /// The owned record or a reply's sample of one: its level, rank, lock and holder become marks.
    Record record;
    double count = 0;
    bool showInfo = false;         ///< A press opens the info popup.
    std::optional<double> costNum; ///< Shows owned / needed under an item.
    std::optional<Color> numColor;
    bool charaHide = false;
    bool levelHide = false;
    bool lockHide = false;
    bool baseHide = false;
    std::optional<double> modelNoPos;
    std::optional<double> gradePos;
};

struct IconCaption {
    Point position{0, 27};
    double size = 10;
    Color color = white;
    std::optional<Color> outline;
};

inline constexpr double iconSize = 45;

/// The square that stands for one thing that the player owns or can win.
class Icon : public Chainable<Icon, Group> {
public:
    using Chainable::Chainable;

    [[nodiscard]] Image image() const;
    /// Hidden until a list marks this icon as the chosen one.
    [[nodiscard]] Image selectFrame() const;
    [[nodiscard]] Image lock() const;
    [[nodiscard]] Group numText() const;
    /// With `costNum`: whether enough is owned, or too little.
    [[nodiscard]] bool costFlag() const;
    [[nodiscard]] bool costLack() const;

    void changeEffect(Filter filter = Filter::Grey) const;
    void resetEffect() const;
    void flashing(double strength = 0.5) const;
    void showNum(double count) const;
    void showText(std::string_view text, const IconCaption& caption = {}) const;
    /// Redraws from the record that it has, or from the one that has replaced it.
    void reload() const;
    void reload(const Record& record) const;
    /// Turns into another icon behind a puff of smoke.
    void iconChange(const Record& no, IconKind kind, const IconOptions& options = {}) const;
};

Icon newIcon(Group parent, const Record& no, IconKind kind, const IconOptions& options = {});

} // namespace torva
