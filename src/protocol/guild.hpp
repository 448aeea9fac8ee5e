#pragma once

/// The guild's request codes, for the client and the local server.
namespace torva::protocol::guild {

enum class Code {
    ChoosePicture = 309,
    Load = 1700,
    Found = 1701,
    List = 1702,
    Join = 1703,
    Accept = 1704,
    Reject = 1705,
    Members = 1706,
    Edit = 1707,
    Applicants = 1708,
    OpenRaid = 1709,
    Ranking = 1711,
    Appoint = 1712,
    Depose = 1713,
    Leave = 1714,
    Expel = 1715,
    Notice = 1716,
    Gvg = 1717,
    Donate = 1719,
    Search = 1720,
    Transfer = 1723,
    Buffs = 1724,
    RaiseBuff = 1725,
};

} // namespace torva::protocol::guild
