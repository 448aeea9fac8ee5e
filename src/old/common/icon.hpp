#pragma once

#include "base/record.hpp"
#include "toolkit/image.hpp"

/// The earlier form of the icon: a number, a place and a count, where the live `newIcon` takes a kind and a record.
namespace torva::old {

/// What a number stands for in the earlier generation.
enum class IconSubject { Unit, Item, Book, Equipment };

/// Units are the numbers of `roles` rows below 10000, research books 30001 to 32999, equipment the numbers of the
/// earlier `equips` master; all else is an item.
[[nodiscard]] IconSubject iconSubjectOf(int no);

struct IconOptions {
    /// The strengthening level of a piece, or a unit's grade: a "Lv" plate and, for a unit, its grade frame.
    double level = 0;
    double mixlevel = 0;            ///< A piece's composition level, as "+n".
    std::optional<double> numOther; ///< Shown at first in place of the count.
    bool showBg = false;            ///< A background plate behind the picture.
    bool showName = false;          ///< The name under the icon.
    bool showType = false;          ///< A unit's class, or an item's kind, in the corner.
    /// A picture and its frame in place of the number's art, for pseudo-numbers such as "unionExp".
    std::string imgPath;
    std::string imgBgPath;
};

inline constexpr double iconSize = 45;
/// Where the small icon of a piece's wearer sits on the piece's icon: the lower left, which the level, the
/// composition level and the count leave free.
inline constexpr Point wearerMark{-14, 14};

class Icon : public Chainable<Icon, Group> {
public:
    using Chainable::Chainable;

    /// The picture and the frame.
    [[nodiscard]] Image img() const;
    [[nodiscard]] Image imgBG() const;
    /// Shows this count, in sprite digits, in place of the one before; 0 and below show none.
    void setNumText(double count) const;
    /// Greys picture and frame; presses still arrive.
    void changeEffect() const;
    void resetEffect() const;
};

/// A unit's rarity as every earlier screen shows it, from its `roles` row's `quality`:
/// "image/ui/card/rare_<quality>.png", in which quality 1 reads "R".
[[nodiscard]] std::string rarityPicture(const Record& role);
/// The same rarity as the dispatch's frame "image/document/icon/frame/grade_<n>.png" counts it, where 1 reads "N".
[[nodiscard]] int rarityFrame(const Record& role);

/// `old::newIcon(row, item["no"], {x, 0}, item["qty"].number())`: the icon at that place. The picture of an item is
/// "image/document/icon/<no>.png" (of its `icon` field when it has one), of a unit "image/document/icon/role_<no>.png".
Icon newIcon(Group parent, const Record& no, Point at, double count = 0, const IconOptions& options = {});

} // namespace torva::old
