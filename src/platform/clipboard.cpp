/*
 * Uses SDL's clipboard when the run has a window and real time, and otherwise a string held by the
 * run.
 */
#include "platform/clipboard.hpp"

#include "platform/runtime.hpp"

#include <SDL.h>

namespace torva::clipboard {
namespace {

struct OwnClipboard {
    std::string text;
};

bool hasSystemClipboard() {
    return !Runtime::current().options().virtualTime && SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

} // namespace

void setText(std::string_view text) {
    if (hasSystemClipboard())
        SDL_SetClipboardText(std::string(text).c_str());
    else
        perRun<OwnClipboard>().text = text;
}

std::string text() {
    if (!hasSystemClipboard()) return perRun<OwnClipboard>().text;
    // SDL hands over a copy that the caller must release with `SDL_free`.
    const std::unique_ptr<char, decltype(&SDL_free)> held(SDL_GetClipboardText(), SDL_free);
    return held ? held.get() : "";
}

} // namespace torva::clipboard
