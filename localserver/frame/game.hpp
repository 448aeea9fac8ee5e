#pragma once

#include "localserver/frame/call.hpp"
#include "localserver/frame/content.hpp"
#include "localserver/frame/registry.hpp"
#include "localserver/frame/store.hpp"

namespace torva::server {

/// What the HTTP headers of a request say of its sender.
struct Sender {
    /// The device identifier of `X-Device`. None for the server's own callers, which are trusted: tests and tools.
    std::optional<std::string> device;
    /// `X-Request-Serial`: the same for every send of one request. Empty for a client that sends none.
    std::string serial;
};

/// The server without its HTTP: all that outlives a request, over the accounts of its store and the data of its
/// content. For one thread at a time.
class Game {
public:
    Game(Store& store, Content& content, std::uint64_t seed, std::function<Timestamp()> clock)
        : store(store), content(content), seed(seed), clock(std::move(clock)) {}

    /// Finds the request's handler and runs it, and gives the reply's body. A request for an account is refused from
    /// any device but the account's. A request that has changed something is not served twice: a second send of it,
    /// after its reply was lost, is given the first reply.
    [[nodiscard]] std::string answer(const RequestItems& request, const Sender& sender = {});
    /// The same for a body posted to an earlier script, whose `mid` names the account.
    [[nodiscard]] std::string answerScript(std::string_view script, const RequestItems& body,
                                           const Sender& sender = {});
    /// Runs a handler in one transaction, which a refusal rolls back.
    Answer transact(const RequestItems& request, const Handler& handler);

    Registry registry;
    Store& store;
    Content& content;
    const std::uint64_t seed;
    const std::function<Timestamp()> clock;
    std::string packsUrl;
    bool testPurchases = false;
    std::vector<std::string> unknownRequests;

private:
    /// How a request that its sender may send again is answered: by its kept reply, by a refusal when it has been
    /// served and its reply is kept no longer, or by its handler with the reply kept.
    struct Keeping {
        Store::ReplyKey key;
        std::string (Answer::*body)() const;
    };

    /// The routes that a live and an earlier account would take; one generation may have none.
    struct Routes {
        const Registry::Route* live = nullptr;
        const Registry::Route* earlier = nullptr;
    };

    /// Serves the request once under its sender's serial; `body` gives the reply's text.
    [[nodiscard]] std::string once(const RequestItems& request, const Sender& sender, const Routes& routes,
                                   std::string (Answer::*body)() const);
    [[nodiscard]] Answer serve(Routes routes, const RequestItems& request, const std::optional<std::string>& device,
                               const Keeping* keeping = nullptr);
    /// Refuses a request that no handler serves, and keeps it in `logged` form for the tests to read.
    [[nodiscard]] Answer unknown(const RequestItems& request, std::string logged);
    Answer transact(const RequestItems& request, const Handler& handler, const Keeping* keeping);
};

} // namespace torva::server
