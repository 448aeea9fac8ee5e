/*
 * Runs the game behind a local HTTP endpoint and gives the owning program direct access to the
 * same game. A posted request first meets any fault set for it, then waits for its turn on one
 * lock, and is answered by the game. Direct calls take the same turns but skip the faults. The
 * game can be replaced while the server runs, whereas the store and content stay, so what must
 * outlast a restart belongs to those two.
 */
#include "localserver/local_server.hpp"

#include "localserver/account/ready_account.hpp"
#include "localserver/features.hpp"
#include "localserver/frame/game.hpp"
#include "localserver/frame/http_endpoint.hpp"

#include <fmt/format.h>

#include <condition_variable>
#include <ctime>
#include <deque>
#include <mutex>

namespace torva::server {
namespace {

constexpr int notFound = 404;
constexpr std::string_view pagesFolder = "pages/";

/// A lock that is had in the order in which it was asked for: a request waits for those that came before it, never for
/// one that came later, however many come.
class TurnLock {
public:
    void lock() {
        std::unique_lock guard(mutex_);
        // Free is not enough: while others wait, a newcomer must queue too, or it would overtake
        // them.
        if (!held_ && waiting_.empty()) {
            held_ = true;
            return;
        }
        // Lives on the waiting thread's stack. The queue's pointer stays good because this call
        // returns only after unlock has taken it out and set `given`.
        Waiter me;
        waiting_.push_back(&me);
        me.turn.wait(guard, [&] { return me.given; });
    }

    /// Hands the lock to the one that has waited longest.
    void unlock() {
        const std::scoped_lock guard(mutex_);
        if (waiting_.empty()) {
            held_ = false;
            return;
        }
        Waiter* next = waiting_.front();
        waiting_.pop_front();
        // `held_` stays true through the handover, so no thread can take the lock before the
        // chosen one wakes. `given` also keeps a spurious wake from passing as a turn.
        next->given = true;
        // Notified while `mutex_` is still held: the waiter cannot return and destroy its
        // condition variable until this call is done with it.
        next->turn.notify_one();
    }

    // Counts those in the queue, not the one that holds the lock.
    [[nodiscard]] std::size_t waiting() {
        const std::scoped_lock guard(mutex_);
        return waiting_.size();
    }

private:
    struct Waiter {
        std::condition_variable turn;
        bool given = false;
    };

    std::mutex mutex_;
    std::deque<Waiter*> waiting_;
    bool held_ = false;
};

HttpReply replyOf(const Fault& fault) {
    return {.status = fault.status, .body = fault.body, .dropsConnection = fault.dropsConnection};
}

} // namespace

Fault Fault::refusal(std::string_view text, int times) {
    return {.body = Answer(Refusal{std::string(text)}).body(), .times = times};
}

Fault Fault::lostReply(int times) {
    return {.losesReply = true, .times = times};
}

Fault Fault::scriptRefusal(std::string_view text, int times) {
    return {.body = Answer(Refusal{std::string(text)}).scriptBody(), .times = times};
}

struct LocalServer::Parts {
    // The parameter has the member's name and is moved from at once, so the body must say
    // `this->options`. The clock is settled before startGame hands it to the game.
    explicit Parts(ServerOptions options)
        : options(std::move(options)), store(this->options.dataFolder), content(this->options.assetsFolder) {
        if (!this->options.clock) this->options.clock = [] { return Timestamp{std::time(nullptr)}; };
        startGame();
    }

    /// What the server holds in memory is made anew, as when its process starts; its accounts and its data stay.
    void startGame(std::string packsUrl = {}) {
        // Begins with the same seed again and an empty list of unknown requests. The caller must
        // hold the turn, except in the constructor, where no thread is serving yet.
        game = std::make_unique<Game>(store, content, options.seed, options.clock);
        game->testPurchases = options.testPurchases;
        installFeatures(game->registry);
        if (options.install) options.install(game->registry);
        game->packsUrl = std::move(packsUrl);
    }

    template <class Key>
    std::optional<Fault> takeFault(std::map<Key, Fault>& faultsByKey, const Key& key) {
        const std::scoped_lock lock(faultsMutex);
        const auto found = faultsByKey.find(key);
        if (found == faultsByKey.end() || found->second.times == 0) return std::nullopt;
        // Counts down positive numbers only, so -1 lasts until it is replaced or cleared. A fault
        // set for 2 strikes twice, then stays in the map at 0 without effect. The caller gets a
        // copy and needs no lock to read it.
        if (found->second.times > 0) --found->second.times;
        return found->second;
    }
    std::optional<Fault> takeFault(int code) { return takeFault(faults, code); }

    HttpReply post(std::string_view form, std::string_view device, std::string_view serial) {
        const RequestItems request = RequestItems::fromForm(form);
        const auto fault = takeFault(request.code());
        if (fault && !fault->losesReply) return replyOf(*fault);
        // Runs even when the reply is to be lost, so the work stands; the finished reply is then
        // thrown away.
        HttpReply reply{.body = answer(request, {.device = std::string(device), .serial = std::string(serial)})};
        return fault ? lose(*fault) : reply;
    }

    HttpReply lose(const Fault& fault) {
        if (fault.restartsServer) {
            // The lock cannot be taken twice by one thread, so the answer must have given it back
            // before this. Holding it here means that no request is inside the game being
            // replaced.
            const std::scoped_lock lock(mutex);
            startGame(endpoint.packsUrl());
        }
        return {.dropsConnection = true};
    }

    HttpReply postScript(std::string_view script, std::string_view form, std::string_view device,
                         std::string_view serial) {
        const RequestItems body = RequestItems::fromForm(form);
        std::optional<Fault> fault;
        // A fault for the operation named in `t` goes before one for the whole script, which is
        // kept under an empty operation. Only the one that is found counts down.
        for (const std::string& operation : {body.text("t"), std::string()})
            if (!fault) fault = takeFault(scriptFaults, {std::string(script), operation});
        if (fault && !fault->losesReply) return replyOf(*fault);
        HttpReply reply{.body =
                            answerScript(script, body, {.device = std::string(device), .serial = std::string(serial)})};
        return fault ? lose(*fault) : reply;
    }

    std::string answerScript(std::string_view script, const RequestItems& body, const Sender& sender = {}) {
        const std::scoped_lock lock(mutex);
        return game->answerScript(script, body, sender);
    }

    // Takes no turn, so a download does not wait for the game. "pages/a.html" is looked up as page
    // "a.html", any other name as a pack, and a missing file gives 404.
    HttpReply download(std::string_view name) {
        const auto fault = takeFault(downloads);
        if (fault) return fault->losesReply ? HttpReply{.dropsConnection = true} : replyOf(*fault);
        const bool isPage = name.starts_with(pagesFolder);
        auto file = isPage ? content.page(name.substr(pagesFolder.size())) : content.pack(name);
        return file ? HttpReply{.body = std::move(*file), .isPage = isPage} : HttpReply{.status = notFound};
    }

    std::string answer(const RequestItems& request, const Sender& sender = {}) {
        const std::scoped_lock lock(mutex);
        return game->answer(request, sender);
    }

    // Comes before the store and the content, which are built from its folders; members are
    // initialised in the order of declaration.
    ServerOptions options;
    /// The game serves one caller at a time, so that no handler has to think of threads, in the order they came.
    TurnLock mutex;
    Store store;
    Content content;
    // Declared after the store and the content it is built on, so it is destroyed before them.
    std::unique_ptr<Game> game;
    /// Apart from the game's turns, so that a request waits for its turn once.
    std::mutex faultsMutex;
    std::map<int, Fault> faults;
    std::map<std::pair<std::string, std::string>, Fault> scriptFaults;
    std::string error;
    /// Last, so that its threads have ended before the rest goes.
    HttpEndpoint endpoint{
        {.post = [this](std::string_view form, std::string_view device,
                        std::string_view serial) { return post(form, device, serial); },
         .script = [this](std::string_view script, std::string_view form, std::string_view device,
                          std::string_view serial) { return postScript(script, form, device, serial); },
         .download = [this](std::string_view name) { return download(name); }}};
};

LocalServer::LocalServer(ServerOptions options) : parts_(std::make_unique<Parts>(std::move(options))) {
    // The endpoint's threads may receive requests as soon as it starts. Holding the turn makes
    // them wait until the game knows its address for packs.
    const std::scoped_lock lock(parts_->mutex);
    const ServerOptions& started = parts_->options;
    // With a store that failed, the endpoint is not started at all, and its error is the one
    // reported.
    if (const std::string& error = parts_->store.error(); !error.empty())
        parts_->error = fmt::format("cannot keep accounts in {}: {}", started.dataFolder.string(), error);
    else if (!parts_->endpoint.start(started.port))
        parts_->error = fmt::format("cannot listen on port {}", started.port);
    // Read after the start, since port 0 leaves the choice of port until then.
    parts_->game->packsUrl = parts_->endpoint.packsUrl();
}

LocalServer::~LocalServer() = default;

const std::string& LocalServer::error() const {
    return parts_->error;
}

std::string LocalServer::baseUrl() const {
    return parts_->endpoint.baseUrl();
}

Record LocalServer::ask(int uid, std::string_view request) {
    // Japanese, unless the request names its language itself.
    const std::string_view language = request.find("&language@") == std::string_view::npos ? "&language@jp" : "";
    const std::string reply = parts_->answer(RequestItems(fmt::format("{}&uid@{}{}", request, uid, language)));
    Record decoded = Record::parse(reply);
    // A reply that does not parse as a record is handed back as plain text.
    return decoded.present() ? decoded : Record(reply);
}

Record LocalServer::askScript(std::string_view script, std::string_view body) {
    const std::string reply = parts_->answerScript(script, RequestItems(std::string(body)));
    Record decoded = Record::parse(reply);
    return decoded.present() ? decoded : Record(reply);
}

int LocalServer::makeAccount(const ReadyAccount& account) {
    const std::scoped_lock lock(parts_->mutex);
    // Stays -1 if the account could not be made.
    int uid = -1;
    parts_->game->transact(RequestItems(""), [&](Call& call) -> Answer {
        uid = makeReadyAccount(call, account).uid();
        return {};
    });
    return uid;
}

Record LocalServer::account(int uid) {
    Record copy;
    // Cloned while the turn is held, so the caller's copy is apart from the live document. Without
    // such an account the edit does not run and the copy stays absent.
    editAccount(uid, [&](Record& document) { copy = document.clone(); });
    return copy;
}

bool LocalServer::editAccount(int uid, const std::function<void(Record&)>& edit) {
    return withPlayer(uid, [&](Player& player) { edit(player.document()); });
}

bool LocalServer::withPlayer(int uid, const std::function<void(Player&)>& action) {
    return withCall(uid, [&](Call& call) { action(call.player()); });
}

// The other ways to an account from outside end here. The action runs with the turn held, so it
// must not call a method of this server that takes the turn itself: it would wait for ever.
bool LocalServer::withCall(int uid, const std::function<void(Call&)>& action) {
    const std::scoped_lock lock(parts_->mutex);
    const Answer answer = parts_->game->transact(RequestItems(fmt::format("uid@{}", uid)), [&](Call& call) -> Answer {
        const Player* player = call.findPlayer(uid);
        if (!player) return Refusal::noAccount();
        // Set before the action, so that what it looks up is in the form of the account's own
        // generation.
        call.serveFor(player->earlier() ? Generation::Earlier : Generation::Live);
        action(call);
        return {};
    });
    return !answer.refused();
}

void LocalServer::editMaster(std::string_view table, const std::function<void(Record&)>& edit) {
    // Edits take a turn like any request, so no handler meets a table half changed.
    const std::scoped_lock lock(parts_->mutex);
    for (Record rows : parts_->content.views(table))
        edit(rows);
}

void LocalServer::editData(std::string_view path, const std::function<void(Record&)>& edit) {
    const std::scoped_lock lock(parts_->mutex);
    Record data = parts_->content.data(path);
    edit(data);
}

void LocalServer::setFault(int code, Fault fault) {
    const std::scoped_lock lock(parts_->faultsMutex);
    // Replaces an earlier fault for the same code along with its remaining count. Just the faults'
    // own mutex is needed, so a fault can be set while the game is busy.
    parts_->faults[code] = std::move(fault);
}

void LocalServer::setScriptFault(std::string_view script, Fault fault, std::string_view operation) {
    const std::scoped_lock lock(parts_->faultsMutex);
    parts_->scriptFaults[{std::string(script), std::string(operation)}] = std::move(fault);
}

void LocalServer::clearFaults() {
    const std::scoped_lock lock(parts_->faultsMutex);
    parts_->faults.clear();
    parts_->scriptFaults.clear();
}

std::size_t LocalServer::waitingRequests() const {
    // Asks the lock for its queue without joining it, so the answer comes even while a request is
    // being served.
    return parts_->mutex.waiting();
}

std::vector<std::string> LocalServer::unknownRequests() const {
    const std::scoped_lock lock(parts_->mutex);
    return parts_->game->unknownRequests;
}

} // namespace torva::server
