/*
 * Readies the state that the earlier scenes need and opens them by name. The player's record comes
 * first, then the master tables still lacking, and the ready action runs last. A name that the
 * scene manager does not know brings up a notice instead.
 */
#include "old/growth/parts/earlier_record.hpp"

#include "core/game_state.hpp"
#include "core/loaders.hpp"
#include "core/scene_manager.hpp"
#include "old/common/data/earlier_state.hpp"
#include "toolkit/toast.hpp"

namespace torva::old::growth {
namespace {

void loadMissingTables(Owner owner, const std::vector<std::string>& tables, Action onReady) {
    std::vector<std::string> missing;
    for (const std::string& table : tables)
        if (!_getMaster(table).isMap()) missing.push_back(table);
    // With nothing to load, the action runs at once, inside the caller's own call.
    if (missing.empty()) return onReady();
    loadMasterTables(owner, missing, [onReady = std::move(onReady)](const Reply&) { onReady(); });
}

} // namespace

bool holdsEarlierRecord() {
    const auto aid = earlier().AID;
    // The account id has to be set before it is compared; a record of another account, or one
    // without `partners`, is loaded anew.
    return aid && USER_DATA()["uid"].integer64() == *aid && USER_DATA()["partners"].isMap();
}

void prepareEarlierState(Owner owner, std::vector<std::string> tables, Action onReady) {
    if (holdsEarlierRecord()) return loadMissingTables(owner, tables, std::move(onReady));
    LoadUserData(owner, [owner, tables = std::move(tables), onReady = std::move(onReady)](const Reply&) {
        loadMissingTables(owner, tables, onReady);
    });
}

void openEarlierScene(std::string_view name, const Record& post) {
    if (!gm().knows("old." + std::string(name))) return makeNoticeWindow("この画面はまだ開けません");
    gm().setView(name, post);
}

} // namespace torva::old::growth
