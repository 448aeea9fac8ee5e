#pragma once

#include "core/layers.hpp"
#include "old/common/data/local_database.hpp"
#include "old/common/data/local_readers.hpp"
#include "old/common/frame/top_values.hpp"
#include "tests/old/common/earlier_game.hpp"

namespace torva::old {

/// The veteran with the local database filled and the balances read, as the earlier login leaves them, and the
/// account's pieces on the server at hand.
class EquipmentWindows : public EarlierGame {
protected:
    EquipmentWindows() {
        prepareLocalDatabase(layers().front_ui, [] {});
        game.settle();
        setTopValue();
        game.settle();
        (void)game.requests();
    }

    [[nodiscard]] Record serverPiece(std::int64_t id) {
        for (const Record& piece : game.server().account(aid())["features"]["localdb"]["equips"].values())
            if (piece["id"].integer64() == id) return piece.clone();
        return {};
    }
    [[nodiscard]] Record serverHero(int no) {
        for (const Record& hero : game.server().account(aid())["features"]["localdb"]["heroes"].values())
            if (hero["no"].is(no)) return hero.clone();
        return {};
    }
    [[nodiscard]] double localCount(int no) { return loadItemData(no)["qty"].number(); }

    /// The requests of one operation since the last look.
    [[nodiscard]] std::vector<std::string> sent(std::string_view operation) {
        std::vector<std::string> found;
        for (const std::string& request : game.requests())
            if (request.find(std::string("t@") + std::string(operation) + "&") != std::string::npos)
                found.push_back(request);
        return found;
    }
};

} // namespace torva::old
