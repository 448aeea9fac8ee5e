// The services whose desktop form only logs.

#include "platform/analytics.hpp"
#include "platform/clock.hpp"
#include "platform/device.hpp"
#include "platform/log.hpp"
#include "platform/notifications.hpp"
#include "platform/push.hpp"
#include "platform/runtime.hpp"
#include "platform/share.hpp"

#include <fmt/format.h>

namespace torva {
namespace {

// Belongs to one run; the tags are held in memory only.
struct PushService {
    bool started = false;
    push::Tags tags;
};

} // namespace

void analytics::init() {
    print("analytics: started");
}

void notifications::cancelAll() {
    print("notifications: all cancelled");
}

bool share::available() {
    return !device::isSimulator();
}

void share::open(Owner owner, std::string_view message, std::string_view link, std::function<void(bool)> onEnd) {
    print(fmt::format("share: {} {}", message, link));
    // The answer comes through a timer of no delay instead of inside this call, and availability
    // is asked when it fires.
    if (onEnd) after(std::move(owner), 0, [onEnd = std::move(onEnd)] { onEnd(available()); });
}

void push::init(std::string_view, std::string_view) {
    // Tags and requests do nothing before this, so it has to come first. Both arguments go unused.
    perRun<PushService>().started = true;
    print("push: started");
}

void push::setDisplayInForeground(bool display) {
    print(fmt::format("push: notifications in the foreground are {}", display ? "shown" : "hidden"));
}

void push::requestIds(Owner owner, std::function<void(const std::string&, const std::string&)> onIds) {
    // Before `init` the callback is never called, so a caller must not count on an answer.
    if (!perRun<PushService>().started || !onIds) return;
    // The device's id serves as the first id, and the second is empty.
    after(std::move(owner), 0, [onIds = std::move(onIds)] { onIds(device::information().id, ""); });
}

void push::sendTag(std::string_view key, std::string_view value) {
    if (!perRun<PushService>().started) return;
    // Sending a key again replaces its value.
    perRun<PushService>().tags[std::string(key)] = value;
    print(fmt::format("push: tag {} set", key));
}

void push::requestTags(Owner owner, std::function<void(const Tags&)> onTags) {
    if (!perRun<PushService>().started || !onTags) return;
    // The tags are read when the timer fires, so one sent just after the request is included.
    after(std::move(owner), 0, [onTags = std::move(onTags)] { onTags(perRun<PushService>().tags); });
}

} // namespace torva
