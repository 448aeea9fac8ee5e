/*
 * Hands out one shared table of window openers, each starting as a notice, so a button pressed
 * before its feature is installed still answers.
 */
#include "old/home/home_windows.hpp"

#include "platform/runtime.hpp"
#include "toolkit/toast.hpp"

namespace torva::old::home {
namespace {

void notReady(HomeScene&) {
    makeNotice("この機能は準備中です");
}

struct Openers {
    HomeWindows windows{.presentWindow = notReady, .nameChange = notReady, .worldChat = notReady};
};

} // namespace

HomeWindows& homeWindows() {
    return perRun<Openers>().windows;
}

} // namespace torva::old::home
