/*
 * Reads and writes one on/off switch as text, with both functions sharing autoRepeatFile.
 */
#include "old/battle/auto_repeat.hpp"

#include "core/saved_files.hpp"

namespace torva::old::battle {

bool autoRepeatOn() {
    return loadSavedText(autoRepeatFile) == "true";
}

void setAutoRepeat(bool on) {
    dataSaveSys(autoRepeatFile, on ? "true" : "false");
}

} // namespace torva::old::battle
