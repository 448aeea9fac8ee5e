#pragma once

/// The gacha's request codes, and those of the boxes that it grants, for the client and the local server.
namespace torva::protocol::gacha {

enum class Code {
    List = 1100,
    Roll = 1101,
    Rates = 1102,
    TimeWindow = 1103,
    Lineup = 1104,
    OpenBoxes = 2100,
    BoxContents = 2101,
};

} // namespace torva::protocol::gacha
