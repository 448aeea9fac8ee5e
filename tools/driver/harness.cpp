/*
 * Runs the game in-process on a virtual clock, with a local server unless the options name
 * another. Construction prepares folders and settings, then launches the application; after that,
 * game time moves only through `step` and `skipTime`. `now_` is copied from the game's clock after
 * each, and the local server reads it, so both agree on the time. Requests are observed by
 * `heard`, which keeps the log and can hold replies back until the scene that asked has gone.
 * Failures go to `fail_`.
 */
#include "tools/driver/harness.hpp"

#include "app/application.hpp"
#include "base/numbers.hpp"
#include "core/game_state.hpp"
#include "core/loaders.hpp"
#include "core/loading_indicator.hpp"
#include "core/request_layer.hpp"
#include "core/saved_files.hpp"
#include "core/scene_manager.hpp"
#include "old/common/frame/frame.hpp"
#include "platform/clock.hpp"
#include "platform/http.hpp"
#include "toolkit/press.hpp"
#include "tools/driver/quick_start.hpp"

#include <fmt/format.h>

namespace torva {
namespace {

constexpr int quietFrames = 36;
// Game time, which is turned into a number of frames, not time spent waiting.
constexpr double longestSettleMs = 10'000;

class BlankScene : public Scene {
public:
    using Scene::root;

    void init(const Record&) override {
        newRect(root(), screen::width, screen::height).at(screen::center).filled(rgb(24, 32, 46));
    }
};

bool hasCode(std::string_view request, int code) {
    const std::string prefix = fmt::format("reqcode@{}", code);
    // The code must end where the prefix does: 12 matches "reqcode@12&uid@5" but not
    // "reqcode@123".
    return request.starts_with(prefix) && (request.size() == prefix.size() || request[prefix.size()] == '&');
}

/// Whether the request begins with that, and the next character, if any, starts a new part of its body.
bool startsWithPart(std::string_view request, std::string_view start) {
    // A start that ends in a space has closed its word already. Otherwise "shop t@buy" must not
    // match "shop t@buyAll".
    return request.starts_with(start) &&
           (start.ends_with(' ') || request.size() == start.size() || request[start.size()] == '&');
}

int framesIn(double milliseconds) {
    // Rounded up, so that a wait is never shorter than asked: 1.2 frames become 2.
    return floorToInt(std::ceil(milliseconds * screen::framesPerSecond / 1000));
}

} // namespace

Harness::Harness(GameOptions options, OnFailure onFailure)
    : options_(std::move(options)), fail_(std::move(onFailure)), now_(options_.time) {
    // After a problem there is no application, so the methods that step the game must not be
    // called.
    if (const auto problem = prepare())
        fail_(*problem);
    else
        launch(options_.account != Account::None);
}

Harness::~Harness() = default;

Problem Harness::prepare() {
    // Without a data folder a temporary one is used, and `scratch_` being set later tells
    // `startServer` to pass the server no folder.
    if (options_.data.empty()) options_.data = scratch_.emplace().path();
    if (auto problem = prepareDataFolder(clientFolder())) return problem;
    // The language travels as a saved file, so this must come before the loop that writes them; it
    // replaces an entry of the same name.
    if (options_.language != "jp") options_.files["play_lang"] = options_.language;
    for (const auto& [name, content] : options_.files) {
        const auto file = clientFolder() / "documents" / name;
        std::error_code ignored;
        // The error can be ignored because without the folder the write below fails and is
        // reported.
        std::filesystem::create_directories(file.parent_path(), ignored);
        if (!disk::replace(file, content)) return "cannot write " + file.string();
    }

    // Set before the server starts, since `startServer` fills its address into this.
    deployment_ = {
        .settings = {.sandbox = options_.sandbox}, .simulator = options_.simulator, .platform = options_.platform};
    if (options_.server.empty()) return startServer();
    if (options_.account != Account::None) return "a ready account needs the local server";
    return setServer(options_.server, deployment_);
}

std::filesystem::path Harness::clientFolder() const {
    // Players get folders of their own under one data folder, while the server's data beside them
    // are shared.
    return options_.player.empty() ? options_.data : options_.data / "players" / options_.player;
}

Problem Harness::startServer() {
    server_ = std::make_unique<server::LocalServer>(
        server::ServerOptions{.dataFolder = scratch_ ? std::filesystem::path() : options_.data / "server",
                              .seed = options_.seed,
                              .testPurchases = options_.sandbox,
                              .clock = [this] { return now_.load(); },
                              .install = options_.handlers});
    if (!server_->error().empty()) return "the local server cannot start: " + server_->error();
    deployment_.fillServers(server_->baseUrl());
    return std::nullopt;
}

void Harness::launch(bool loggedIn) {
    // The old application must be gone before its successor is built.
    application_.reset();
    // Each launch gets its own seed, yet a run can be repeated: seed 5 gives 5, then 6, then 7.
    RuntimeOptions runtime = deployment_.runtimeOptions(clientFolder(), options_.seed + launches_++);
    runtime.virtualTime = now_.load();
    application_ = std::make_unique<Application>(std::move(runtime), deployment_.settings);
    holding_ = false;
    // Set before the application starts, so that its first requests are logged too.
    observeRequests([this](const std::string& request) { heard(request); });
    if (options_.earlier && !loggedIn) {
        if (!application_->startEarlier()) fail_("this build holds no earlier scene to start from");
        gm().add<BlankScene>(blankScene);
        return;
    }
    application_->start();
    gm().add<BlankScene>(blankScene);
    if (loggedIn) logIn();
    if (!options_.earlier) return;
    // Until the earlier logo stands, a build without the bench has nothing to start from, and the caller opens a scene.
    const std::string earlierStart = old::startScene();
    if (earlierStart.empty()) return;
    if (!gm().setView(earlierStart) || !until([] { return !gm().switching(); }))
        fail_("the earlier generation did not open");
}

void Harness::heard(const std::string& request) {
    requests_.push_back(request);
    ++requestCount_;
    // A mark is used up by the first request that matches, and any other request returns without
    // touching the replies.
    if (lateCode_ && hasCode(request, *lateCode_))
        lateCode_.reset();
    else if (lateScript_ && startsWithPart(request, *lateScript_))
        lateScript_.reset();
    else
        return;
    holding_ = true;
    // The visit and not the scene's name is kept, so opening the same scene again still counts as
    // having left.
    heldBy_ = gm().visit();
    http::holdReplies(true);
}

void Harness::releaseWhenSceneHasGone() {
    // Waiting for the switch to end as well lets the reply arrive when the next scene stands, not
    // in the middle of the fade.
    if (!holding_ || heldBy_.alive() || gm().switching()) return;
    holding_ = false;
    http::holdReplies(false);
}

void Harness::answerLate(int code) {
    lateCode_ = code;
}

void Harness::answerLate(std::string_view script, std::string_view operation) {
    // Without an operation the trailing space closes the name, so "shop" does not match
    // "shopping".
    lateScript_ = operation.empty() ? fmt::format("{} ", script) : fmt::format("{} t@{}", script, operation);
}

void Harness::logIn() {
    gm().setView(blankScene);
    gm().fade().setColor(black);
    // `server_` is set here because `prepare` refuses an account without the local server. The
    // account must be in place before `reload` asks for its data.
    quick_start::adoptAccount(*server_, options_);
    quick_start::linkDownloads(*server_, clientFolder() / "documents");
    reload();
    if (!until([] { return !gm().switching(); })) fail_("the blank scene did not open");
}

void Harness::reload() {
    const std::size_t earlier = requests_.size();
    Lifetime waiting;
    // Counts the master data and the user data; each filed set adds one before its load begins, so
    // a callback that came at once would still be counted correctly.
    int pending = 2;
    const auto arrived = [&](const Reply& reply) {
        if (reply.refused()) fail_("the login data were refused: " + reply.errorText());
        --pending;
    };
    LoadMasterData(
        waiting, [&] { --pending; }, TransferTest::Skip);
    LoadUserData(waiting, arrived);
    for (const MasterSet& set : loginMasterSets()) {
        if (!set.filed) continue;
        ++pending;
        loadMasterSet(waiting, set, arrived);
    }
    const auto done = [&] { return pending == 0; };
    if (!until(done, 1000)) fail_("the login data did not arrive");
    wait(100); // The loading indicator takes touches until it has faded.
    // Cuts the login's own requests out of the log, so that a caller sees those from its own
    // actions.
    requests_.resize(earlier);
}

void Harness::restart() {
    launch(options_.account != Account::None);
}

void Harness::restartAtLogo() {
    launch(false);
}

void Harness::step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        application_->runtime().step();
        // Refreshed after every frame, so the server never lags by more than the frame being run.
        now_ = wallClock();
        releaseWhenSceneHasGone();
    }
}

void Harness::wait(double milliseconds) {
    step(framesIn(milliseconds));
}

void Harness::settle() {
    int quiet = 0;
    for (int left = framesIn(longestSettleMs); left > 0 && quiet < quietFrames; --left) {
        // `requestCount_` only grows, whereas the log can be emptied or cut, so its size could not
        // tell whether something was sent.
        const int sent = requestCount_;
        step();
        const bool busy = requestCount_ != sent || gm().switching() || loading::running() || tapPushFlag();
        // One busy frame starts the count again: 36 quiet frames in a row are needed. Running out
        // of frames ends the wait without a failure.
        quiet = busy ? 0 : quiet + 1;
    }
}

bool Harness::until(const std::function<bool()>& condition, double limitMs) {
    // The condition is tested before the first frame and again after the last, so one that already
    // holds costs no time.
    for (int left = framesIn(limitMs); !condition(); --left) {
        if (left <= 0) return false;
        step();
    }
    return true;
}

void Harness::skipTime(Timestamp seconds) {
    // The clock jumps without running a frame; `now_` follows at once, or the server would keep
    // the old time until the next step.
    application_->runtime().shiftWallClock(seconds);
    now_ = wallClock();
}

void Harness::open(std::string_view scene, const Record& post) {
    if (!until([] { return !gm().switching(); }) || !gm().setView(scene, post))
        return fail_(fmt::format("cannot open the scene \"{}\"", scene));
    settle();
}

std::string Harness::scene() const {
    return gm().nowViewName();
}

Group Harness::root() const {
    const auto* blank = dynamic_cast<const BlankScene*>(gm().nowView());
    // An empty group unless the blank scene is the one showing.
    return blank ? blank->root() : Group();
}

std::vector<std::string> Harness::wholeRequests() {
    return std::exchange(requests_, {});
}

std::vector<std::string> Harness::requests() {
    std::vector<std::string> sent = wholeRequests();
    for (std::string& request : sent) {
        // Cuts the common tail: "reqcode@5&item@3&uid@7&language@jp" becomes "reqcode@5&item@3". A
        // last "&uid@" with no "&language@" after it is kept as part of the request.
        const std::size_t suffix = request.rfind("&uid@");
        if (suffix != std::string::npos && request.find("&language@", suffix) != std::string::npos)
            request.erase(suffix);
    }
    return sent;
}

void Harness::refuse(int code, std::string_view text) {
    // Refuses one time, unlike a fault set with a larger count.
    server().setFault(code, server::Fault::refusal(text, 1));
}

void Harness::setAppMaster(std::string_view field, const Record& value) {
    server().editMaster("app_masters", [&](Record& rows) { rows.child(1).set(field, value); });
}

int Harness::uid() const {
    // -1 stands for no user.
    return static_cast<int>(UID().value_or(-1));
}

} // namespace torva
