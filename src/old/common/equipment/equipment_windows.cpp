/*
 * Connects the equipment detail to the windows it opens. The detail calls an opener with plain
 * request data, and the opener turns that into the window's own options and hands the close
 * callback on. The openers sit in one shared set that starts with the real windows and can be
 * changed in place.
 */
#include "old/common/equipment/equipment_windows.hpp"

#include "core/layers.hpp"
#include "old/common/equipment/evo_window.hpp"
#include "old/common/equipment/set_slot_window.hpp"
#include "old/common/equipment/slot_lv_window.hpp"
#include "old/common/equipment/strengthening_result_window.hpp"
#include "platform/runtime.hpp"

namespace torva::old {
namespace {

/// The windows stand over the equipment detail, among the dialogs, and go with the scene.
EquipmentWindowOpeners standingWindows() {
    return {
        .setSlot =
            [](Owner scene, const SetSlotRequest& request, std::function<void()> onClose) {
                // This window is made on the scene it is given; the other three ignore or lack an
                // owner and are made on the `now_front` layer, which is looked up at each opening.
                makeSetSlotWindow(scene,
                                  {.slotIndex = request.slotIndex,
                                   .equipId = request.equipId,
                                   .slotItemNo = request.slotItemNo,
                                   .slotKeyNo = request.slotKeyNo,
                                   .response = request.response},
                                  std::move(onClose));
            },
        .slotLevel =
            [](Owner, std::int64_t equipId, std::optional<int> slot, std::function<void(const Record&)> onClose,
               const Record& check) { makeSlotLv(layers().now_front, equipId, slot, std::move(onClose), check); },
        .evolution =
            [](Owner, std::int64_t equipId, std::function<void(const Record&)> onClose) {
                (void)makeEvoWindow(layers().now_front, equipId, std::move(onClose));
            },
        .strengtheningResult =
            [](std::string_view title, const StrengtheningResult& result, std::function<void()> onClose) {
                // The result is copied field by field into the window's own options, so a field
                // added to StrengtheningResult has to be added here too.
                makeStrengtheningResultWindow(layers().now_front, title,
                                              {.before = result.before,
                                               .after = result.after,
                                               .bgType = result.bgType,
                                               .zeroView = result.zeroView,
                                               .equalView = result.equalView},
                                              std::move(onClose));
            },
    };
}

struct Openers {
    // The initialiser fills in the real windows, so a fresh set is usable without any setup call.
    EquipmentWindowOpeners openers = standingWindows();
};

} // namespace

EquipmentWindowOpeners& equipmentWindowOpeners() {
    // A reference is returned, so an opener assigned through it is the one that later callers get.
    return perRun<Openers>().openers;
}

} // namespace torva::old
