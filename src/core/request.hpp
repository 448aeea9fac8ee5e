#pragma once

#include "core/reply.hpp"
#include "platform/owner.hpp"

#include <string>
#include <vector>

namespace torva {

/// Whether a text can stand in a request as it is: "&" and "@" separate the items and have no escape.
[[nodiscard]] bool fitsInRequest(std::string_view text);

/// Builds a request string, "reqcode@600&stageNo@3", and says what becomes of the reply. Each feature names its codes
/// in an enum of its own:
///
///     send(owner, Request{RequestCode::Sell}.list("eids", eids, ",").grants({"items"}), std::move(onReply));
class Request {
public:
    template <class Code>
    requires std::is_enum_v<Code>
    explicit Request(Code code) : Request(static_cast<int>(code)) {}
    explicit Request(int code);

    Request& number(std::string_view key, double value);
    /// Drops "&" and "@", so that no text can add a key. Test with `fitsInRequest` to refuse such a text instead.
    Request& text(std::string_view key, std::string_view value);
    /// A number or a text that came in a record; a boolean reads "true" or "false".
    Request& value(std::string_view key, const Record& value);
    Request& list(std::string_view key, const std::vector<int>& values, std::string_view separator);
    /// The empty item that some requests end in.
    Request& trailingSeparator();

    /// Keeps the loading indicator off.
    Request& quietly();
    /// Files the records under those fields of a successful reply, even when the sender has gone by then.
    Request& grants(std::vector<std::string> fields);
    /// As `grants`, for any other change that a successful reply makes to the game state. Must not capture a view.
    Request& files(OnReply file);
    /// Runs, bound to the sender, when maintenance swallows the reply: the place to unlock what waited for it.
    Request& onDropped(Action action);
    /// Names the device in the header by this identifier, in place of the one that the title read: the one that the
    /// request's body names the device by, which the server takes only when the two are one.
    Request& device(std::string_view identifier);

    [[nodiscard]] const std::string& string() const { return string_; }

private:
    friend void send(Owner owner, const Request& request, OnReply onReply);

    std::string string_;
    bool showsIndicator_ = true;
    std::vector<OnReply> filing_;
    Action onDropped_;
    std::string device_;
};

/// Sends the request. The layer itself deals with network failures, HTTP errors and maintenance; every other reply,
/// refusals and nonsense included, reaches `onReply` if the owner still lives. With neither a callback nor anything to
/// file, the request is sent once and forgotten.
void send(Owner owner, const Request& request, OnReply onReply = {});

/// The usual handling of a reply: a failure shows its error text as a toast, and only a success goes on.
[[nodiscard]] OnReply onSuccess(OnReply next);

} // namespace torva
