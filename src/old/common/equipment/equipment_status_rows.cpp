/*
 * Draws one status row as a group of its own, so that its parts use fixed offsets from the row's
 * left edge and are moved and scaled together.
 */
#include "old/common/equipment/equipment_status_rows.hpp"

#include "old/common/data/status_type.hpp"
#include "old/common/draw_text.hpp"
#include "toolkit/image.hpp"
#include "toolkit/text.hpp"

namespace torva::old {

void addEquipmentStatusRow(Group parent, const Record& entry, std::string_view next, Point at, double scale) {
    const Group row = newGroup(parent).at(at).withScale(scale);
    setImage(row, "image/ui/card/card_status_square.png").at(4, 0).sized(8, 8);
    const std::optional<StatusKind> kind = getStatusType(entry["type"].text());
    // A type that getStatusType does not know is shown by its raw text instead of a name.
    drawText(row, kind ? kind->name : entry["type"].text(), {.size = 13, .color = rgb(75, 229, 252)})
        .anchored(anchor::left)
        .at(12, 0)
        .fitWidth(60);
    const double now = entry["val"].number();
    // When the entry lacks the `next` field the value now stands in for it, so the row shows no
    // change. With `val` 120 and a next value of 150 the rise is 30.
    const double after = entry[next].number(now);
    setImage(row, "image/ui/card/break/statusBG.png").at(105, 0).sized(60, 18);
    drawText(row, Record(now), {.size = 13}).at(105, 0).fitWidth(45);
    setImage(row, "image/ui/card/break/49.png").at(145, 0).sized(12, 12);
    setImage(row, "image/ui/card/break/statusBG.png").at(185, 0).sized(60, 18);
    drawText(row, Record(after), {.size = 13}).at(185, 0).fitWidth(45);
    drawText(row, "(+" + Record(after - now).text() + ")", {.size = 12, .color = rgb(255, 231, 118)})
        .anchored(anchor::left)
        .at(218, 0);
}

} // namespace torva::old
