// The harness's eyes and fingers.

#include "base/strings.hpp"
#include "platform/inspection.hpp"
#include "platform/keyboard.hpp"
#include "toolkit/image.hpp"
#include "tools/driver/harness.hpp"

#include <algorithm>
#include <fmt/format.h>

namespace torva {
namespace {

using inspection::Visible;

// A tap keeps the finger down for this many frames, so that the client runs with the press in
// effect before the release comes.
constexpr int tapFrames = 2;

// The lists run back to front, so searching from the end finds the one in front: of "OK",
// "Cancel", "OK" it gives the third. The whole content has to match, so "O" finds none of them.
std::optional<Visible> frontmost(const std::vector<Visible>& objects, std::string_view content) {
    const auto found =
        std::find_if(objects.rbegin(), objects.rend(), [&](const Visible& v) { return v.content == content; });
    // A copy, since callers pass lists that are gone after the call.
    return found == objects.rend() ? std::nullopt : std::optional(*found);
}

// Nothing stays nothing here, which `tapFound` then reports.
std::optional<Point> centerOf(const std::optional<Visible>& object) {
    return object ? std::optional(object->bounds.center()) : std::nullopt;
}

/// An image is found by its path also where the language shows its Traditional Chinese form.
std::optional<Visible> frontmostImage(std::string_view path) {
    const std::vector<Visible> images = inspection::images();
    const std::optional<Visible> found = frontmost(images, path);
    // The path as given wins; the Chinese one counts only when no visible image has the first.
    return found ? found : frontmost(images, chinesePathOf(path));
}

Node nodeOf(const std::optional<Visible>& object) {
    return object ? object->node : Node();
}

std::vector<std::string> contentsOf(const std::vector<Visible>& objects) {
    std::vector<std::string> contents;
    for (const Visible& object : objects)
        contents.push_back(object.content);
    return contents;
}

// A part is enough here, unlike in `frontmost`: "Lv" is found in "Lv 12".
bool anyContains(const std::vector<Visible>& objects, std::string_view part) {
    return std::ranges::any_of(objects, [&](const Visible& object) { return contains(object.content, part); });
}

} // namespace

void Harness::touch(TouchPhase phase, Point point) {
    Runtime::current().touch(phase, point);
}

// Returns right after the release without another frame, so what the release sets off over time
// needs steps from the caller; `press` adds them through `settle`.
void Harness::tap(Point point) {
    touch(TouchPhase::Began, point);
    step(tapFrames);
    touch(TouchPhase::Ended, point);
}

// Taps by node, text, image and name all end here. Without a point no touch is sent, and the
// failure lists the visible texts to show which screen was up. If `fail_` returns, the caller goes
// on, so `pressImage` still settles.
void Harness::tapFound(std::optional<Point> point, std::string_view what) {
    if (point) return tap(*point);
    fail_(fmt::format("there is no {} on the screen, which shows: {}", what, join(texts(), " | ")));
}

// The bounds are asked only of a living node. The touch goes to their centre as a plain point, so
// an object lying in front there can take it instead.
void Harness::tap(Node node) {
    tapFound(node.alive() ? std::optional(node.contentBounds().center()) : std::nullopt, "such object");
}

void Harness::tap(std::string_view text) {
    tapFound(centerOf(frontmost(inspection::texts(), text)), fmt::format("text \"{}\"", text));
}

void Harness::tapImage(std::string_view path) {
    tapFound(centerOf(frontmostImage(path)), fmt::format("image \"{}\"", path));
}

void Harness::tapName(std::string_view name) {
    tapFound(centerOf(frontmost(inspection::namedObjects(), name)), fmt::format("object named \"{}\"", name));
}

void Harness::pressImage(std::string_view path) {
    tapImage(path);
    settle();
}

void Harness::pressName(std::string_view name) {
    tapName(name);
    settle();
}

void Harness::hold(Point point, double milliseconds) {
    touch(TouchPhase::Began, point);
    wait(milliseconds);
    touch(TouchPhase::Ended, point);
}

void Harness::drag(Point from, Point to, int frames) {
    touch(TouchPhase::Began, from);
    // A frame runs before each move, so the client sees them one by one. From x = 0 to x = 120 in
    // 12 frames the moves go to 10, 20 and so on up to 120. With 0 frames there is no move, only
    // the release at `to`.
    for (int frame = 1; frame <= frames; ++frame) {
        step();
        // Without the cast the division would be of integers, and the finger would stay at `from`
        // until the last move.
        touch(TouchPhase::Moved, from + (to - from) * (static_cast<double>(frame) / frames));
    }
    // One more frame with the finger resting at `to` parts the last move from the release.
    step();
    touch(TouchPhase::Ended, to);
}

void Harness::type(std::string_view text) {
    if (!keyboard::typing()) return fail_("no field has the focus");
    Runtime::current().typeText(text);
}

void Harness::key(std::string_view name, bool control) {
    // Down and up follow each other with no frame between them.
    for (const KeyPhase phase : {KeyPhase::Down, KeyPhase::Up})
        Runtime::current().key({.phase = phase, .name = std::string(name), .control = control});
}

void Harness::system(SystemEvent event) {
    Runtime::current().system(event);
}

bool Harness::shows(std::string_view part) const {
    return anyContains(inspection::texts(), part);
}

bool Harness::showsImage(std::string_view part) const {
    return anyContains(inspection::images(), part);
}

std::vector<std::string> Harness::texts() const {
    return contentsOf(inspection::texts());
}

std::vector<std::string> Harness::images() const {
    return contentsOf(inspection::images());
}

Node Harness::findText(std::string_view text) const {
    return nodeOf(frontmost(inspection::texts(), text));
}

Node Harness::findImage(std::string_view path) const {
    return nodeOf(frontmostImage(path));
}

Node Harness::findName(std::string_view name) const {
    return nodeOf(frontmost(inspection::namedObjects(), name));
}

std::vector<std::string> Harness::missing() {
    return files::takeMissing();
}

int Harness::shot(const std::filesystem::path& file) {
    const auto drawCalls = Runtime::current().drawOffScreen(file);
    if (!drawCalls) fail_("cannot draw into " + file.string());
    // After a failed drawing that `fail_` has let pass, the count is 0.
    return drawCalls.value_or(0);
}

} // namespace torva
