#pragma once

#include "base/record.hpp"

#include <functional>
#include <string>

namespace torva {

/// What the server answered. Fields are read from it as from a record: `reply["stage"]["no"]`.
class Reply {
public:
    Reply() = default;
    explicit Reply(std::string body);

    /// A success has `code` 0 and no error, neither in the envelope nor at the top level.
    [[nodiscard]] bool ok() const;
    /// For the few requests whose replies carry no `code`: not a JSON object, a `code` other than 0, or an error.
    [[nodiscard]] bool refused() const;
    /// The server's error text, or a general one when it sent none.
    [[nodiscard]] std::string errorText() const;
    [[nodiscard]] Record errorCode() const;

    [[nodiscard]] Record operator[](std::string_view field) const { return data_[field]; }
    /// Absent when the body is not JSON.
    [[nodiscard]] const Record& data() const { return data_; }
    [[nodiscard]] const std::string& body() const { return body_; }

private:
    std::string body_;
    Record data_;
};

using OnReply = std::function<void(const Reply&)>;

} // namespace torva
