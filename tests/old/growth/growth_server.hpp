#pragma once

#include "tests/old/common/earlier_game.hpp"

namespace torva::old::growth {

/// The earlier growth requests, asked of the server straight.
class GrowthServerTest : public EarlierGame {
protected:
    Record ask(const std::string& request) { return game.server().ask(aid(), request); }
    static bool ok(const Record& reply) { return reply["code"].is(0); }
    static std::string refusal(const Record& reply) { return reply["__bastion"]["error_data"]["error_msg"].text(); }

    /// The unit of that number in the unit list (4016).
    Record unitOf(int no) {
        for (const Record& unit : ask("reqcode@4016")["chara_data"].values())
            if (unit["no"].is(no)) return unit;
        return {};
    }
};

} // namespace torva::old::growth
