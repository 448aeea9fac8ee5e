/*
 * Takes the program from its command line to its exit status. run parses the options, reads the
 * settings file and lays the options over it, prepares the data folder and hands over to play,
 * which starts a local server if one is needed, opens the window and stays until it closes. The
 * steps after parsing report trouble as a Problem, which run prints as one line on standard error.
 */
#include "app/application.hpp"
#include "app/deployment.hpp"
#include "localserver/local_server.hpp"
#include "platform/display.hpp"
#include "platform/http.hpp"
#include "platform/log.hpp"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <random>

namespace torva {
namespace {

namespace fs = std::filesystem;

constexpr int failureStatus = 1;
// Given for bad options, bad settings or no data folder to use; failures after that give 1.
constexpr int usageStatus = 2;

struct CommandLine {
    fs::path data;
    fs::path settingsFile;
    // Optional, to tell an absent option from an empty one: an empty address that was really given
    // goes to setServer, which refuses it.
    std::optional<std::string> server;
    bool sandbox = false;
    bool simulator = false;
    bool log = false;
    bool earlier = false;
};

int fail(std::string_view problem, int status = failureStatus) {
    fmt::print(stderr, "torva: {}\n", problem);
    return status;
}

fs::path defaultDataFolder() {
    // A variable that is set but empty counts as unset. When neither can be used, the empty path
    // makes run ask for --data.
    if (const char* folder = std::getenv("XDG_DATA_HOME"); folder && *folder) return fs::path(folder) / "torva";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/torva";
    return {};
}

/// Gives the exit status when there is nothing more to do.
std::optional<int> parse(int argc, char** argv, CommandLine& line) {
    CLI::App command("Torva, a role-playing game.", "torva");
    command.set_version_flag("--version", fmt::format("torva {}", releaseVersion));
    command.add_option("--server", line.server, "The game server's base address; without one a local server runs")
        ->type_name("URL");
    command.add_option("--data", line.data, "Where saves and downloads are kept; by default $XDG_DATA_HOME/torva")
        ->type_name("DIR");
    command
        .add_option("--settings", line.settingsFile, "The settings file; by default settings.json in the data folder")
        ->type_name("FILE");
    command.add_flag("--sandbox", line.sandbox, "Run as a developer build");
    command.add_flag("--simulator", line.simulator, "Run as in the desktop simulator");
    command.add_flag("--log", line.log, "Write the game's log to standard error");
    command.add_flag("--earlier", line.earlier, "Start the earlier generation, on the portrait screen");
    try {
        // --help and --version also leave parse by an exception, CLI::Success. It derives from
        // ParseError, so its handler must stand first, or asking for help would end as a usage
        // error.
        command.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // exit prints the requested text and gives status 0.
        return command.exit(request);
    } catch (const CLI::ParseError& error) {
        return fail(fmt::format("{}; see torva --help", error.what()), usageStatus);
    }
    return std::nullopt;
}

Problem readDeployment(const CommandLine& line, Deployment& deployment) {
    const bool named = !line.settingsFile.empty();
    const fs::path file = named ? line.settingsFile : line.data / "settings.json";
    // A file named with --settings must be readable, while the default settings.json may be
    // missing; the built-in settings then stand.
    if (std::error_code ignored; named || fs::exists(file, ignored))
        if (auto problem = readSettingsFile(file, deployment)) return problem;
    // The flags can only switch these on: a true in the file stays true without the flag.
    deployment.settings.sandbox |= line.sandbox;
    deployment.simulator |= line.simulator;
    // --server is applied last and replaces the addresses of all servers that the file gave.
    return line.server ? setServer(*line.server, deployment) : std::nullopt;
}

Problem play(const fs::path& data, Deployment deployment, const CommandLine& line) {
    std::random_device entropy;
    // Declared before the application, so it is destroyed after it and can serve requests for as
    // long as the application lives.
    std::optional<server::LocalServer> localServer;
    if (deployment.needsLocalServer()) {
        // A test build buys without the store, and its own server honours that.
        localServer.emplace(
            server::ServerOptions{.dataFolder = data / "server",
                                  .seed = entropy(),
                                  .testPurchases = deployment.settings.sandbox || deployment.settings.ipaTest});
        if (!localServer->error().empty())
            return fmt::format("the local server cannot start ({}); try another --data or --server",
                               localServer->error());
        // The address is known only once the server runs, and it must be filled in before the
        // settings are copied into the application below. Servers that have an address keep it.
        deployment.fillServers(localServer->baseUrl());
    }
    // Two 32-bit draws make one 64-bit seed: draws of 1 and 2 give 0x100000002 or 0x200000001,
    // depending on which comes first.
    Application application(deployment.runtimeOptions(data, std::uint64_t{entropy()} << 32 | entropy()),
                            deployment.settings);
    // This must follow the constructor, which sets the debug output itself and could switch it off
    // again.
    if (line.log) setDebugOutput(true);
    // The window opens in the shape of the first scene.
    if (line.earlier) screen::setSize(screen::portrait);
    if (const auto reason = application.runtime().openWindow())
        return fmt::format("cannot open a window ({}); run it on a desktop, or set DISPLAY", *reason);
    if (!line.earlier)
        application.start();
    else if (!application.startEarlier())
        return "this build holds no earlier scene to start from; a sandbox build has the earlier bench";
    application.runtime().runWindow();
    // The exit event goes out while the scene manager and the local server still exist. The flush
    // comes after it, so that it also covers requests made in answer to the event.
    application.runtime().system(SystemEvent::Exit);
    http::flush();
    return std::nullopt;
}

int run(int argc, char** argv) {
    // The default is in place before parsing, so --data simply overwrites it.
    CommandLine line{.data = defaultDataFolder()};
    if (const auto status = parse(argc, argv, line)) return *status;
    if (line.data.empty()) return fail("there is no data folder; name one with --data", usageStatus);

    Deployment deployment;
    // The settings are read before the folder is made, so a mistake in them leaves no new folders
    // behind.
    if (const auto problem = readDeployment(line, deployment)) return fail(*problem, usageStatus);
    if (const auto problem = prepareDataFolder(line.data)) return fail(*problem);
    if (const auto problem = play(line.data, std::move(deployment), line)) return fail(*problem);
    return 0;
}

} // namespace
} // namespace torva

int main(int argc, char** argv) {
    return torva::run(argc, argv);
}
