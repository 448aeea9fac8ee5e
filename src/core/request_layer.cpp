#include "core/request_layer.hpp"

#include "base/strings.hpp"
#include "core/game_state.hpp"
#include "core/loading_indicator.hpp"
#include "core/scene_manager.hpp"
#include "core/settings.hpp"
#include "core/system_upcalls.hpp"
#include "core/text_table.hpp"
#include "platform/native_alert.hpp"

#include <algorithm>
#include <fmt/format.h>
#include <random>

namespace torva {
namespace {

constexpr int maxResends = 9;
constexpr int httpOk = 200;

constexpr int okText = 10001;
constexpr int networkErrorText = 10017;
constexpr int networkErrorTitle = 10056;
constexpr int serverErrorText = 600001;
constexpr int maintenanceTitle = 600002;
constexpr int maintenanceText = 600003;

struct LayerState {
    /// The slot `ALERT`, and the senders who wait for its closing.
    bool alertOpen = false;
    std::vector<Action> afterAlert;
    std::function<void(const std::string&)> observer;
};

/// One request, through all its tries.
struct Exchange {
    std::string string;
    OnReply onReply;
    RequestOptions options;
    /// The same for every send, so that the game server answers a send after a lost reply as it answered the first.
    std::string serial = newSerial();
    int resends = 0;
};

std::string formBody(const std::string& requestString) {
    return UID() ? fmt::format("{}={}", escape(requestString), *UID()) : escape(requestString);
}

bool namesKey(const Record& value, std::string_view word) {
    return std::ranges::any_of(value.entries(), [&](const Record::Entry& entry) {
        return contains(entry.first, word) || namesKey(entry.second, word);
    });
}

/// Whether the server signals with that word. Deep in the texts of a successful reply it is some player's chat or name.
bool signals(const Reply& reply, std::string_view word) {
    if (!contains(reply.body(), word)) return false;
    if (!reply["code"].is(0)) return true;
    const auto holdsWord = [&](const Record& field) { return contains(field.text(), word); };
    return namesKey(reply.data(), word) || std::ranges::any_of(reply.data().values(), holdsWord);
}

void announceMaintenance(Action onDropped) {
    auto& state = perRun<LayerState>();
    if (onDropped) state.afterAlert.push_back(std::move(onDropped));
    if (!state.alertOpen) showRequestAlert(getTextData(maintenanceTitle), getTextData(maintenanceText));
}

void post(Exchange exchange);

/// What the observer hears of a request: its string, and for one sent to a script of its own, "<script> <string>",
/// as the earlier scripts' requests are told.
std::string heardAs(const Exchange& exchange) {
    const std::string& address = exchange.options.address;
    if (address == setting().get_phpurl()) return exchange.string;
    const std::size_t slash = address.rfind('/');
    return fmt::format("{} {}", slash == std::string::npos ? address : address.substr(slash + 1), exchange.string);
}

void start(Exchange exchange) {
    if (const auto& observer = perRun<LayerState>().observer) observer(heardAs(exchange));
    post(std::move(exchange));
}

void offerRetry(Exchange exchange, int status) {
    exchange.resends = 0;
    exchange.options.loading = true;
    upcalls<SystemWindows>().openRequestError({.status = status, .retry = [exchange] { start(exchange); }});
}

void handle(Exchange exchange, const http::Response& response) {
    if (exchange.options.loading) loading::stopFunc();
    if (!exchange.onReply) return;
    if (response.transportFailed && exchange.resends < maxResends) {
        ++exchange.resends;
        return post(std::move(exchange));
    }
    const Reply reply(response.body);
    if (signals(reply, "maintenanceMode"))
        announceMaintenance(std::move(exchange.options.onDropped));
    else if (response.transportFailed || response.status != httpOk || signals(reply, "errorInfo"))
        offerRetry(std::move(exchange), response.status);
    else
        exchange.onReply(reply);
}

void post(Exchange exchange) {
    if (exchange.options.loading) loading::playFunc();
    postForm(
        exchange.options.address, formBody(exchange.string),
        [exchange](const http::Response& response) { handle(exchange, response); }, exchange.serial,
        exchange.options.device);
}

bool isAsciiAlphanumeric(char byte) {
    return (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
}

} // namespace

void getDBdata(std::string requestString, OnReply onReply, RequestOptions options) {
    if (options.address.empty()) options.address = setting().get_phpurl();
    if (UID()) requestString += fmt::format("&uid@{}&language@{}", *UID(), setting().language);
    start({std::move(requestString), std::move(onReply), std::move(options)});
}

std::string escape(std::string_view text) {
    std::string encoded;
    for (const char byte : text) {
        if (isAsciiAlphanumeric(byte))
            encoded += byte;
        else if (byte == ' ')
            encoded += '+';
        else if (byte == '\n')
            encoded += "%0D%0A";
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
    return encoded;
}

void postForm(std::string address, std::string body, http::OnResponse onResponse, std::string_view serial,
              std::string_view device) {
    http::Headers headers{{"Content-Type", "application/x-www-form-urlencoded"}, {"Accept-Language", "en-US"}};
    const auto fits = [](std::string_view value) {
        return !value.empty() && value.find_first_of("\r\n") == std::string_view::npos;
    };
    // The request string names only the account; these let the game server turn away any device but the account's,
    // and answer a request that it has served already without serving it twice. The earlier scripts stand beside the
    // endpoint, or under their own base.
    const auto under = [&](const std::string& base) { return !base.empty() && address.starts_with(base); };
    if (under(setting().baseUrl()) || under(setting().url_php)) {
        if (const std::string_view named = device.empty() ? setting().oudid : device; fits(named))
            headers.emplace_back("X-Device", named);
        if (fits(serial)) headers.emplace_back("X-Request-Serial", serial);
    }
    http::post(Owner::application(), std::move(address), headers, std::move(body), std::move(onResponse));
}

std::string newSerial() {
    // Not from the run's chance, which repeats from run to run on the virtual clock: a serial is never used twice.
    static std::random_device source;
    std::string serial;
    for (int part = 0; part < 4; ++part)
        serial += fmt::format("{:08x}", source());
    return serial;
}

void announceRequest(const std::string& request) {
    if (const auto& observer = perRun<LayerState>().observer) observer(request);
}

void observeRequests(std::function<void(const std::string&)> observer) {
    perRun<LayerState>().observer = std::move(observer);
}

void showRequestAlert(std::string_view title, std::string_view message, Action onClose, std::string button) {
    if (button.empty()) button = getTextData(okText);
    perRun<LayerState>().alertOpen = true;
    showNativeAlert(Owner::application(), title, message, {button}, [onClose = std::move(onClose)](int) {
        auto& state = perRun<LayerState>();
        state.alertOpen = false;
        if (onClose) onClose();
        for (const Action& action : std::exchange(state.afterAlert, {}))
            action();
    });
}

void NetworkErrorMessage() {
    showRequestAlert(getTextData(networkErrorTitle), getTextData(networkErrorText),
                     [] { gm().setViewWhenFree("mode_title"); });
}

std::string getServerErrorMessage() {
    return getTextData(serverErrorText);
}

} // namespace torva
