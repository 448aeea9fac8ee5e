/*
 * Fills a Deployment from the settings file, derives the runtime's options from it and prepares
 * the data folder. readSettingsFile hands each entry to readKey, which picks a reader by the key's
 * name. A reader returns nothing on success, or a short hint that readSettingsFile puts after the
 * file and key. Reading stops at the first problem, and what was read before it stays in the
 * Deployment, so a caller should not go on with it after a failure.
 */
#include "app/deployment.hpp"

#include "base/disk.hpp"

#include <fmt/format.h>

namespace torva {
namespace {

// Settings that are plain texts, each with the member it fills. readKey walks this table, so
// another such setting needs only a row here.
constexpr std::pair<std::string_view, std::string Settings::*> textKeys[] = {
    {"packageId", &Settings::packageId},     {"originURL", &Settings::originURL},
    {"officialURL", &Settings::officialURL}, {"officialTwitterURL", &Settings::officialTwitterURL},
    {"appRuleURL", &Settings::appRuleURL},   {"tokushohoURL", &Settings::tokushohoURL},
    {"kessaiURL", &Settings::kessaiURL},     {"supurl", &Settings::supurl},
    {"comurl", &Settings::comurl},           {"enqurl", &Settings::enqurl},
};

Problem checkBaseAddress(std::string_view url) {
    if ((url.starts_with("http://") || url.starts_with("https://")) && url.ends_with('/')) return std::nullopt;
    return fmt::format("\"{}\" is no server address; give one that begins with http:// or https:// and ends in /", url);
}

Problem readSwitch(const Record& value, bool& target) {
    if (!value.isBool()) return "write true or false";
    target = value.isSet();
    return std::nullopt;
}

Problem readText(const Record& value, std::string& target) {
    if (!value.isText()) return "write a text in quotes";
    target = value.text();
    return std::nullopt;
}

Problem readServers(const Record& urls, std::vector<ServerEntry>& servers) {
    // The list must match the number of entries in the settings, since each address goes to the
    // server at the same position.
    if (!urls.isList() || urls.size() != std::ssize(servers))
        return "write a list of the production, staging and sandbox addresses";
    int number = 0;
    for (ServerEntry& server : servers) {
        // Elements of a Record list are numbered from 1 here, so the counter rises before the
        // read: the first server takes urls[1].
        if (auto problem = readText(urls[++number], server.url)) return problem;
        // An empty text is allowed and means that this server has no address yet; fillServers can
        // supply one later.
        if (auto problem = checkBaseAddress(server.url); problem && !server.url.empty()) return problem;
    }
    return std::nullopt;
}

Problem readPlatform(const Record& value, Platform& target) {
    if (!value.is("android") && !value.is("ios")) return R"(write "android" or "ios")";
    target = value.is("ios") ? Platform::IOS : Platform::Android;
    return std::nullopt;
}

Problem readDefinitions(const Record& value, Record& target) {
    if (!value.isMap()) return "write an object";
    // Definitions are merged: keys that the file does not mention keep the value they had.
    for (const auto& [key, definition] : value.entries())
        target.set(key, definition);
    return std::nullopt;
}

Problem readKey(std::string_view key, const Record& value, Deployment& deployment) {
    Settings& settings = deployment.settings;
    // "server" and "servers" write the same addresses, so whichever is read later wins.
    if (key == "server") return setServer(value.text(), deployment);
    if (key == "servers") return readServers(value, settings.SERVER_LISTS);
    if (key == "sandbox") return readSwitch(value, settings.sandbox);
    if (key == "simulator") return readSwitch(value, deployment.simulator);
    if (key == "ipaTest") return readSwitch(value, settings.ipaTest);
    if (key == "platform") return readPlatform(value, deployment.platform);
    if (key == "define") return readDefinitions(value, settings.define);
    for (const auto& [name, member] : textKeys)
        if (key == name) return readText(value, settings.*member);
    // An unknown key is an error rather than skipped, so a misspelt setting cannot go unnoticed.
    return "there is no such setting; see docs/settings.md";
}

} // namespace

void Deployment::fillServers(std::string_view url) {
    for (ServerEntry& server : settings.SERVER_LISTS)
        if (server.url.empty()) server.url = url;
}

bool Deployment::needsLocalServer() const {
    // A sandbox build looks at the last server and any other build at the first. With only the
    // production address given, a sandbox build therefore needs the local server and a normal one
    // does not.
    return (settings.sandbox ? settings.SERVER_LISTS.back() : settings.SERVER_LISTS.front()).url.empty();
}

RuntimeOptions Deployment::runtimeOptions(const std::filesystem::path& data, std::uint64_t seed) const {
    // The shipped resources are found from the program's own location, while saves go to the data
    // folder that the caller chose.
    return {.resources = disk::assetsFolder() / "shipped",
            .data = data,
            .seed = seed,
            .title = displayName,
            .platform = platform,
            .simulator = simulator};
}

Problem readSettingsFile(const std::filesystem::path& file, Deployment& deployment) {
    const auto text = disk::read(file);
    if (!text) return fmt::format("cannot read {}; name another settings file with --settings", file.string());
    const Record content = Record::parse(*text);
    // Valid JSON of another kind, such as a list, is refused too, because the loop below needs
    // keys.
    if (!content.isMap()) return fmt::format("{} is not a JSON object; correct it or remove it", file.string());
    // The parts join into one line, such as: settings.json: "sandbox": write true or false.
    for (const auto& [key, value] : content.entries())
        if (const auto problem = readKey(key, value, deployment))
            return fmt::format("{}: \"{}\": {}", file.string(), key, *problem);
    return std::nullopt;
}

Problem setServer(std::string_view url, Deployment& deployment) {
    // The address is checked before a server is touched, so a bad one leaves the old addresses in
    // place.
    if (auto problem = checkBaseAddress(url)) return problem;
    for (ServerEntry& server : deployment.settings.SERVER_LISTS)
        server.url = url;
    return std::nullopt;
}

Problem prepareDataFolder(const std::filesystem::path& folder) {
    // Errors from creating the folders are dropped, because the probe below fails if "documents"
    // is missing or cannot be written.
    std::error_code ignored;
    for (const char* name : {"documents", "caches", "temporary"})
        std::filesystem::create_directories(folder / name, ignored);
    const auto probe = folder / "documents" / ".writable";
    // disk::replace makes a temporary file and renames it, so the probe tries the same steps that
    // a later save through it needs.
    if (!disk::replace(probe, ""))
        return fmt::format("cannot write to {}; choose another folder with --data", folder.string());
    std::filesystem::remove(probe, ignored);
    return std::nullopt;
}

} // namespace torva
