#pragma once

#include "base/calendar.hpp"
#include "base/disk.hpp"
#include "base/record.hpp"

#include <functional>
#include <memory>

namespace torva::server {

class Call;

class Player;
class Registry;

struct ServerOptions {
    /// Where the accounts are kept. Without one they live in memory and end with the server.
    std::filesystem::path dataFolder;
    int port = 0; ///< 0 takes any free one.
    std::uint64_t seed = 1;
    /// Honours the purchases of test builds, which carry no receipt; a release server refuses them.
    bool testPurchases = false;
    /// Called on the server's threads. Without one, the machine's clock.
    std::function<Timestamp()> clock;
    std::filesystem::path assetsFolder = disk::assetsFolder();
    /// Adds handlers after those of the features, and so may replace them.
    std::function<void(Registry&)> install;
};

/// What a request meets in place of its handler, which does not run.
struct Fault {
    static constexpr int always = -1;

    int status = 200;
    std::string body;
    bool dropsConnection = false;
    /// The handler runs and its work stands, but the connection drops before the reply: the other fields are unused.
    bool losesReply = false;
    /// With `losesReply`: the server also starts again on the same accounts before the connection drops, and all that
    /// it held in memory is gone, as after a crash between the work and the reply.
    bool restartsServer = false;
    int times = always;

    [[nodiscard]] static Fault refusal(std::string_view text, int times = always);
    [[nodiscard]] static Fault lostReply(int times = always);
    /// The same in the form of an earlier script's reply: `result` "error", the text as `messe`.
    [[nodiscard]] static Fault scriptRefusal(std::string_view text, int times = always);
};

struct ReadyAccount {
    /// The account owns what a player would have gathered by this state.
    int tutorialState = 1000;
    /// Past every level gate, with the whole roster, full teams and plenty of everything.
    bool veteran = false;
    std::string name = "プレイヤー";
    /// Without one, the account goes to the first device that logs in with its number or with none.
    std::string device;
    /// An account of the earlier generation, apart from the device's live one; its tutorial state is of the earlier
    /// chain.
    bool earlier = false;
};

/// The game server on the loopback address, serving from its own threads for as long as this object lives.
class LocalServer {
public:
    /// Stands for the downloads of packs where a request code is asked for.
    static constexpr int downloads = -1;

    explicit LocalServer(ServerOptions options = {});
    ~LocalServer();

    /// Why the server could not start; empty when it runs.
    [[nodiscard]] const std::string& error() const;
    /// Ends in "/".
    [[nodiscard]] std::string baseUrl() const;

    /// Answers a request string, "reqcode@200&name@アイ", as if that account had sent it from its device; no HTTP and
    /// no faults; in Japanese unless it names its language ("&language@tw"). A plain answer ("INSERT") comes as a text.
    Record ask(int uid, std::string_view request);
    /// Answers a body posted to an earlier script, "t@mainStatus&mid@5", in the same way.
    Record askScript(std::string_view script, std::string_view body);

    /// Returns the account's number.
    int makeAccount(const ReadyAccount& account = {});
    /// A copy of the account's document; absent when there is no such account.
    [[nodiscard]] Record account(int uid);
    /// Both return false when there is no such account.
    bool editAccount(int uid, const std::function<void(Record& document)>& edit);
    bool withPlayer(int uid, const std::function<void(Player&)>& action);
    /// The same with the whole call, for what needs the server's data and hooks too; `call.player()` is the account.
    bool withCall(int uid, const std::function<void(Call&)>& action);
    /// Changes a master table for the life of this server: "app_masters" holds the maintenance switch, for one. A table
    /// that both generations hold changes in each generation's form too.
    void editMaster(std::string_view table, const std::function<void(Record& rows)>& edit);
    /// Changes a data file under "server/" for the life of this server: "search/rules.json", for one.
    void editData(std::string_view path, const std::function<void(Record& data)>& edit);

    void setFault(int code, Fault fault);
    /// For the bodies posted to an earlier script, or to one operation of it.
    void setScriptFault(std::string_view script, Fault fault, std::string_view operation = {});
    void clearFaults();
    /// How many requests wait now for their turn, which comes in the order in which they came.
    [[nodiscard]] std::size_t waitingRequests() const;
    /// The request strings that no handler took, oldest first.
    [[nodiscard]] std::vector<std::string> unknownRequests() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace torva::server
