#pragma once

/// The request codes of the dispatch of partners, for the client and the local server.
namespace torva::protocol::partner_dispatch {

enum class Code {
    List = 4220,
    Formation = 4222,
    Start = 4224,
    Collect = 4226,
    Cancel = 4228,
    EditTeam = 4450,
};

} // namespace torva::protocol::partner_dispatch
