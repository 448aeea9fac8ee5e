#pragma once

#include "core/reply.hpp"
#include "core/scene.hpp"
#include "old/union/rules/union_rules.hpp"
#include "platform/display.hpp"
#include "toolkit/image.hpp"
#include "toolkit/popup.hpp"
#include "toolkit/text.hpp"

#include <functional>

namespace torva::old::unions {

/// The earlier union: the join view for a player without one, else the hub with its windows. Whatever the views
/// share lives here; each view is built by a function of its own file.
class UnionScene : public Scene {
public:
    void init(const Record& post) override;
    void play() override;
    void touch(const TouchEvent& event) override;
    void final() override;

    // What the load step took from the server.
    Record unionInfo = Record::map();
    Record unionSysInfo = Record::list();
    Record donateNotice = Record::list();
    Record donate = Record::map();
    Record chapterData;
    Record tableData = Record::map();
    Record missionOpen;
    int userPost = 0;
    int createCost = 300;
    std::string createText;
    std::string leaveText;
    bool showUnionRanking = false;
    std::string unionExpBgPath = "image/document/icon/frame/quality4_BG.png";
    std::string unionExpPath = "image/ui/union/unionexp.png";
    TextLimits textData;
    bool messageBatchVisible = false;
    std::string caseName;

    // The board's poll.
    double chatUpdateTime = 60000;
    PollGate poll;
    Group messageGroup; ///< The open board's list; none while it is closed.
    Image messageBatch; ///< The board button's badge.
    std::function<void(const Record& lines)> appendMessages;
    Text missionLimitTime; ///< A running mission's remaining time; none while no such view shows.
    Image homeBadge;       ///< The hub's badge of waiting applications.

    // The groups, bottom to top.
    Group gameGroup;
    Group bgGroup;
    Group mainGroup;
    Group windowGroup;
    /// A window's back button, on the layer above the scene: it goes with the scene, however the scene is left.
    Image windowBack;

    [[nodiscard]] int gid() const { return unionInfo["gid"].integer(); }
    /// Takes over what a 4651 reply says of the union; the load step also takes the texts and limits.
    void takeUnion(const Reply& reply, bool whole);
    void initView();
    /// A list of log records, scrolling in the host.
    void recordList(Group host, const Record& records, double x = 0, double y = -140, double viewHeight = 160);
    struct CheckWindowOptions {
        double height = 150;
        std::optional<Point> position;
    };
    /// A yes/no window; "はい" runs the action first and then closes it. The caller adds its message.
    Popup checkWindow(Action onYes, const CheckWindowOptions& options);
    Popup checkWindow(Action onYes) { return checkWindow(std::move(onYes), {}); }
    /// Files `new_items` of a reply into the player's items.
    static void updateItem(const Reply& reply);
    /// Sends the 4652 check and runs `open` only when the player still belongs to the union.
    void membershipCheck(Action open);
    /// Shows the badge exactly when applications wait.
    void applicationBadgeCheck(Node badge);
    void putMenus() const;
    static void removeMenus();
    void leaveTo(std::string_view scene, const Record& post = {});

private:
    enum class Phase { Start = 0, Loading = 1, Loaded = 10, Shown = 20 };
    void initFucn();
    void pollStep();
    void receivePoll(const Reply& reply);

    Phase phase_ = Phase::Start;
};

// The views, each in a file of its own.
void joinView(UnionScene& scene);
void mainView(UnionScene& scene);
void openShop(UnionScene& scene);
void openManagement(UnionScene& scene);
void openConstruction(UnionScene& scene);
void openBoard(UnionScene& scene);
/// The board button and the notice panel of the hub.
void addBoardControls(UnionScene& scene, Group hub);

/// The ten emblems, four to a row, with a frame on the chosen one (emblem 0 at first); "決定" hands the choice over.
void pickEmblem(std::function<void(int)> onChosen);
/// The emblem's picture.
[[nodiscard]] std::string emblemPath(int icon);
/// The name of a style number, empty for none of the four.
[[nodiscard]] std::string styleName(int style);
/// A member's head picture, of character 16 when none is named.
[[nodiscard]] std::string headPath(const Record& favoritePartner);

} // namespace torva::old::unions
