/*
 * Holds the run's settings and switches and builds server addresses from them. `applySettings`
 * picks the server by the kind of build; addresses are put together at each call, so a change
 * through `SERVER_NO` takes effect at once.
 */
#include "core/settings.hpp"

#include "base/strings.hpp"
#include "platform/runtime.hpp"

namespace torva {
namespace {

constexpr int productionServer = 1;
constexpr int sandboxServer = 3;
constexpr int simulatorSaleMax = 99;

struct Switches {
    int serverNo = productionServer;
    bool debugDisplay = isSimulator();
};

} // namespace

std::string Settings::equipsFields() const {
    return join(equipskey, ",");
}

// Server 1 is element 0; a number outside the list gives an empty address.
std::string Settings::baseUrl() const {
    const int number = SERVER_NO();
    if (number < 1 || number > std::ssize(SERVER_LISTS)) return {};
    return SERVER_LISTS[number - 1].url;
}

std::string Settings::get_phpurl() const {
    return baseUrl() + "bastion.php";
}

Settings& setting() {
    return perRun<Settings>();
}

int& SERVER_NO() {
    return perRun<Switches>().serverNo;
}

// Values that follow from the build or device overwrite those the caller passed in.
void applySettings(Settings settings) {
    if (settings.sandbox) settings.AppVersion = sandboxVersion;
    if (isSimulator()) settings.equipSaleMax = simulatorSaleMax;
    settings.deviceCase = Runtime::current().options().platform == Platform::Android ? "android" : "ios";
    SERVER_NO() = settings.sandbox ? sandboxServer : productionServer;
    setting() = std::move(settings);
}

bool isSimulator() {
    return Runtime::current().options().simulator;
}

bool& F12_DEBUG() {
    return perRun<Switches>().debugDisplay;
}

} // namespace torva
