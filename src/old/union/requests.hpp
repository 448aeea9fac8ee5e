#pragma once

#include "core/request.hpp"
#include "protocol/old/union.hpp"

#include <string_view>

/// The union's requests. Those that carry typed text are refused unsent, with the player told, when the text could
/// add or change an item of the request.
namespace torva::old::unions {

using RequestCode = protocol::old::unions::Code;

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
