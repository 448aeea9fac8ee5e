/*
 * Shows the map sheet at once and asks the server which areas are open. When the reply succeeds,
 * an icon is placed for each row of `search_master`. Presses on open areas go to `onChosen`, those
 * on the others bring up a notice.
 */
#include "scenes/search/map/area_map.hpp"

#include "core/game_state.hpp"
#include "scenes/search/requests.hpp"
#include "toolkit/drag.hpp"
#include "toolkit/image.hpp"
#include "toolkit/press.hpp"
#include "toolkit/text.hpp"
#include "toolkit/toast.hpp"

namespace torva::search {
namespace {

Group newAreaIcon(Group sheet, const Area& area, bool greyed, bool isNew) {
    // Area positions count from the screen's corner, but the sheet's origin is the screen's
    // centre; an area at the centre lands on 0, 0.
    const Group icon = newGroup(sheet).at(area.position - screen::center).named("area" + std::to_string(area.no));
    const Image mark = setImage(icon, "image/ui/search_mapicon.png");
    if (greyed) mark.changeEffect();
    newText(icon, area.name, {.size = 10, .color = greyed ? grey(0.65) : white, .outline = outlineFull}).at(0, 30);
    if (isNew) setImage(icon, "image/ui/batch2.png").at(15, -15).scaledBy(0.8);
    return icon;
}

} // namespace

void showAreaMap(Group parent, const Record& badges, std::function<void(const Area&)> onChosen) {
    // The outer group holds the centre, so the sheet's own position starts at zero.
    const Group sheet = newGroup(newGroup(parent).at(screen::center));
    sheet.onTouch(onTouch(sheet));
    setImage(sheet, "image/ui/search_map.png").withAlpha(0.5);

    // Captures by value, because the reply can arrive after `showAreaMap` has returned.
    const auto placeAreas = [sheet, badges, onChosen = std::move(onChosen)](const Reply& reply) {
        const Record openAreas = reply["serch_info"];
        for (const Record& row : _getMaster("search_master").valuesByKey()) {
            const Area area = Area::from(row);
            const bool open = openAreas[area.no].isSet();
            // Greying needs `serch_info` in the reply. Without it the icons keep their colours,
            // though a press still gives the notice.
            const Group icon = newAreaIcon(sheet, area, openAreas.present() && !open, badges[area.no].isSet());
            if (open)
                Push(icon, [onChosen, area] { onChosen(area); });
            else
                Push(icon, [] { makeNoticeWindow("まだ開放されていません"); });
        }
    };
    requestOpenAreas(sheet, onSuccess(placeAreas));
}

} // namespace torva::search
