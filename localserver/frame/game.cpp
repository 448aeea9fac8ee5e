#include "localserver/frame/game.hpp"

#include "localserver/account/device.hpp"

#include <fmt/format.h>

namespace torva::server {
namespace {

constexpr std::size_t mostUnknownRequestsKept = 1000;

constexpr const char* foreignDevice = "このアカウントはこの端末では利用できません";
constexpr const char* unlikeDevice = "端末の識別情報が正しくありません";
/// A send of a change that has been made, whose reply is no longer kept: the change stands, and nothing is done again.
constexpr const char* madeBefore = "この操作はすでに完了しています";
constexpr const char* unavailable = "この機能は利用できません";

/// A login or a transfer binds the account to the identifier of its body, and every later request names the device
/// in its header alone: an identifier that the header does not carry as it stands (a space at either end, which HTTP
/// drops) would bind the account to a device that no request can name.
bool namesAnotherDevice(const Call& call, const std::optional<std::string>& device) {
    return device && call.has("oudid") && call.text("oudid") != *device;
}

} // namespace

std::string Game::answer(const RequestItems& request, const Sender& sender) {
    const Routes routes{registry.find(request), registry.find(request, true)};
    if (!routes.live && !routes.earlier) return unknown(request, request.requestString()).body();
    return once(request, sender, routes, &Answer::body);
}

std::string Game::answerScript(std::string_view script, const RequestItems& body, const Sender& sender) {
    // The account number comes last, so that no item of the body stands in for it.
    const RequestItems request(fmt::format("{}&uid@{}", body.requestString(), body.integer("mid", -1)));
    const Registry::Route* route = registry.findScript(script, request);
    if (!route) return unknown(request, fmt::format("{} {}", script, body.requestString())).scriptBody();
    return once(request, sender, {.earlier = route}, &Answer::scriptBody);
}

std::string Game::once(const RequestItems& request, const Sender& sender, const Routes& routes,
                       std::string (Answer::*body)() const) {
    if (sender.serial.empty() || !sender.device) return (serve(routes, request, sender.device).*body)();
    const Keeping keeping{{request.uid(), deviceKey(*sender.device), sender.serial}, body};
    return (serve(routes, request, sender.device, &keeping).*body)();
}

/// A code that both generations use goes to the handler of the sender's generation.
Answer Game::serve(Routes routes, const RequestItems& request, const std::optional<std::string>& device,
                   const Keeping* keeping) {
    const auto handle = [routes, &device](Call& call) -> Answer {
        if (namesAnotherDevice(call, device)) return Refusal{unlikeDevice};
        Player* sender = nullptr;
        const Registry::Route* route = routes.live;
        if (routes.earlier != routes.live) {
            sender = call.findPlayer(call.uid());
            route = sender && sender->earlier() ? routes.earlier : routes.live;
            if (!route && routes.earlier->options.anonymous) route = routes.earlier;
        }
        if (!route) {
            call.serveFor(sender && sender->earlier() ? Generation::Earlier : Generation::Live);
            return Refusal{unavailable};
        }
        const bool shared = routes.earlier == routes.live;
        if (!sender && shared) sender = call.findPlayer(call.uid());
        const bool earlier = shared ? sender && sender->earlier() : route == routes.earlier;
        call.serveFor(earlier ? Generation::Earlier : Generation::Live);
        if (route->options.anonymous) return route->handler(call);
        if (!sender) sender = call.findPlayer(call.uid());
        if (!sender) return Refusal::noAccount();
        if (device && !isBoundTo(*sender, *device))
            return Refusal{hasLeft(*sender, *device) ? movedAway : foreignDevice};
        if (sender->banned() && !route->options.banned) return Refusal{"アクセスが制限されているアカウントです"};
        return route->handler(call);
    };
    return transact(request, handle, keeping);
}

Answer Game::unknown(const RequestItems& request, std::string logged) {
    if (unknownRequests.size() < mostUnknownRequestsKept) unknownRequests.push_back(std::move(logged));
    // Refused in the sender's language, as any refusal is, which an earlier account reads in Japanese.
    return transact(request, [](Call& call) -> Answer {
        const Player* sender = call.findPlayer(call.uid());
        call.serveFor(sender && sender->earlier() ? Generation::Earlier : Generation::Live);
        return Refusal{unavailable};
    });
}

Answer Game::transact(const RequestItems& request, const Handler& handler) {
    return transact(request, handler, nullptr);
}

/// A refusal changed nothing and is not kept, so the same request may succeed once its reason has gone; nor is a reply
/// that changed nothing, which may be served again as it stands. A refusal that keeps its changes is written and kept
/// like any change, so that a wrong password sent again over a flaky network counts once. A change sent again is
/// answered with its kept reply, or, once that has gone, refused: it is made once however late it comes.
Answer Game::transact(const RequestItems& request, const Handler& handler, const Keeping* keeping) {
    store.begin();
    if (keeping) {
        if (auto kept = store.keptReply(keeping->key)) {
            store.rollBack();
            return Answer::plain(std::move(*kept));
        }
        if (store.servedBefore(keeping->key)) {
            // In the sender's language, which an earlier account speaks in Japanese.
            Call call(*this, request);
            const Player* sender = call.findPlayer(call.uid());
            call.serveFor(sender && sender->earlier() ? Generation::Earlier : Generation::Live);
            const Refusal refusal{call.words(madeBefore)};
            store.rollBack();
            return refusal;
        }
    }
    Call call(*this, request);
    Answer answer = handler(call);
    // A refusal speaks the sender's language, whichever handler worded it.
    if (answer.refused()) answer.reword(call.words(answer.refusalText()));
    std::optional<Store::KeptReply> reply;
    if (keeping && (!answer.refused() || answer.keepsChanges()))
        reply = {keeping->key, (answer.*keeping->body)(), call.now()};
    if (answer.refused() && !answer.keepsChanges())
        store.rollBack();
    else if (store.commit(reply))
        // The kept reply is the one given, the first time as when it comes again, and its fields are written once.
        return reply ? Answer::plain(std::move(reply->body)) : answer;
    if (store.error().empty()) return answer;
    fmt::print(stderr, "The local server could not serve request {}: {}\n", request.code(), store.error());
    return Refusal{call.words("データを保存できませんでした")};
}

} // namespace torva::server
