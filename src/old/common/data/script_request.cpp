/*
 * Sends a script request as `key@value` pairs joined by `&` and gives the caller the reply as a
 * record. `ScriptBody` gathers the pairs, and `retryGetDBdata` starts the exchange. `post` and
 * `handle` then pass the exchange to each other until a response comes or the resends are used up,
 * and only then does `onReply` run, with a map in every case.
 */
#include "old/common/data/script_request.hpp"

#include "core/loading_indicator.hpp"
#include "core/request_layer.hpp"
#include "core/settings.hpp"
#include "old/common/data/earlier_state.hpp"

#include <fmt/format.h>

namespace torva::old {
namespace {

/// A failed transfer is sent again at once this often before the caller hears of it.
constexpr int maxResends = 9;
constexpr int httpOk = 200;

struct ScriptExchange {
    std::string address;
    std::string body;
    OnScriptReply onReply;
    ScriptOptions options;
    /// The same for every send, so that the server answers a send after a lost reply as it answered the first.
    std::string serial = newSerial();
    int resends = 0;
};

// Also stands in for a status other than 200 and for a body that is no map, so `succeeded` is
// false for them all.
Record refusal() {
    return Record::map({{"result", "error"}});
}

void post(ScriptExchange exchange);

void handle(ScriptExchange exchange, const http::Response& response) {
    // Only a failed transfer is repeated, up to 10 sends in all; a response with an error status
    // is final.
    if (response.transportFailed && exchange.resends < maxResends) {
        ++exchange.resends;
        return post(std::move(exchange));
    }
    // The indicator was started once for the whole exchange, so it stops here and not before a
    // resend.
    if (exchange.options.loading) loading::stopFunc();
    Record reply = response.status == httpOk ? Record::parse(response.body) : Record{};
    exchange.onReply(reply.isMap() ? reply : refusal());
}

void post(ScriptExchange exchange) {
    // Copied out first because the lambda below takes over `exchange` within the same call, where
    // the order of evaluating arguments is not fixed.
    std::string address = exchange.address;
    std::string body = escape(exchange.body);
    std::string serial = exchange.serial;
    postForm(
        std::move(address), std::move(body),
        [exchange = std::move(exchange)](const http::Response& response) { handle(exchange, response); }, serial);
}

} // namespace

ScriptBody::ScriptBody(std::string_view operation) {
    body_ = fmt::format("t@{}&mid@{}", operation, earlier().AID ? std::to_string(*earlier().AID) : std::string());
}

ScriptBody ScriptBody::raw(std::string_view start) {
    ScriptBody body;
    body.body_ = std::string(start);
    return body;
}

ScriptBody& ScriptBody::item(std::string_view key, const Record& value) {
    body_ += fmt::format("&{}@{}", key, value.text());
    return *this;
}

ScriptBody& ScriptBody::text(std::string_view key, std::string_view typed) {
    // A text with a separator would be read as further pairs, so the pair is left out altogether,
    // key included.
    if (!holdsSeparators(typed)) body_ += fmt::format("&{}@{}", key, typed);
    return *this;
}

bool holdsSeparators(std::string_view text) {
    return text.find_first_of("&@") != std::string_view::npos;
}

std::string scriptAddress(std::string_view script) {
    const std::string& base = setting().url_php;
    return (base.empty() ? setting().baseUrl() : base) + std::string(script);
}

void retryGetDBdata(Owner owner, std::string_view script, const ScriptBody& body, OnScriptReply onReply,
                    ScriptOptions options) {
    if (options.loading) loading::playFunc();
    announceRequest(fmt::format("{} {}", script, body.str()));
    post({scriptAddress(script), body.str(), owner.bind(std::move(onReply)), options});
}

bool succeeded(const Record& reply) {
    return reply["result"].is("OK");
}

} // namespace torva::old
