/*
 * Sends a skip request, files what it brought and cost, and plays the runs back one at a time.
 * runSkipCamp handles the reply: fileSkip first, then, if the scene still lives, either a toast or
 * a SkipResults attached to a new root. In the window, reveal shows a run's heading and hands over
 * to revealDrop or revealNoDrop, whose last animation moves cursor_ down and calls reveal for the
 * next run. After the last run ready_ is set, and from then on close() can remove the window and
 * report to the caller.
 */
#include "old/common/campaign/campaign_skip.hpp"

#include "core/earlier_masters.hpp"
#include "core/layers.hpp"
#include "core/sound_player.hpp"
#include "core/text_table.hpp"
#include "old/common/data/earlier_state.hpp"
#include "old/common/data/local_database.hpp"
#include "old/common/data/local_readers.hpp"
#include "old/common/data/script_request.hpp"
#include "old/common/draw_text.hpp"
#include "old/common/frame/top_values.hpp"
#include "old/common/store/rare_shop_view.hpp"
#include "old/common/thumbnails.hpp"
#include "platform/clock.hpp"
#include "platform/runtime.hpp"
#include "platform/tween.hpp"
#include "toolkit/back_button.hpp"
#include "toolkit/image.hpp"
#include "toolkit/press.hpp"
#include "toolkit/scroll_view.hpp"
#include "toolkit/toast.hpp"
#include "toolkit/window.hpp"

namespace torva::old {
namespace {

constexpr Point windowCentre{160, 220};
constexpr Size windowSize{270, 300};
// Cursor positions are screen heights; contentY turns them into places within the scrolling
// content.
constexpr double firstCursor = 150;
constexpr double scrollFrom = 240;

// Kept per run and reached through skipLevelUpView(), so the level-up window can register itself
// without this code knowing it.
struct SkipHooks {
    std::function<void(Owner, const Record&)> levelUp;
};

/// The result window: the veil and frame, the scrolling content, and the reveal of one run after the other.
class SkipResults {
public:
    SkipResults(Owner scene, Record reply, std::function<void(const SkipDone&)> onDone)
        : scene_(scene), reply_(std::move(reply)), onDone_(std::move(onDone)) {}

    void open(Group root) {
        root_ = root;
        // The blocker stands on the layer above the scenes: it goes with the results, however they are left.
        const Group front = newGroup(layers().front_ui).named("noop");
        blocker_ = newBlocker(front);
        // While the runs come in; then the results take the key and close.
        holdBackKey(blocker_);
        root.onRemove([front] { front.remove(); });
        addFrame();
        addHeader();
    }

private:
    void addFrame() {
        const Size shape = screen::size();
        // Begins 35 below the top and ends 55 above the foot, leaving both edges of the screen
        // uncovered.
        const Shape veil = newRect(root_, shape.width, shape.height - 90)
                               .anchored(anchor::top)
                               .at(shape.width / 2, 35)
                               .filled(rgb(10, 10, 10))
                               .withAlpha(200.0 / 255);
        const GeneralWindow frame =
            makeGeneralWindow(root_, {.center = windowCentre, .width = windowSize.width, .height = windowSize.height});
        // Veil and window both lead to close(), which ignores them until the last run has been
        // shown.
        for (const Node closer : {Node(veil), Node(frame)})
            onTapped(closer, [this] { close(); });
        markBackWay(root_, windowCentre, [this] { close(); });
        const Group host = newGroup(root_);
        content_ = newGroup(host);
        view_ = sc::set({.group = content_,
                         .maskGroup = host,
                         .controlRect = {windowCentre.x, windowCentre.y - windowSize.height / 2, windowSize.width,
                                         windowSize.height},
                         .scroll = {.inset = 10, .width = 3}});
        // Nothing can be scrolled at first; reveal() enlarges the range as the runs come in.
        view_.setViewHeight(0);
    }

    void addHeader() {
        // The sum is 30, the same as contentY(105).
        const Group header = newGroup(content_).at(160, 105 - windowCentre.y + windowSize.height / 2 - 5);
        setImage(header, "image/ui/general/base_1.png");
        newText(header, getTextData(90027), {.size = 18, .color = black});
        header.setScale(0.1);
        // The first run waits until the title has grown to full size; each later step is started
        // by the end of the one before.
        tween::to(header, {.time = 300, .scale = 1, .easing = Easing::OutSine, .onComplete = [this] { reveal(1); }});
    }

    /// Content coordinates: the content's top stands at the window's top.
    [[nodiscard]] double contentY(double screenY) const {
        // The window's top is at 220 - 150 = 70, so the first cursor of 150 becomes 75.
        return screenY - (windowCentre.y - windowSize.height / 2) - 5;
    }

    void reveal(int run) {
        const Record runs = reply_["list"];
        // Runs are counted from 1, so a reply without runs goes straight to the end and the window
        // can be closed at once.
        if (run > runs.size()) {
            // Removes the whole group on the upper layer, blocker included, so that taps reach the
            // window again.
            blocker_.parent().remove();
            ready_ = true;
            return;
        }
        // Serves as both range and position, which keeps the newest run in view. Cursors of 150
        // and 250 give 0 and 10, one of 350 gives 110.
        const double target = cursor_ > scrollFrom ? cursor_ - scrollFrom : 0;
        view_.setViewHeight(target);
        view_.setYpos(target, 800);
        const Record entry = runs[run];
        addRunHeading(run, entry);
        std::vector<std::pair<int, double>> drops;
        // The keys are item numbers written as text; std::stoi throws on anything else.
        for (const auto& [no, qty] : entry["drop"].entries())
            drops.emplace_back(std::stoi(no), qty.number());
        if (drops.empty()) return revealNoDrop(run);
        // Tied to the content, so a window removed early gets no further steps.
        after(content_, 250, [this, run, drops] { revealDrop(run, drops, 1); });
    }

    void addRunHeading(int run, const Record& entry) {
        const double y = contentY(cursor_);
        const Group bar = newGroup(content_).at(160, y);
        // The scales are of the pictures' own pixels here, not over the half scale of `setImage`.
        setImage(bar, "image/ui/general/red_bar.png").withScale(0.4, 0.25).withAlpha(0.6);
        newText(bar, getTextData(90028, {run}), {.size = 15, .color = white});
        const Image exp = setImage(content_, "image/ui/result/icon_exp.png").withScale(0.4);
        exp.anchored(anchor::left).at(60, y + 22);
        drawText(content_, "+" + entry["exp"].text("0"), {.size = 12, .outline = Outline::Standard})
            .anchored(anchor::left)
            .at(60 + exp.getWidth() + 10, y + 22);
        const Image gold = setImage(content_, "image/ui/general/icon_gold.png").withScale(0.27);
        gold.anchored(anchor::left).at(190, y + 22);
        drawText(content_, entry["gold"].text("0"), {.size = 12})
            .anchored(anchor::left)
            .at(190 + gold.getWidth() + 5, y + 22);
    }

    // Takes the place of the drops and moves the cursor itself, by the height of a run with none.
    void revealNoDrop(int run) {
        const Text line = drawText(content_, getTextData(90029), {.size = 13}).at(160, contentY(cursor_) + 57.5);
        line.setScale(0.01);
        tween::to(line, {.time = 600, .scale = 1, .easing = Easing::OutBack, .onComplete = [this, run] {
                             cursor_ += skipRunHeight(0);
                             reveal(run + 1);
                         }});
    }

    void revealDrop(int run, const std::vector<std::pair<int, double>>& drops, int index) {
        // One past the last drop ends the run. The cursor moves after the pause, so the next
        // heading starts below this run's rows.
        if (index > static_cast<int>(drops.size())) {
            after(content_, 200, [this, run, count = static_cast<int>(drops.size())] {
                cursor_ += skipRunHeight(count);
                reveal(run + 1);
            });
            return;
        }
        const auto& [no, qty] = drops[index - 1];
        const Point at = skipDropPosition(index, cursor_);
        const ItemThumb thumb =
            makeItemThum(content_, no, {.frame = getITEMMASTER(Record(no))["color"].asInteger(), .qty = qty});
        thumb.group.at(at.x, contentY(at.y));
        // Brings the thumbnail to a width of 40: one 80 wide ends at a scale of 0.5 and starts at
        // 0.005.
        const double full = thumb.getWidth() > 0 ? 40 / thumb.getWidth() : 1;
        thumb.group.setScale(full * 0.01);
        sound().play("sound/touch.wav");
        // The next drop starts when this one has its full size. The list is captured by value
        // because the caller's vector may be gone by then.
        tween::to(thumb.group,
                  {.time = 200, .scale = full, .easing = Easing::OutBack, .onComplete = [this, run, drops, index] {
                       revealDrop(run, drops, index + 1);
                   }});
    }

    void close() {
        if (!ready_) return;
        // Cleared at once, so that a second tap or the back key can't close the window twice.
        ready_ = false;
        // The object is attached to root_ and goes with it, so whatever is needed after the
        // removal is copied into locals first.
        const Owner scene = scene_;
        const Record reply = reply_;
        const auto onDone = onDone_;
        root_.remove();
        // Read from the local database, where fileSkip has already taken off the tickets used, so
        // no reply field is needed.
        const SkipDone done{.newQty = loadItemData(skipTicketItem)["qty"].integer()};
        // The level-up view is opened before onDone runs, and is passed over when none has been
        // set.
        if (reply["levelup"].present() && skipLevelUpView()) skipLevelUpView()(scene, reply["levelup"]);
        if (onDone) onDone(done);
    }

    Owner scene_;
    Record reply_;
    std::function<void(const SkipDone&)> onDone_;
    Group root_;
    Group content_;
    ScrollView view_;
    Node blocker_;
    // Screen height of the current run's heading; it grows by skipRunHeight after each run.
    double cursor_ = firstCursor;
    bool ready_ = false;
};

void fileSkip(const Record& reply, int runs) {
    setTopValue();
    // The same item may drop in several runs; each drop is added on its own, so the quantities sum
    // up in the database.
    for (const Record& run : reply["list"].values())
        for (const auto& [no, qty] : run["drop"].entries())
            controllLocalDB("items",
                            Record::map({{"add", Record::map({{"no", Record(std::stoi(no))}, {"qty", qty}})}}));
    // Tickets are taken off by adding a negative quantity: three runs add -3.
    controllLocalDB("items", Record::map({{"add", Record::map({{"no", skipTicketItem}, {"qty", -runs}})}}));
}

} // namespace

std::string skipRefusalText(const Record& reply) {
    if (!reply["messe"].text().empty()) return reply["messe"].text();
    const Record info = reply["info"];
    // An answer with neither words nor a reason is reported as a communication error.
    if (!info.present()) return "通信エラー";
    if (info.is("star")) return "★★★獲得で\nスキップ出来るようになります";
    if (info.is("ticket")) return "スキップチケットが足りません";
    if (info.is("cnt")) return "挑戦回数がありません";
    if (info.is("stamina")) return "スタミナが足りません";
    // An unknown reason gives no text, and runSkipCamp then shows no toast.
    return {};
}

Point skipDropPosition(int index, double cursor) {
    // The fifth drop stands at x 250; the sixth starts again at 70, in the second row.
    if (index <= 5) return {70 + 45.0 * (index - 1), cursor + 55};
    return {70 + 45.0 * (index - 6), cursor + 100};
}

double skipRunHeight(int drops) {
    // The second row stands 100 below the cursor, where the next run's heading would otherwise be,
    // hence 50 more.
    return drops > 5 ? 150 : 100;
}

std::function<void(Owner, const Record&)>& skipLevelUpView() {
    // Returned by reference, so the same call serves to set the view and to use it.
    return perRun<SkipHooks>().levelUp;
}

void runSkipCamp(Owner scene, int campaignNo, int runs, std::function<void(const SkipDone&)> onDone) {
    // Without an AID the text after the sign stays empty and the request is still sent.
    ScriptBody body = ScriptBody::raw("mid@" + (earlier().AID ? std::to_string(*earlier().AID) : std::string()));
    body.item("cid", campaignNo).item("ctime", runs);
    // Sent for the whole run, so that what the runs spent and brought is filed also when the scene has gone before
    // the reply.
    retryGetDBdata(Owner::application(), "proc_campaign_raid.php", body,
                   [scene, runs, onDone = std::move(onDone)](const Record& reply) {
                       // Must precede the test of the scene, or a player who has left would miss
                       // the drops and keep the spent tickets in the local data.
                       if (succeeded(reply)) fileSkip(reply, runs);
                       if (!scene.alive()) return;
                       if (!succeeded(reply)) {
                           if (const std::string text = skipRefusalText(reply); !text.empty() && scene.alive())
                               makeNotice(text);
                           return;
                       }
                       if (reply["rareShop"].is(1)) makeRareShopView(scene, RareShopMode::RareShop);
                       const Group root = newGroup(layers().front_message).named("raidGroup");
                       // The results belong to root, so removing it ends them together with their
                       // timers.
                       root.attach<SkipResults>(scene, reply, onDone).open(root);
                   });
}

} // namespace torva::old
