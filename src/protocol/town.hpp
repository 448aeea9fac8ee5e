#pragma once

/// The town's request codes, for the client and the local server.
namespace torva::protocol::town {

enum class Code {
    Recipes = 1000,
    Create = 1001,
    Synthesize = 1003,
    FitGem = 1004,
    RemoveGem = 1005,
    Harvest = 1304,
    TownState = 1307,
    DispatchList = 1400,
    DispatchStart = 1402,
    DispatchRewards = 1403,
    GrantCoins = 9007,
};

} // namespace torva::protocol::town
