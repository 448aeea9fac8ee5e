#pragma once

#include "base/record.hpp"
#include "platform/owner.hpp"

#include <functional>

/// The earlier script protocol: "t@<operation>&mid@<account>&<key>@<value>..." posted to a named script under the
/// earlier base address. Values are written raw, so a body is built only here, where typed text cannot add an item.
namespace torva::old {

class ScriptBody {
public:
    /// "t@<operation>&mid@<AID>".
    explicit ScriptBody(std::string_view operation);
    /// A body of another shape ("viplv@3&mid@5", the help view's topic first); `item` adds to it as usual.
    [[nodiscard]] static ScriptBody raw(std::string_view start);

    /// A value that the program made: a number, a flag, a name from a fixed list.
    ScriptBody& item(std::string_view key, const Record& value);
    /// A value that a person typed or the platform gave. Text that holds a separator is not sent: callers that take
    /// typed text test it first with `holdsSeparators` and tell the player.
    ScriptBody& text(std::string_view key, std::string_view typed);

    [[nodiscard]] const std::string& str() const { return body_; }

private:
    ScriptBody() = default;
    std::string body_;
};

/// Whether the text holds "&" or "@", which would add or change an item of a body.
[[nodiscard]] bool holdsSeparators(std::string_view text);

/// The earlier base address followed by the script: the setting `url_php`, or the live server's base when it is unset.
[[nodiscard]] std::string scriptAddress(std::string_view script);

struct ScriptOptions {
    /// Shows the manager's loading indicator while the request is out.
    bool loading = true;
};

using OnScriptReply = std::function<void(const Record& reply)>;

/// Sends the body to the script. The reply handler runs once, bound to the owner, with the decoded reply. A reply that
/// is not a JSON object and a transfer that failed for good arrive as {result: "error"}, and the indicator stops.
void retryGetDBdata(Owner owner, std::string_view script, const ScriptBody& body, OnScriptReply onReply,
                    ScriptOptions options = {});

/// Whether a decoded earlier reply reports success: `result` "OK".
[[nodiscard]] bool succeeded(const Record& reply);

} // namespace torva::old
