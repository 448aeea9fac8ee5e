/*
 * Runs a game from JSON commands, one per line, and answers each with one record. `answer` resets
 * the state, `perform` finds the handler by the command's "do", and the handler acts on the
 * harness or on the game's own globals. Handlers return nothing: they add to `answer_` or set
 * `problem_`, and a problem, which the harness can also report through its callback, replaces the
 * whole answer.
 */
#include "tools/driver/driver.hpp"

#include "base/utf8.hpp"
#include "core/game_state.hpp"
#include "core/loading_indicator.hpp"
#include "core/scene_manager.hpp"
#include "platform/disk_writes.hpp"
#include "platform/files.hpp"
#include "platform/inspection.hpp"
#include "platform/keyboard.hpp"
#include "scenes/common/guide/pointer.hpp"

#include <cmath>
#include <fmt/format.h>

namespace torva {
namespace {

// The first matching name wins. No match gives an empty result, and the caller words the error.
// `Value` can't be deduced from the nested braces, so callers name it.
template <class Value>
std::optional<Value> choose(const Record& word, std::initializer_list<std::pair<std::string_view, Value>> choices) {
    for (const auto& [name, value] : choices)
        if (word.is(name)) return value;
    return std::nullopt;
}

Record listOf(const std::vector<std::string>& texts) {
    return Record::list({texts.begin(), texts.end()});
}

// "x" and "y" are the middle of the object, not a corner, while "w" and "h" are its full size.
Record describe(const std::vector<inspection::Visible>& objects, std::string_view contentKey) {
    Record list = Record::list();
    for (const auto& [node, content, bounds] : objects)
        list.push(Record::map({{contentKey, content},
                               {"x", bounds.center().x},
                               {"y", bounds.center().y},
                               {"w", bounds.width()},
                               {"h", bounds.height()}}));
    return list;
}

/// As drawn: the object's own turn and those of the groups that hold it, clockwise, from 0 up to 360.
double turnOnScreen(Node node) {
    double turn = 0;
    for (; node.alive(); node = node.parent())
        turn += node.rotation();
    // `fmod` keeps the sign, hence the last step: turns of -30 and 10 add up to -20 and come out
    // as 340, and 400 comes out as 40.
    turn = std::fmod(turn, 360.0);
    return turn < 0 ? turn + 360 : turn;
}

/// A picture's place, with its turn, and for the finger of a lesson the point that it touches.
Record describeImages() {
    Record list = Record::list();
    for (const auto& [node, path, bounds] : inspection::images()) {
        Record image = Record::map({{"path", path},
                                    {"x", bounds.center().x},
                                    {"y", bounds.center().y},
                                    {"w", bounds.width()},
                                    {"h", bounds.height()},
                                    {"rotation", turnOnScreen(node)}});
        if (const std::optional<Point> tip = guideFingerTip(node))
            image.set("tip", Record::map({{"x", tip->x}, {"y", tip->y}}));
        list.push(image);
    }
    return list;
}

Record pressablePoints() {
    Record list = Record::list();
    for (const Point point : inspection::pressable())
        list.push(Record::map({{"x", point.x}, {"y", point.y}}));
    return list;
}

} // namespace

Driver::Driver(GameOptions options)
    : game_(std::move(options), [this](const std::string& problem) { problem_ = problem; }) {}

Record Driver::answer(std::string_view line) {
    // This also drops a problem from the start of the game, so `problem()` has to be read before
    // the first command.
    problem_.reset();
    answer_ = Record::map({{"ok", true}});
    perform(Record::parse(line));
    // Whatever a handler had put into `answer_` is left out once there is a problem. If several
    // were reported, the last one stands.
    return problem_ ? Record::map({{"ok", false}, {"error", *problem_}}) : answer_;
}

std::string Driver::answerLine(std::string_view line) {
    std::string json = answer(line).json();
    // Valid text goes out untouched; decoding and encoding again is what puts the replacement
    // marks in.
    return utf8::isValid(json) ? json : utf8::encode(utf8::decode(json));
}

void Driver::perform(const Record& command) {
    // A new command needs its row here and a handler of this same signature. A row's name is what
    // "do" must hold.
    const auto handler = choose<void (Driver::*)(const Record&)>(command["do"], {{"step", &Driver::step},
                                                                                 {"settle", &Driver::settle},
                                                                                 {"tap", &Driver::tap},
                                                                                 {"press", &Driver::press},
                                                                                 {"touch", &Driver::touch},
                                                                                 {"drag", &Driver::drag},
                                                                                 {"type", &Driver::type},
                                                                                 {"key", &Driver::key},
                                                                                 {"system", &Driver::system},
                                                                                 {"scene", &Driver::scene},
                                                                                 {"open", &Driver::open},
                                                                                 {"restart", &Driver::restart},
                                                                                 {"requests", &Driver::requests},
                                                                                 {"fail", &Driver::fail},
                                                                                 {"appMaster", &Driver::appMaster},
                                                                                 {"disk", &Driver::disk},
                                                                                 {"shot", &Driver::shot},
                                                                                 {"look", &Driver::look},
                                                                                 {"texts", &Driver::texts}});
    if (handler)
        (this->**handler)(command);
    else
        problem_ = command.isMap() ? fmt::format("there is no command \"{}\"", command["do"].text())
                                   : "a command is one JSON object on one line";
}

// An empty result has already set `problem_`, so callers just skip their action. The key names are
// parameters because `drag` reads a second point from "toX" and "toY".
std::optional<Point> Driver::pointIn(const Record& command, const char* x, const char* y) {
    if (command[x].asNumber() && command[y].asNumber()) return Point{command[x].number(), command[y].number()};
    problem_ = fmt::format("\"{}\" and \"{}\" must be numbers", x, y);
    return std::nullopt;
}

// Sets the problem itself, so a handler only has to return when this is false.
bool Driver::hasServer() {
    if (!game_.hasServer()) problem_ = "this command needs the local server";
    return game_.hasServer();
}

void Driver::step(const Record& command) {
    // One frame when "frames" is not given.
    game_.step(command["frames"].integer(1));
}

void Driver::settle(const Record&) {
    game_.settle();
}

void Driver::tap(const Record& command) {
    // The first field present decides, in the order text, image, name, point: a command with both
    // "text" and "x" taps the text and ignores the point. With none of them, `pointIn` reports the
    // missing numbers.
    if (command["text"].present())
        game_.tap(command["text"].text());
    else if (command["image"].present())
        game_.tapImage(command["image"].text());
    else if (command["name"].present())
        game_.tapName(command["name"].text());
    else if (const auto point = pointIn(command))
        game_.tap(*point);
}

void Driver::press(const Record& command) {
    tap(command);
    // `tap` may have failed in `pointIn` or inside the harness, and both end up in `problem_`.
    // Settling after that would run frames for a tap that never happened.
    if (!problem_) game_.settle();
}

void Driver::touch(const Record& command) {
    // One command is one phase, so a gesture takes several, with other commands such as "step"
    // free to come between. The phase is checked before the point.
    const auto phase = choose<TouchPhase>(
        command["phase"], {{"began", TouchPhase::Began}, {"moved", TouchPhase::Moved}, {"ended", TouchPhase::Ended}});
    if (!phase)
        problem_ = "\"phase\" must be began, moved or ended";
    else if (const auto point = pointIn(command))
        game_.touch(*phase, *point);
}

void Driver::drag(const Record& command) {
    const auto from = pointIn(command);
    const auto to = pointIn(command, "toX", "toY");
    // Both points are read before either is tested, so when both are bad the answer names "toX"
    // and "toY". The move takes 12 frames unless told otherwise.
    if (from && to) game_.drag(*from, *to, command["frames"].integer(12));
}

void Driver::type(const Record& command) {
    game_.type(command["text"].text());
}

void Driver::key(const Record& command) {
    if (command["name"].text().empty())
        problem_ = "\"name\" must name a key";
    else
        game_.key(command["name"].text(), command["control"].isSet());
}

void Driver::system(const Record& command) {
    const auto event = choose<SystemEvent>(
        command["type"],
        {{"suspend", SystemEvent::Suspend}, {"resume", SystemEvent::Resume}, {"exit", SystemEvent::Exit}});
    // "type" may be left out when "seconds" is there: {"seconds": 60} just lets a minute pass. A
    // wrong "type" is an error even with seconds, and so is a command with neither.
    if (!event && (command["type"].present() || command["seconds"].absent())) {
        problem_ = "\"type\" must be suspend, resume or exit";
        return;
    }
    // The seconds are time spent away: they pass after a suspend, so that the resume measures them, and before the
    // other events.
    const Timestamp away = command["seconds"].integer();
    // An empty `event` equals no value, so seconds alone go on to the lines below, where the time
    // passes and no event follows.
    if (event == SystemEvent::Suspend) {
        game_.system(*event);
        game_.skipTime(away);
        return;
    }
    game_.skipTime(away);
    if (event) game_.system(*event);
}

void Driver::scene(const Record& command) {
    const std::string name = command["name"].text();
    // Asks the scene manager directly and does not wait: a running fade makes it fail, and frames
    // must be stepped afterwards. "open" waits before and settles after.
    if (!gm().setView(name, command["post"], command["effect"].text()))
        problem_ = gm().knows(name) ? "a fade is running" : fmt::format("there is no scene \"{}\"", name);
}

void Driver::open(const Record& command) {
    // A failure comes back through the harness's callback, so nothing is checked here.
    game_.open(command["name"].text(), command["post"]);
}

void Driver::restart(const Record& command) {
    // "logo" starts without logging in, even when the options name an account.
    if (command["logo"].isSet())
        game_.restartAtLogo();
    else
        game_.restart();
}

void Driver::requests(const Record&) {
    // Reading empties the log, so each answer holds the requests since the one before.
    answer_.set("requests", listOf(game_.wholeRequests()));
}

void Driver::fail(const Record& command) {
    if (!hasServer()) return;
    const bool script = command["script"].isText();
    // With neither "code" nor "script" the command takes back the faults set so far.
    if (command["code"].absent() && !script) return game_.server().clearFaults();
    // "late" delays a real reply instead of replacing it. The harness does that, so no `Fault` is
    // built and fields such as "text" and "times" have no effect here.
    if (command["late"].isSet())
        return script ? game_.answerLate(command["script"].text(), command["operation"].text())
                      : game_.answerLate(command["code"].integer());
    const std::string text = command["text"].text("エラーが発生しました");
    const int times = command["times"].integer(1);
    auto fault = script ? server::Fault::scriptRefusal(text, times) : server::Fault::refusal(text, times);
    // The fault's own values serve as the defaults, so a field missing from the command leaves
    // what the refusal was built with.
    fault.status = command["status"].integer(fault.status);
    fault.body = command["body"].text(fault.body);
    fault.dropsConnection = command["drop"].isSet();
    fault.losesReply = command["lost"].isSet();
    // A script can be narrowed to one "operation"; a numeric code can't.
    if (script)
        game_.server().setScriptFault(command["script"].text(), fault, command["operation"].text());
    else
        game_.server().setFault(command["code"].integer(), fault);
}

void Driver::appMaster(const Record& command) {
    if (!hasServer()) return;
    // Each entry of "set" is an edit of its own. Without entries nothing changes and the answer is
    // still ok.
    for (const auto& [field, value] : command["set"].entries())
        game_.setAppMaster(field, value);
}

void Driver::disk(const Record& command) {
    const Record free = command["free"];
    const Record fillsAfter = command["fillsAfter"];
    // Leaving a field out is allowed, but a negative number is not: converting it to the unsigned
    // type below would be undefined.
    const auto isBytes = [](const Record& field) {
        return field.absent() || (field.asNumber() && field.number() >= 0);
    };
    if (!isBytes(free) || !isBytes(fillsAfter)) {
        problem_ = "\"free\" and \"fillsAfter\" must be numbers of bytes";
        return;
    }
    const auto bytes = [](const Record& field) { return static_cast<std::uintmax_t>(field.number()); };
    // "fillsAfter" takes precedence and gives "free" another meaning: what is left once the disk
    // has filled, 0 by default. {"fillsAfter": 1000, "free": 50} passes 1000 and then 50, while
    // {"free": 50} alone sets the free bytes now.
    if (!fillsAfter.absent())
        return files::pretendDiskFills({.after = bytes(fillsAfter), .freeThen = free.absent() ? 0 : bytes(free)});
    // With neither field an empty value is passed on, not 0, which would mean a full disk.
    files::pretendFreeBytes(free.absent() ? std::nullopt : std::optional(bytes(free)));
}

void Driver::shot(const Record& command) {
    answer_.set("drawCalls", game_.shot(command["file"].text()));
}

void Driver::look(const Record&) {
    const inspection::Counts counts = inspection::counts();
    // This replaces the prepared answer instead of adding to it, so "ok" has to be given again. No
    // frame is stepped, so everything describes the same moment.
    answer_ = Record::map({{"ok", true},
                           {"scene", game_.scene()},
                           {"loading", loading::running()},
                           {"typing", keyboard::typing()},
                           {"texts", describe(inspection::texts(), "text")},
                           {"images", describeImages()},
                           {"pressable", pressablePoints()},
                           {"missing", listOf(game_.missing())},
                           {"user", USER_DATA()},
                           {"nodes", counts.nodes},
                           {"tweens", counts.tweens},
                           {"timers", counts.timers}});
}

void Driver::texts(const Record&) {
    Record placed = Record::list();
    // A shorter form of what "look" gives: each text is one string with its middle in whole units,
    // such as "Start @320,480".
    for (const auto& [node, text, bounds] : inspection::texts())
        placed.push(fmt::format("{} @{:.0f},{:.0f}", text, bounds.center().x, bounds.center().y));
    answer_.set("scene", game_.scene());
    answer_.set("texts", placed);
    answer_.set("missing", listOf(game_.missing()));
}

} // namespace torva
