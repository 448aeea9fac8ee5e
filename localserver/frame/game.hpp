#pragma once

#include "localserver/frame/call.hpp"
#include "localserver/frame/content.hpp"
#include "localserver/frame/registry.hpp"
#include "localserver/frame/store.hpp"

namespace torva::server {

/// The server without its HTTP: all that outlives a request. For one thread at a time.
class Game {
public:
    Game(const std::filesystem::path& dataFolder, std::filesystem::path assetsFolder, std::uint64_t seed,
         std::function<Timestamp()> clock)
        : store(dataFolder), content(std::move(assetsFolder)), seed(seed), clock(std::move(clock)) {}

    /// Finds the request's handler and runs it. A device that the account has left is refused.
    [[nodiscard]] Answer answer(const RequestItems& request, std::string_view device = {});
    /// The same for a body posted to an earlier script, whose `mid` names the account.
    [[nodiscard]] Answer answerScript(std::string_view script, const RequestItems& body, std::string_view device = {});
    /// Runs a handler in one transaction, which a refusal rolls back.
    Answer transact(const RequestItems& request, const Handler& handler);

    Registry registry;
    Store store;
    Content content;
    const std::uint64_t seed;
    const std::function<Timestamp()> clock;
    std::string packsUrl;
    std::vector<std::string> unknownRequests;

private:
    /// The routes that a live and an earlier account would take; one generation may have none.
    struct Routes {
        const Registry::Route* live = nullptr;
        const Registry::Route* earlier = nullptr;
    };
    Answer serve(Routes routes, const RequestItems& request, std::string_view device);
    Answer unknown(std::string request);
};

} // namespace torva::server
