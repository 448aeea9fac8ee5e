#pragma once

#include "core/request.hpp"

#include <string_view>

/// The union's requests. Those that carry typed text are refused unsent, with the player told, when the text could
/// add or change an item of the request.
namespace torva::old::unions {

enum class RequestCode {
    Shop = 4087,
    Buy = 4088,
    Load = 4651,
    Gate = 4652,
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

struct UnionForm {
    std::string name;
    int icon = 0;
    bool approval = true;
    std::string comment;
    int style = 2;
};

/// The typed texts go in without their carriage returns.
[[nodiscard]] std::optional<Request> foundingRequest(const UnionForm& form);
[[nodiscard]] std::optional<Request> settingsRequest(const UnionForm& form);
[[nodiscard]] std::optional<Request> searchRequest(std::string_view id);
[[nodiscard]] std::optional<Request> messageRequest(std::string_view message);
[[nodiscard]] std::optional<Request> noticeRequest(std::string_view notice);

[[nodiscard]] Request pollRequest(bool boardOpen);
[[nodiscard]] Request aboutMember(RequestCode code, const Record& uid);

} // namespace torva::old::unions
