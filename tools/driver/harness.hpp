#pragma once

#include "app/deployment.hpp"
#include "localserver/local_server.hpp"
#include "platform/node.hpp"

#include <atomic>
#include <map>

namespace torva {

class Application;

/// Who plays.
enum class Account {
    None,    ///< A first run: the logo, no account, nothing downloaded.
    New,     ///< Logged in on the blank scene, owning what `tutorialState` has brought.
    Veteran, ///< Logged in on the blank scene, past every level gate and rich.
};

struct GameOptions {
    Account account = Account::New;
    int tutorialState = 1000;
    /// Starts the earlier generation from its logo, on the portrait screen: after the login of `account`, on the
    /// earlier account of the same device, beside its live one. `UID` and `AID` are then its number, and
    /// `tutorialState` is of the earlier chain.
    bool earlier = false;
    /// Lets the screens show their first-visit helps, which otherwise count as seen.
    bool firstVisits = false;
    bool sandbox = false;
    bool simulator = false;
    Platform platform = Platform::Android;
    std::string language = "jp";
    /// Saved into the documents folder before the start.
    std::map<std::string, std::string> files;
    std::uint64_t seed = 1;
    Timestamp time = 1'750'000'000;
    /// A scratch folder when empty.
    std::filesystem::path data;
    /// When named, the client is a device of its own, its folders under the data folder's `players/<name>`, beside the
    /// same local server: a second player of the same world.
    std::string player;
    /// The base address of a server to use in place of the local one.
    std::string server;
    /// Adds handlers to the local server, or replaces some.
    std::function<void(server::Registry&)> handlers;
};

/// The whole client on a virtual clock, with its local server, operated as a player would. While it lives, the game's
/// own functions (`USER_DATA()`, `gm()`, `makeNotice`...) act on its run. Tests use it as `Game`.
class Harness {
public:
    /// Hears what could not be done, such as a tap on a text that is not there.
    using OnFailure = std::function<void(const std::string&)>;

    /// An empty scene, on which a logged-in run starts.
    static constexpr std::string_view blankScene = "blank";

    Harness(GameOptions options, OnFailure onFailure);
    ~Harness();

    /// False when the start has failed.
    [[nodiscard]] bool running() const { return application_ != nullptr; }
    /// Ends the run as a kill would, and starts another on the same files and server, in the way the first started.
    void restart();
    /// As `restart`, but by way of the logo and the title.
    void restartAtLogo();
    /// Loads the master tables and the user record again, after the server's have been edited.
    void reload();

    // Time.
    void step(int frames = 1);
    void wait(double milliseconds);
    /// Steps until switches, requests and presses have been over for 0.6 s, or for 10 s at most.
    void settle();
    /// Steps until the condition holds; gives whether it came to within that time.
    [[nodiscard]] bool until(const std::function<bool()>& condition, double limitMs = 30'000);
    /// Moves the wall clock, and the local server's with it, without running frames.
    void skipTime(Timestamp seconds);

    // Input, through the real hit test. A text, image or name means the frontmost visible one that is exactly that.
    /// Switches to the scene and settles.
    void open(std::string_view scene, const Record& post = {});
    void tap(Point point);
    void tap(Node node);
    void tap(std::string_view text);
    void tapImage(std::string_view path);
    void tapName(std::string_view name);
    /// `tap`, then `settle`.
    template <class Target>
    void press(const Target& target) {
        tap(target);
        settle();
    }
    void pressImage(std::string_view path);
    void pressName(std::string_view name);
    void hold(Point point, double milliseconds);
    void drag(Point from, Point to, int frames = 12);
    void touch(TouchPhase phase, Point point);
    void type(std::string_view text);
    void key(std::string_view name, bool control = false);
    void system(SystemEvent event);

    // The screen. What lies behind a window's blurred backdrop still counts as visible.
    [[nodiscard]] std::string scene() const;
    /// The group of the blank scene; dead on any other.
    [[nodiscard]] Group root() const;
    /// Whether a visible text contains that.
    [[nodiscard]] bool shows(std::string_view part) const;
    [[nodiscard]] bool showsImage(std::string_view part) const;
    /// Back to front.
    [[nodiscard]] std::vector<std::string> texts() const;
    [[nodiscard]] std::vector<std::string> images() const;
    /// Dead when there is none.
    [[nodiscard]] Node findText(std::string_view text) const;
    [[nodiscard]] Node findImage(std::string_view path) const;
    [[nodiscard]] Node findName(std::string_view name) const;
    /// The files that were needed and not found since the last call.
    [[nodiscard]] std::vector<std::string> missing();
    /// Writes a PNG, and gives the number of draw calls.
    int shot(const std::filesystem::path& file);

    // The server.
    /// The request strings since the last call of either, without the account suffix; and with it.
    [[nodiscard]] std::vector<std::string> requests();
    [[nodiscard]] std::vector<std::string> wholeRequests();
    /// How many requests this run has sent; one that rose since the last frame is still on its way.
    [[nodiscard]] int requestsSent() const { return requestCount_; }
    [[nodiscard]] bool hasServer() const { return server_ != nullptr; }
    [[nodiscard]] server::LocalServer& server() { return *server_; }
    /// Has the local server refuse the next request of that code; `server().setFault` does more.
    void refuse(int code, std::string_view text);
    /// Holds back the reply to the next request of that code until the scene that sent it has gone.
    void answerLate(int code);
    /// The same for the next body posted to an earlier script, or to one operation of it ("mainStatus").
    void answerLate(std::string_view script, std::string_view operation);
    /// Whether such a reply is held back now.
    [[nodiscard]] bool holdsReply() const { return holding_; }
    /// Changes a field of the app-master record, from the next scene load on.
    void setAppMaster(std::string_view field, const Record& value);
    /// The account number; -1 without an account.
    [[nodiscard]] int uid() const;

private:
    [[nodiscard]] Problem prepare();
    [[nodiscard]] Problem startServer();
    /// Of the client: the data folder, or its player's own.
    [[nodiscard]] std::filesystem::path clientFolder() const;
    void launch(bool loggedIn);
    void logIn();
    void tapFound(std::optional<Point> point, std::string_view what);
    void heard(const std::string& request);
    void releaseWhenSceneHasGone();

    GameOptions options_;
    OnFailure fail_;
    std::optional<disk::ScratchFolder> scratch_;
    Deployment deployment_;
    std::atomic<Timestamp> now_;
    std::vector<std::string> requests_;
    int requestCount_ = 0;
    int launches_ = 0;
    std::optional<int> lateCode_;
    /// "playerdata_proc.php t@mainStatus", or the script's name and a space for any of its bodies.
    std::optional<std::string> lateScript_;
    bool holding_ = false;
    Owner heldBy_;
    std::unique_ptr<server::LocalServer> server_;
    std::unique_ptr<Application> application_;
};

} // namespace torva
