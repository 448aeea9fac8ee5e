#pragma once

#include "base/record.hpp"
#include "platform/node.hpp"

#include <functional>

#include <optional>

/// The earlier tutorial and story progress (`PLAYERSTORY`) and the one-time flags (`PLAYERFLAG`, "[weaponMix]..."),
/// their saves to "tutorial.php", and the small guides that hang on them.
namespace torva::old {

struct SaveOptions {
    /// Sends the change to the server; the callback of a story save runs once its reply has come.
    bool save = false;
};

/// Raises the progress; true when it was at least that already, and then the callback runs at once.
bool setPlayerStory(int progress, SaveOptions options, Action onDone = {});
/// Nothing before a login has set it.
[[nodiscard]] std::optional<int> getPlayerStory();

/// Adds one flag, "[name]". An empty text changes nothing and gives true. Into an empty string the text goes as it
/// stands when it is a whole string of flags from the server, and bracketed when it is one name.
bool setPlayerFlags(std::string_view flag, SaveOptions options);
[[nodiscard]] std::string getPlayerFlags();
[[nodiscard]] bool checkPlayerFlags(std::string_view flag);

/// False while the progress is below 10000; true after, and while it is unset.
[[nodiscard]] bool tutorialEndCheck();

/// The four-step guide to rare materials, once an account and only after the tutorial; `tutoMaterialRare3` is the
/// hook that the equipment windows give, run before the third step.
void makeLocalTutorial(std::string_view step, Action tutoMaterialRare3 = {}, Action onDone = {});
/// Messages "<prefix>_1" to "<prefix>_<count>", each after a tap; the last stays until its owner removes it.
Group makeNaviADV(std::string_view prefix, int count, Action onLast = {});
/// Removes the tutorial hints that stand.
void deleteTutoInfo();

/// What the slot test reads of the earlier local database, which fills these in; a reader that is missing finds
/// nothing. Records that are not there are absent (or "NoData", which counts the same).
struct SlotReaders {
    std::function<Record(int heroNo)> loadHerosData;
    std::function<Record(int equipId)> loadEquipsData;
    /// `slot1no` to `slot6no`: the material that belongs in each slot of that piece.
    std::function<Record(const Record& equip)> getEquipSlotMaster;
    /// The owned row with its `qty`.
    std::function<Record(int itemNo)> loadItemData;
};
[[nodiscard]] SlotReaders& slotReaders();

/// Whether one of the hero's pieces (or the one at that position, 1 to 7) has an empty slot that can be filled now:
/// its material is owned, or every ingredient of its recipe is owned or can be made in turn.
[[nodiscard]] bool checkSlotEquip(int heroNo, std::optional<int> position = {});

} // namespace torva::old
