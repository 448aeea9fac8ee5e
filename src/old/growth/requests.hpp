/*
 * Declares builders that only make a request; sending it and handling the reply stay with the
 * caller.
 */
#pragma once

#include "core/request.hpp"
#include "protocol/old/growth.hpp"

/// The requests of the earlier warehouse and unit scene, typed.
namespace torva::old::growth {

using RequestCode = protocol::old::growth::Code;

[[nodiscard]] Request equipListRequest();
[[nodiscard]] Request openBoxesRequest(int box, double count);
// What to take apart, for `dismantleRequest`. The defaults stand for one piece, with `count` 1 and
// `wholeStack` false; `eid` has no useful default and must be filled in.
struct Dismantling {
    Record eid;
    int quality = 0;
    int equipType = 0;
    int strenlevel = 0;
    int mixlevel = 0;
    int no = 0;
    int count = 1;
    bool wholeStack = false;
};
[[nodiscard]] Request dismantleRequest(const Dismantling& what);
[[nodiscard]] Request composeUnitRequest(const Record& itid);
[[nodiscard]] Request sellRequest(const Record& itid, int count);

[[nodiscard]] Request unitListRequest();
[[nodiscard]] Request secretaryRequest(const Record& pid, int unitNo);
// `avatarPid` is an avatar's own id, hence 64 bits, not its role number.
[[nodiscard]] Request dressRequest(const Record& pid, std::int64_t avatarPid);
[[nodiscard]] Request candyRequest(const Record& pid, int count);
[[nodiscard]] Request episodesRequest(int baseNo);

} // namespace torva::old::growth
