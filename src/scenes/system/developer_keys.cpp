/*
 * Gives developers keyboard shortcuts for printing the game's state, switching the debug overlays
 * and opening the interface editor. `handleDeveloperKey` takes each key event: Control+E is
 * handled on the press, while the function keys are looked up in a table in the other phase and
 * run the action stored there.
 */
#include "scenes/system/developer_keys.hpp"

#include "core/first_visit.hpp"
#include "core/game_state.hpp"
#include "core/scene_manager.hpp"
#include "core/server_time.hpp"
#include "core/settings.hpp"
#include "core/small_tools.hpp"
#include "core/system_upcalls.hpp"
#include "platform/log.hpp"
#include "scenes/system/developer_overlays.hpp"
#include "toolkit/preload.hpp"

#include <fmt/format.h>

namespace torva::system_views {
namespace {

struct EditorToggle {
    bool editing = false;
};

// Unset optionals are printed as an empty record. Collections show only their size, so a table of
// 12 entries prints as `table (12)`; other values are printed as JSON.
void printGlobals() {
    const Record::Entry globals[] = {
        {"isSimulator", isSimulator()},
        {"F12_DEBUG", F12_DEBUG()},
        {"LangMaster", LangMaster},
        {"SERVER_NO", SERVER_NO()},
        {"UID", UID() ? Record(*UID()) : Record()},
        {"TimeMaster", TimeMaster() ? Record(*TimeMaster()) : Record()},
        {"NOWVIEDATA", NOWVIEDATA().view},
        {"APPMASTERS", APPMASTERS()},
        {"PAGE_TUTORIAL_FLAG", PAGE_TUTORIAL_FLAG()},
        {"DB_MASTER_DATA", DB_MASTER_DATA()},
        {"USER_DATA", USER_DATA()},
    };
    for (const auto& [name, value] : globals)
        print(
            fmt::format("{}\t{}", name, value.isCollection() ? fmt::format("table ({})", value.size()) : value.json()));
}

// Prints one line for each folder, then the sum: folders of 3 and 4 frames end in 2種 7枚.
void printPreloads() {
    std::size_t total = 0;
    for (const auto& [folder, frames] : PRELOAD_IMAGES()) {
        print(fmt::format("[{}] {}枚", folder, frames.size()));
        total += frames.size();
    }
    print(fmt::format("#PRELOAD_IMAGES => {}種 {}枚", PRELOAD_IMAGES().size(), total));
}

void toggleOverlays() {
    // Flipped first, so that the overlays are given the new setting.
    F12_DEBUG() = !F12_DEBUG();
    showDeveloperOverlays(F12_DEBUG());
}

void toggleEditor() {
    // A reference, so the flip is remembered for the next press. The first press opens the editor;
    // the second goes to `mode_logo`, not to the view that was up before.
    bool& editing = perRun<EditorToggle>().editing;
    editing = !editing;
    gm().setView(editing ? "mode_ui_setting" : "mode_logo");
}

// `act` is a plain function pointer, so the lambdas in the table cannot capture anything. An empty
// title means that no heading is printed.
struct FunctionKey {
    std::string_view name;
    std::string_view title;
    void (*act)();
};

constexpr FunctionKey functionKeys[] = {
    {"f2", "", [] { upcalls<DeveloperUpcalls>().claimIdleReward(1); }},
    {"f5", "グローバル変数 確認", printGlobals},
    {"f6", "プリロード変数 確認", printPreloads},
    {"f7", "所持装備確認変数 確認", [] { print_ro(USER_DATA()["equips"]); }},
    {"f8", "所持キャラ確認変数 確認", [] { print_ro(USER_DATA()["partners"]); }},
    {"f9", "USER_DATA確認変数 確認", [] { print_ro(USER_DATA()); }},
    {"f12", "デバッグ表示切り替え", toggleOverlays},
};

} // namespace

void handleDeveloperKey(const KeyEvent& event) {
    if (event.phase == KeyPhase::Down) {
        if (event.control && event.name == "e") toggleEditor();
        // A press ends here, even for keys in the table; otherwise a function key would act on the
        // press as well as on the later event.
        return;
    }
    for (const FunctionKey& key : functionKeys) {
        if (key.name != event.name) continue;
        // `{0}` is used twice, which puts the same row of 56 asterisks above and below the title.
        if (!key.title.empty()) print(fmt::format("{0}\n{1}\n{0}", std::string(56, '*'), key.title));
        key.act();
    }
}

} // namespace torva::system_views
