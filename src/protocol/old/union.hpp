#pragma once

/// The earlier union's request codes, for the client and the local server.
namespace torva::protocol::old::unions {

enum class Code {
    Shop = 4087,
    Buy = 4088,
    Load = 4651,
    List = 4653,
    Settings = 4654,
    Apply = 4655,
    Search = 4657,
    Found = 4659,
    Members = 4661,
    Applicants = 4663,
    Appoint = 4665,
    Expel = 4667,
    Depose = 4669,
    Leave = 4671,
    Accept = 4676,
    Refuse = 4678,
    Construction = 4680,
    Donate = 4682,
    ClaimMilestone = 4684,
    DeleteMessage = 4686,
    Board = 4688,
    Write = 4692,
    Notice = 4694,
};

} // namespace torva::protocol::old::unions
