/*
 * Runs the game server as a command-line program. The options fill a `ServerOptions`, the stop
 * signals are blocked, and only then is the server constructed. Its address goes to standard
 * output, after which the main thread sleeps until a signal ends the run; a server that reports an
 * error ends it with status 1 instead.
 */
#include "localserver/local_server.hpp"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <csignal>
#include <random>

namespace {

/// To be called before any thread starts, so that all of them leave these signals to `sigwait`.
sigset_t holdStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // A new thread inherits this mask from the thread that creates it.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

} // namespace

int main(int argc, char** argv) {
    torva::server::ServerOptions options{.seed = std::random_device{}()};
    bool veteran = false;

    CLI::App command("Torva's local game server. Prints its base address, then serves until it is interrupted.");
    command.add_option("--data", options.dataFolder, "The folder that keeps the accounts")->required();
    command.add_option("--port", options.port, "The port to listen on; 0 takes any free one")->check(CLI::Range(65535));
    command.add_option("--seed", options.seed, "Makes every draw repeatable");
    command.add_flag("--veteran", veteran, "Make a rich account past the tutorial for the next new device");
    command.add_flag("--test-purchases", options.testPurchases,
                     "Honour the purchases of test builds, which carry no receipt, from any client");
    CLI11_PARSE(command, argc, argv);

    const sigset_t stopSignals = holdStopSignals();
    torva::server::LocalServer server(options);
    if (!server.error().empty()) {
        fmt::print(stderr, "torva-server: {}; choose another with --data or --port\n", server.error());
        return 1;
    }
    if (veteran) server.makeAccount({.veteran = true});
    fmt::print("{}\n", server.baseUrl());
    // Output into a pipe is buffered, so a program waiting to read the address would see nothing
    // without this.
    std::fflush(stdout);

    int received = 0;
    // `sigwait` returns 0 once a signal has arrived, so an interrupted server exits with success.
    return sigwait(&stopSignals, &received);
}
