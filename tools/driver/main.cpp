/*
 * Turns the command line into `GameOptions`, starts a `Driver` with them, and answers standard
 * input line by line until it ends. A failed start puts its reason on standard error and exits
 * with 1 before any command is read, so standard output carries answers only.
 */
#include "base/strings.hpp"
#include "platform/http.hpp"
#include "tools/driver/driver.hpp"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cctype>
#include <iostream>

int main(int argc, char** argv) {
    using namespace torva;

    GameOptions options;
    // This and `ios` are held apart because the options want enum values; both are translated
    // after the parse.
    std::string account;
    bool ios = false;

    CLI::App command("Torva off screen on a virtual clock: one JSON command a line in, one answer a line out.");
    command.add_option("--data", options.data, "Holds all that the run writes; a scratch folder by default");
    command.add_option("--server", options.server, "A base address ending in /; without one the local server runs");
    command.add_option("--seed", options.seed, "Of the client's and the local server's chance");
    command.add_option("--time", options.time, "The wall clock at the start, in seconds since 1970");
    command.add_flag("--sandbox", options.sandbox, "Run as a developer build");
    command.add_flag("--simulator", options.simulator, "Run as in the desktop simulator");
    command.add_flag("--ios", ios, "Run as an iOS device");
    command.add_option("--language", options.language, "Of the texts")->check(CLI::IsMember({"jp", "tw"}));
    command.add_option("--account", account, "Start logged in, on a blank scene")
        ->check(CLI::IsMember({"new", "veteran"}));
    command.add_option("--tutorial", options.tutorialState, "The tutorial state of that account");
    command.add_flag("--first-visits", options.firstVisits, "Show that account the first-visit helps");
    command.add_option("--player", options.player, "Play as another device of the same data folder, named so")
        ->check(
            [](const std::string& name) {
                // The name becomes a folder under `players`, so "a/b" and ".." are refused, as is
                // an empty one. The cast matters because `isalnum` is undefined for negative
                // values.
                const bool plain = !name.empty() && std::ranges::all_of(name, [](char c) {
                    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
                });
                // For CLI11 an empty string means accepted, and any other is the error shown.
                return plain ? std::string() : std::string("letters, digits, '-' and '_' only");
            },
            "NAME");
    command.add_flag("--earlier", options.earlier,
                     "Start the earlier generation from its logo, in portrait; with --account, on its earlier account");
    // On a bad argument or `--help` this returns from `main` itself.
    CLI11_PARSE(command, argc, argv);
    // Without `--account` this sets `None`, replacing the default `New`. The check above leaves
    // "veteran" as the only other name.
    options.account = account.empty() ? Account::None : account == "new" ? Account::New : Account::Veteran;
    if (ios) options.platform = Platform::IOS;

    Driver driver(std::move(options));
    if (driver.problem()) {
        std::cerr << "torva-drive: " << *driver.problem() << '\n';
        return 1;
    }
    // Blank lines get no answer. `std::endl` flushes each one, so a program waiting on a pipe gets
    // it before sending its next command.
    for (std::string line; std::getline(std::cin, line);)
        if (!trimmed(line).empty()) std::cout << driver.answerLine(line) << std::endl;
    http::flush();
}
