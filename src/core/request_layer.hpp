#pragma once

#include "core/reply.hpp"
#include "platform/http.hpp"

/// The one way to the game server, beneath `send`: the account suffix, the form body, resends, maintenance and the
/// error window. Features use `Request` and `send`; this is for strings of another shape.
namespace torva {

struct RequestOptions {
    std::string address; ///< The selected server's endpoint when empty.
    bool loading = true; ///< Shows the loading indicator.
    /// Runs when maintenance has swallowed the reply, once the alert is closed.
    Action onDropped;
    /// The identifier that the header names the device by; the one that the title read when empty.
    std::string device;
};

/// Without a callback the request is sent once and forgotten. Callbacks are not bound to any owner here.
void getDBdata(std::string requestString, OnReply onReply = {}, RequestOptions options = {});

/// The form encoding of a request string.
[[nodiscard]] std::string escape(std::string_view text);

/// The text without "&" and "@", which would add keys to a request string.
[[nodiscard]] std::string withoutSeparators(std::string_view text);

/// Posts a form body as it stands, with the protocol's headers. Every send of one request carries the same serial.
/// The device is the title's unless one is named.
void postForm(std::string address, std::string body, http::OnResponse onResponse, std::string_view serial = {},
              std::string_view device = {});

/// A new serial for `postForm`, unlike any other.
[[nodiscard]] std::string newSerial();

/// Hears the whole string of every request, suffix included, once however often it is resent automatically.
void observeRequests(std::function<void(const std::string&)> observer);
/// Tells that observer of a request sent past the layer, as "<script> <body>" for an earlier script.
void announceRequest(const std::string& request);

/// Opens a native alert with one "OK" in the slot `ALERT`; while it is open, no maintenance alert opens.
void showRequestAlert(std::string_view title, std::string_view message, Action onClose = {}, std::string button = {});
/// The network-error alert, which leads to the title.
void NetworkErrorMessage();
[[nodiscard]] std::string getServerErrorMessage();

} // namespace torva
