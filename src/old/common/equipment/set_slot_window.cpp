/*
 * Offers one item for an equipment slot: the upper panel describes it and can set it, and the area
 * below can compose it from its recipe. `build` draws everything from the item master and the
 * local counts, and runs again after a composition so that the new counts show. The area holds a
 * stack of panels, where an ingredient with a recipe of its own adds a level and pressing a
 * panel's thumbnail leads back. A successful set writes the local tables, reloads the heroes and
 * closes the window, while a composition leaves it open. `close` is the one way out and runs once.
 */
#include "old/common/equipment/set_slot_window.hpp"

#include "base/text_tools.hpp"
#include "core/earlier_masters.hpp"
#include "core/earlier_words.hpp"
#include "core/layers.hpp"
#include "core/loading_indicator.hpp"
#include "core/scene_manager.hpp"
#include "core/settings.hpp"
#include "core/sound_player.hpp"
#include "core/text_table.hpp"
#include "old/common/data/local_database.hpp"
#include "old/common/data/local_readers.hpp"
#include "old/common/data/script_request.hpp"
#include "old/common/draw_text.hpp"
#include "old/common/frame/close_mark.hpp"
#include "old/common/frame/navigator.hpp"
#include "old/common/frame/popup.hpp"
#include "old/common/frame/story_progress.hpp"
#include "old/common/frame/top_values.hpp"
#include "old/common/thumbnails.hpp"
#include "platform/tween.hpp"
#include "scenes/common/guide/pointer.hpp"
#include "toolkit/back_button.hpp"
#include "toolkit/button.hpp"
#include "toolkit/image.hpp"
#include "toolkit/popup.hpp"
#include "toolkit/press.hpp"
#include "toolkit/scroll_view.hpp"
#include "toolkit/toast.hpp"
#include "toolkit/window.hpp"

#include <fmt/format.h>

namespace torva::old {
namespace {

constexpr Size upperSize{300, 165};
constexpr Size panelSize{320, 170};
constexpr Color yellow = rgb(255, 230, 0);
constexpr Color shortRed = rgb(255, 60, 60);
constexpr Color statusBlue = rgb(110, 150, 255);
constexpr double raiseMs = 200;

/// Where the set button stands in the upper panel: under the tutorial pointer's hole, with a recipe; a place lower
/// without one, where the compose button would be.
constexpr Point setPlace{-114, 13};
constexpr Point lowerPlace{-114, 55};

// Reads the local table at each call, so counts are current as soon as a change has been written
// there.
int owned(int no) {
    return loadItemData(no)["qty"].integer();
}

// One level of the composition stack. `item` stays what the level composes, while `shown` moves to
// an ingredient whose quests are looked up.
struct Panel {
    int item = 0;
    std::string view = "mix"; ///< "mix", the recipe, or "get", the quests.
    int shown = 0;            ///< The item of the left column and of the quest view.
    Group group;
};

// Handlers refer to a panel by its index in `panels_`, since adding a level may move the elements
// and leave references dangling.
class SetSlotWindow {
public:
    SetSlotWindow(Group root, Owner scene, SetSlotOptions options, Action onClose)
        : root_(root), scene_(scene), options_(std::move(options)), onClose_(std::move(onClose)) {
        // Without a given key, slot index 2 reads the equipment field "slot2no".
        if (options_.slotKeyNo.empty()) options_.slotKeyNo = fmt::format("slot{}no", options_.slotIndex);
    }

    // The equipment is read once here; the item master row and the owned count are read again by
    // each `build`.
    void open() {
        equipment_ = loadEquipsData(options_.equipId);
        build(true, false);
    }

private:
    // The build.

    void build(bool animated, bool composing) {
        // This takes the old panels with it, so their handles in `panels_` are dropped just below.
        root_.removeChildren();
        // After a composition the upper panel is placed raised at once, so the opening slide
        // counts as done.
        opened_ = composing;
        panels_.clear();
        material_ = getITEMMASTER(options_.slotItemNo);
        // A snapshot for this build. The count text, `canSet` and the change computed in `sendSet`
        // all rest on it.
        qty_ = owned(options_.slotItemNo);
        const Size size = screen::size();
        touchOff(newRect(root_, size.width, size.height)
                     .at(size.width / 2, size.height / 2)
                     .filled(black)
                     .withAlpha(120.0 / 255));
        upper_ = newGroup(root_).at(size.width / 2, composing ? raisedY() : size.height / 2);
        // The panel's art lets the screen show through; an opaque backing keeps the texts readable.
        newRoundedRect(upper_, upperSize.width - 6, upperSize.height - 6, 6).filled(rgb(16, 24, 36));
        touchOff(setImage(upper_, "image/ui/equip/mix/base_top.png"));
        makeCloseMark(upper_, [this] { close(); })
            .withScale(0.45)
            .at(upperSize.width / 2 - 12, -upperSize.height / 2 + 12)
            .named("setSlotClose");
        placeMaterial();
        placeStatuses();
        placeButtons();
        // Must exist before `openComposition`, which empties it, fills it and reads its place.
        area_ = newGroup(root_);
        if (animated) makePopupWindowTransition(upper_);
        if (composing) openComposition(false);
        // Comes last because the hint's hole is worked out from where the upper panel now stands.
        placeHint();
    }

    // The centre that puts the panel's top edge against the header: a header of 40 gives 40 + 82.5
    // = 122.5.
    [[nodiscard]] static double raisedY() { return setting().HEADER_HEIGHT + upperSize.height / 2; }
    [[nodiscard]] Record recipe() const { return decodedField(material_["recipe"]); }

    void placeMaterial() {
        const ItemThumb thumb = makeItemThum(upper_, options_.slotItemNo);
        thumb.group.at(setPlace.x, -42);
        drawText(upper_, material_["name"], {.size = 13, .outline = Outline::Full})
            .anchored(anchor::left)
            .at(-80, -62)
            .fitWidth(150);
        drawText(upper_, fmt::format("所持数:{}", qty_),
                 {.size = 11, .color = qty_ <= 0 ? shortRed : yellow, .outline = Outline::Full})
            .anchored(anchor::left)
            .at(-80, -44);
        // A window opened for the material alone shows no level here and gets no set button in
        // `placeButtons`.
        if (!options_.materialFlag) {
            // The level only colours this line; `canSet` does not look at it.
            const int needed = material_["equipLevel"].integer();
            drawText(upper_, fmt::format("セット可能熟練Lv:{}", needed),
                     {.size = 11,
                      .color = equipment_["lv"].integer() < needed ? shortRed : yellow,
                      .outline = Outline::Full})
                .anchored(anchor::left)
                .at(-80, -28);
        }
        // The raw text is enough to decide on the button; the entries are decoded when the popup
        // opens.
        if (!material_["drop"].text().empty())
            makeRectButton(upper_, "入手方法", {.width = 64, .height = 20, .fill = rgb(42, 58, 82), .size = 10})
                .at(100, -40)
                .named("obtainButton")
                .onPress([this] { obtainPopup(); });
    }

    void placeStatuses() {
        const Group host = newGroup(upper_).at(-75, -14);
        const Group rows = newGroup(host);
        const Record statusList = options_.response["statusList"];
        // Without a status list in the response the item's description takes the place of the
        // rows.
        if (!options_.response.isMap() || !statusList.isList()) {
            drawText(rows, material_["info"], {.wrap = 200, .size = 10, .outline = Outline::Full})
                .anchored(anchor::topLeft)
                .at(0, 0);
        } else {
            // The reply decides which statuses appear, while their order comes from
            // `getStatusName`.
            std::set<std::string> keys;
            for (const Record& key : statusList.values())
                keys.insert(key.text());
            int index = 0;
            for (const Record& status : getStatusName().values()) {
                const std::string key = status["key"].text();
                // Skips a status that the master has no column for, holds as empty text, or that
                // the reply did not list.
                if (material_[key].absent() || material_[key].text().empty() || !keys.contains(key)) continue;
                const double value = material_[key].number();
                // A master column that holds nothing reads as 0, which the list shows greyed like any 0.
                const Color color = value > 0 ? statusBlue : grey(0.5);
                // The index grows only for rows that are drawn, so skipped statuses leave no gaps:
                // the third visible row stands at 40.
                const double y = 8 + 16.0 * index++;
                drawText(rows, status["name"],
                         {.size = 10, .color = value > 0 ? white : grey(0.5), .outline = Outline::Full})
                    .anchored(anchor::left)
                    .at(2, y);
                drawText(rows, fmt::format("＋{}", Record(value).text()),
                         {.size = 10, .color = color, .outline = Outline::Full})
                    .anchored(anchor::right)
                    .at(212, y);
                newRect(rows, 212, 1).at(106, y + 8).filled(grey(0.7)).withAlpha(0.4);
            }
        }
        // Rows are 16 high, so five fit into the 86 and the rest are reached by scrolling.
        sc::set({.group = rows, .maskGroup = host, .controlRect = {107, 0, 215, 86}});
    }

    // Needs one in stock and an empty slot, where a slot number of 0 or less means empty. A filled
    // slot is not replaced from here.
    [[nodiscard]] bool canSet() const { return qty_ > 0 && equipment_[options_.slotKeyNo].integer() <= 0; }

    void placeButtons() {
        const bool composable = !recipeIngredients(recipe()).empty();
        if (!options_.materialFlag) {
            const Button set = makeGeneralButton(upper_, "image/ui/button/button_b.png", "セット", {.size = 13});
            // Multiplies the scale the button came with, so the factors are relative to that and
            // not to the image's own size.
            set.setScale(set.xScale() * 0.5, set.yScale() * 0.65);
            // With a recipe the compose button takes the lower place and the set button moves up.
            // `placeHint` makes the same choice and must be kept in step.
            set.at(composable ? setPlace : lowerPlace).named("setButton");
            if (!canSet()) set.changeEffect();
            // The button keeps its handler even when it is drawn as unavailable, so the condition
            // is asked again at the press.
            set.onPress([this] {
                if (canSet()) sendSet();
            });
        }
        if (composable) {
            const Button compose = makeGeneralButton(upper_, "image/ui/button/button_y.png", "合成", {.size = 13});
            compose.setScale(compose.xScale() * 0.6, compose.yScale() * 0.65);
            compose.at(lowerPlace).named("composeButton");
            // Pressing it again while the area is open resets the stack to the slot's item without
            // a second slide.
            compose.onPress([this] { openComposition(true); });
        }
    }

    // The set.

    void sendSet() {
        // Cleared only on an error, so the player can try again. After a success it stays set,
        // which blocks another request while the heroes reload and the window closes.
        if (setting_) return;
        setting_ = true;
        ScriptBody body("seteq");
        body.item("eqid", equipment_["id"]).item("eq", options_.slotIndex).item("item", options_.slotItemNo);
        retryGetDBdata(root_, "equipment.php", body, [this](const Record& reply) {
            if (reply["result"].is("error") || !reply.isMap()) {
                setting_ = false;
                return (void)makeNotice(reply["messe"].text().empty() ? "エラー" : reply["messe"].text());
            }
            sound().play("sound/ui/equip_matset.wav");
            makeNotice(material_["name"].text() + "\nを セットしました");
            // The reply's `qty` is what is left, while "add" takes a change: with 5 at the last
            // build and 4 in the reply, -1 is added.
            controllLocalDB("items", Record::map({{"add", Record::map({{"no", options_.slotItemNo},
                                                                       {"qty", reply["qty"].number() - qty_}})}}));
            if (reply["equip"].isMap()) controllLocalDB("equips", Record::map({{"save", reply["equip"]}}));
            // Recorded while the tutorial is still running; `placeHint` reads the same flag and
            // shows nothing once it is set.
            if (!tutorialEndCheck() && !checkPlayerFlags("weaponSlotSet"))
                setPlayerFlags("weaponSlotSet", {.save = true});
            // Worked out before the reload and captured by value, so that the step after `close`
            // does not read the window's members.
            const bool rare = material_["grade"].integer() >= 3;
            // The window closes only when the reload is through, so `onClose` runs after the local
            // tables have been updated.
            localDBreload(root_, "heroes", [this, rare] {
                close();
                if (rare) makeLocalTutorial("materialRare3");
            });
        });
    }

    // The obtain popup.

    void obtainPopup() {
        const Popup popup = makePopupWindow({.width = 220, .height = 250, .closeMode = CloseMode::CornerButton});
        insertPopup(root_, popup);
        setWindowTitle(popup, "入手方法").at(0, -125);
        const Group host = newGroup(popup).at(0, -100);
        const Group rows = newGroup(host);
        int index = 0;
        // Entries whose stage the local master lacks are passed over without advancing the index,
        // so the plates stay 30 apart: 16, 46, 76.
        for (const Record& entry : decodedField(material_["drop"]).values()) {
            const Record stage = stageRow(entry);
            if (!stage.isMap()) continue;
            questPlate(rows, {0, 16 + 30.0 * index++}, stageCaption(entry, stage),
                       stage["type"].is(1) ? QuestTint::Hard : QuestTint::None,
                       [this, entry, stage] { openCheck(entry, stage); });
        }
        sc::set({.group = rows, .maskGroup = host, .controlRect = {0, 0, 210, 215}});
    }

    /// The campaign row of a drop entry; absent when the local master has none.
    static Record stageRow(const Record& entry) {
        const Record row = loadCampaingMaster({{"chapter", entry["chapter"]}, {"no", entry["stage"]}});
        return row.isMap() ? row : Record();
    }

    // Chapter 3 with a stage of type 1 reads "3章", the stage's name and "(ハード)".
    static std::string stageCaption(const Record& entry, const Record& stage) {
        std::string caption = fmt::format("{}章 {}", entry["chapter"].text(), stage["name"].text());
        if (stage["type"].is(1)) caption += "(ハード)";
        return caption;
    }

    // Hard and Trial colour the plate; Closed alters both the plate and its caption.
    enum class QuestTint { None, Hard, Trial, Closed };

    static void questPlate(Group parent, Point place, const std::string& caption, QuestTint tint, Action onPress) {
        const Group plate = newGroup(parent).at(place);
        const Image image = setImage(plate, "image/ui/equip/mix/base_quest.png");
        if (tint == QuestTint::Hard) image.setFill(rgb(255, 120, 120));
        if (tint == QuestTint::Trial) image.setFill(rgb(120, 160, 255));
        if (tint == QuestTint::Closed) image.changeEffect();
        const bool closed = tint == QuestTint::Closed;
        drawText(plate, caption,
                 {.size = 10, .color = closed ? grey(0.3) : white, .outline = closed ? Outline::None : Outline::Full})
            .at(0, 0)
            .fitWidth(190);
        // A Closed plate takes presses too; what a press then does is up to the caller's action,
        // which in `questRow` shows a notice.
        Push(plate, std::move(onPress));
    }

    // Asks the server whether the stage may be entered and changes the view only on "OK". The
    // request carries the stage number alone; chapter and map number serve the jump afterwards.
    void openCheck(const Record& entry, const Record& stage) {
        ScriptBody body("opencheck");
        body.item("cid", entry["stage"]);
        // Captures the two records by value and not `this`, so the answer needs nothing from the
        // window.
        retryGetDBdata(root_, "main_campaign.php", body, [entry, stage](const Record& reply) {
            if (reply["result"].is("OK")) {
                gm().setView("mode_map", Record::map({{"startChapterNo", entry["chapter"]},
                                                      {"startMapNo", stage["mapno"]},
                                                      {"startStageNo", entry["stage"]}}));
                return;
            }
            makeNotice(reply["messe"].text().empty() ? "まだいけません" : reply["messe"].text());
        });
    }

    // The composition area.

    void openComposition(bool animated) {
        // Each opening starts afresh at the slot's item, whatever depth the stack had reached.
        area_.removeChildren();
        for (Panel& panel : panels_)
            panel.group.remove();
        panels_.clear();
        pushPanel(options_.slotItemNo);
        // Only the first opening of a build slides in; the upper panel stands raised after it.
        if (!animated || opened_) return;
        opened_ = true;
        // The area starts 120 lower at half alpha and returns to its place in the same 200 ms in
        // which the upper panel rises.
        const double areaY = area_.y();
        area_.setY(areaY + 120);
        area_.setAlpha(0.5);
        tween::to(area_, {.time = raiseMs, .y = areaY, .alpha = 1, .easing = Easing::OutSine});
        tween::to(upper_, {.time = raiseMs, .y = raisedY(), .easing = Easing::OutSine});
    }

    void pushPanel(int item) {
        // An item without ingredients gets no level, so the stack can stay empty.
        if (recipeIngredients(decodedField(getITEMMASTER(item)["recipe"])).empty()) return;
        const Size size = screen::size();
        Panel panel{item, "mix", item, newGroup(area_)};
        // Puts the panel's lower edge on the top of the footer.
        panel.group.at(size.width / 2, size.height - setting().FOOTER_HEIGHT - panelSize.height / 2);
        panels_.push_back(panel);
        drawPanel(panels_.size() - 1);
    }

    // Clears and redraws one level from its `view` and `shown`; whoever changes those fields calls
    // this afterwards.
    void drawPanel(std::size_t index) {
        Panel& panel = panels_[index];
        const Group group = panel.group;
        group.removeChildren();
        newRect(group, panelSize.width - 4, panelSize.height - 4).filled(rgb(16, 24, 36));
        touchOff(setImage(group, "image/ui/equip/mix/base_bottom.png"));
        // Undoes the group's own position, which leaves the button at 24, 24 of the screen.
        setBackButton(group, [this] { close(); }).at(-screen::size().width / 2 + 24, -group.y() + 24);
        const double left = -panelSize.width / 2 + 42;
        drawText(group, "入手方法", {.size = 10, .outline = Outline::Full}).at(left, -panelSize.height / 2 + 16);
        const Record shown = getITEMMASTER(panel.shown);
        const ItemThumb thumb = makeItemThum(group, panel.shown);
        // Brings the thumbnail to a width of 48; the lower bound of 1 keeps a width of 0 from
        // dividing by zero.
        thumb.group.setScale(thumb.group.xScale() * 48 / std::max(1.0, thumb.getWidth()));
        thumb.group.at(left, -22).named("panelThumb");
        drawText(group, shown["name"], {.size = 10, .color = yellow, .outline = Outline::Full})
            .at(left, 14)
            .fitWidth(76);
        Push(thumb.group, [this, index] { thumbPressed(index); });
        const Group view = newGroup(group).at(40, 0);
        if (panel.view == "mix")
            recipeView(view, index);
        else
            questView(view, panel.shown);
    }

    // Leads one step back. On a deeper level's recipe it removes that level and uncovers the one
    // below; on a quest view it returns to the recipe. On the first level's recipe it opens the
    // quests of the item itself.
    void thumbPressed(std::size_t index) {
        Panel& panel = panels_[index];
        // Forgets an ingredient chosen earlier, so the redrawn panel shows the level's own item
        // again.
        panel.shown = panel.item;
        if (panel.view == "mix" && panels_.size() > 1) {
            // The group goes before its entry is popped, and the return follows at once because
            // `panel` no longer refers to anything.
            panel.group.remove();
            panels_.pop_back();
            return;
        }
        panel.view = panel.view == "mix" ? "get" : "mix";
        drawPanel(index);
    }

    void recipeView(Group view, std::size_t index) {
        const int item = panels_[index].item;
        const Record master = getITEMMASTER(item);
        const Record decoded = decodedField(master["recipe"]);
        const double top = -panelSize.height / 2;
        drawText(view, master["name"], {.size = 11, .outline = Outline::Full}).at(0, top + 14).fitWidth(200);
        drawText(view, "必要素材", {.size = 9, .color = yellow, .outline = Outline::Full}).at(0, top + 28);
        const Group host = newGroup(view).at(0, top + 36);
        const Group rows = newGroup(host);
        int row = 0;
        for (const Record& ingredient : recipeIngredients(decoded)) {
            const int no = ingredient["no"].integer();
            // An ingredient without a `qty` counts as one.
            const int needed = ingredient["qty"].integer(1);
            const int have = owned(no);
            const Group line = newGroup(rows).at(0, 14 + 28.0 * row++);
            const ItemThumb thumb = makeItemThum(line, no);
            thumb.group.setScale(thumb.group.xScale() * 24 / std::max(1.0, thumb.getWidth()));
            thumb.group.at(-100, 0);
            if (have < needed) thumb.changeEffect();
            drawText(line, getITEMMASTER(no)["name"], {.size = 10, .outline = Outline::Full})
                .anchored(anchor::left)
                .at(-84, 0)
                .fitWidth(110);
            // The needed amount stands before the owned one: needing 3 with 5 in stock reads
            // "3/5", the 3 in green, or in red when stock is short.
            drawText(line, Record(needed),
                     {.size = 10, .color = have < needed ? shortRed : rgb(60, 255, 60), .outline = Outline::Full})
                .anchored(anchor::right)
                .at(72, 0);
            drawText(line, fmt::format("/{}", have), {.size = 10, .outline = Outline::Full})
                .anchored(anchor::left)
                .at(74, 0);
            // A nearly transparent rectangle over the whole line, so that a press anywhere along
            // it counts, not just on the thumbnail.
            const Shape hit = newRect(line, 230, 26).withAlpha(0.01);
            hit.setName(fmt::format("ingredient{}", no));
            Push(hit, [this, index, no] { ingredientPressed(index, no); });
        }
        // Three rows of 28 fit into the 86; further ingredients scroll.
        sc::set({.group = rows, .maskGroup = host, .controlRect = {0, 0, 236, 86}});
        drawText(view, "必要", {.size = 10, .outline = Outline::Full}).at(-90, panelSize.height / 2 - 24);
        setImage(view, "image/ui/general/icon_gold.png").withScale(0.15).at(-68, panelSize.height / 2 - 24);
        drawText(view, number_format(decoded["cost"].number()), {.size = 10, .outline = Outline::Full})
            .anchored(anchor::left)
            .at(-58, panelSize.height / 2 - 24);
        const Image run = setImage(view, "image/ui/equip/mix/bt_mixrun.png").withScale(0.5);
        run.at(70, panelSize.height / 2 - 24).named("mixRun");
        // No stock or money is checked before sending; the server decides, and `composeRefusal`
        // words its refusal.
        Push(run, [this, item] { compose(item); });
    }

    void ingredientPressed(std::size_t index, int no) {
        // An ingredient that can itself be composed opens a new level on top; any other shows its
        // quests within the present panel.
        if (!recipeIngredients(decodedField(getITEMMASTER(no)["recipe"])).empty()) return pushPanel(no);
        Panel& panel = panels_[index];
        panel.shown = no;
        panel.view = "get";
        drawPanel(index);
    }

    void compose(int item) {
        if (composing_) return;
        // Cleared by every answer, unlike `setting_`, because the window stays open and may
        // compose again.
        composing_ = true;
        ScriptBody body("composition");
        body.item("no", item);
        retryGetDBdata(root_, "equipment.php", body, [this, item](const Record& reply) {
            composing_ = false;
            if (!reply["result"].is("OK")) return (void)makeNotice(composeRefusal(reply));
            sound().play("sound/ui/equip_mix.wav");
            makeNotice(getITEMMASTER(item)["name"].text() + "を合成しました");
            // Each entry carries the counts before and after, for what was used as well as for
            // what was made: 4 before and 1 after add -3. This has to come before `build`, which
            // reads the counts back.
            for (const auto& [no, change] : reply["item"].entries())
                controllLocalDB(
                    "items",
                    Record::map({{"add", Record::map({{"no", Record(no).integer64()},
                                                      {"qty", change["aqty"].number() - change["bqty"].number()}})}}));
            setTopValue(true);
            // Redraws without the opening transition, with the area open on the slot's item;
            // deeper levels are not restored.
            build(false, true);
        });
    }

    // The server's message goes first, then the wording for its `info` code, then the general text
    // for any code not listed.
    static std::string composeRefusal(const Record& reply) {
        if (!reply["messe"].text().empty()) return reply["messe"].text();
        const std::string info = reply["info"].text();
        if (info == "recipe") return "レシピがありません";
        if (info == "money") return getWord("gold") + "が足りません";
        if (info == "item") return "アイテムが足りません";
        return getTextData(10014);
    }

    void questView(Group view, int item) {
        const double top = -panelSize.height / 2;
        // The heading keeps naming the slot's item; the line under it names the item whose quests
        // are listed.
        drawText(view, material_["name"], {.size = 11, .outline = Outline::Full}).at(0, top + 14).fitWidth(200);
        const Record master = getITEMMASTER(item);
        drawText(view, master["name"].text() + " の入手クエスト",
                 {.size = 9, .color = yellow, .outline = Outline::Full})
            .at(0, top + 28)
            .fitWidth(220);
        const Group host = newGroup(view).at(0, top + 38);
        ScriptBody body("checkDropEx");
        body.item("no", item);
        // The request is tied to this view's `host` and not to the root, as the rows belong to a
        // view that the next redraw of the panel removes.
        retryGetDBdata(host, "inventory.php", body,
                       [this, host, master](const Record& reply) { questRows(host, master, reply); });
    }

    void questRows(Group host, const Record& master, const Record& reply) {
        const Group rows = newGroup(host);
        const Record drops = decodedField(master["drop"]);
        const bool hasList = reply["list"].isList();
        // The notice needs both sources to be empty: no drop text in the master and no list in the
        // reply.
        if (master["drop"].text().empty() && !hasList) {
            drawText(rows, "入手できるクエストがありません", {.size = 10, .outline = Outline::Full}).at(0, 30);
            return;
        }
        std::vector<std::vector<Record>> groups;
        // The reply's entries come first and the master's drops second, with a line between them
        // when both exist.
        if (hasList) groups.push_back(reply["list"].values());
        if (drops.isList()) groups.push_back(drops.values());
        double y = 14;
        for (std::size_t group = 0; group < groups.size(); ++group) {
            if (group > 0) {
                // After two rows y has gone from 14 to 70, so the line lies at 64 and the next
                // group starts at 74.
                setImage(rows, "image/ui/line/line.png").withScale(0.4, 0.5).at(0, y - 6);
                y += 4;
            }
            for (const Record& entry : groups[group]) {
                // A row that was not drawn takes up no height.
                if (!questRow(rows, entry, y)) continue;
                y += 28;
            }
        }
        sc::set({.group = rows, .maskGroup = host, .controlRect = {0, 0, 236, panelSize.height - 48}});
    }

    /// One quest row at y; false when its stage is not in the local master.
    bool questRow(Group rows, const Record& entry, double y) {
        // An entry with a chapter is a campaign stage, whose name and map number come from the
        // local master; others bring their own name.
        if (entry["chapter"].present()) {
            const Record stage = stageRow(entry);
            if (!stage.isMap()) return false;
            questPlate(rows, {0, y}, stageCaption(entry, stage),
                       stage["type"].is(1) ? QuestTint::Hard : QuestTint::None,
                       [this, entry, stage] { openCheck(entry, stage); });
            return true;
        }
        const bool trial = entry["cate"].is("ordeal");
        // Only a trial can be closed, and only by an explicit `open` of 0.
        const bool closed = trial && entry["open"].is(0);
        // A ready entry is taken as no hard stage, whatever it carries.
        QuestTint tint = QuestTint::None;
        if (closed)
            tint = QuestTint::Closed;
        else if (trial)
            tint = QuestTint::Trial;
        questPlate(rows, {0, y}, entry["name"].text(), tint, [this, entry, trial, closed] {
            if (closed)
                return (void)makeNotice(entry["messe"].text().empty() ? "今はいけません" : entry["messe"].text());
            if (trial) return (void)gm().setView("mode_adventure", Record::map({{"phase", 30}}));
            // Wraps the map number as a stage record, since that is the one field `openCheck`
            // reads from its second argument.
            openCheck(entry, Record::map({{"mapno", entry["mapno"]}}));
        });
        return true;
    }

    // The tutorial's hint, over the set button, which goes with the window.

    void placeHint() {
        // Shown only while the tutorial is running and no slot has been set yet.
        if (tutorialEndCheck() || checkPlayerFlags("weaponSlotSet")) return;
        deleteTutoInfo();
        // Each `build` comes through here again, so the hint of the previous one has to go first.
        removeHint();
        // Hangs on the layer and not on `root_`, so removing the root would leave it standing;
        // `close` takes it down itself.
        hint_ = newGroup(layers().front_ui).named("setSlotHint");
        // The hole lies over the set button wherever it stands, so that the veil never leaves the player no way on.
        const Point place = recipeIngredients(recipe()).empty() ? lowerPlace : setPlace;
        // Adds the button's offset to the panel's centre: a panel at 160, 284 with the upper place
        // gives a hole at 46, 297.
        const Point hole{upper_.x() + place.x, upper_.y() + place.y};
        hint_.insert(makeTutoPointCiecle({.hole = hole, .xScale = 1.35, .yScale = 0.7, .mask = "mask_r"}));
        hint_.insert(makeLocalNavi("weaponMix-6", {250, screen::middle().y + 120}));
    }

    void removeHint() {
        // The navigator and the pointer are taken down only when this window has put a hint up, so
        // another screen's are left alone.
        if (!hint_.alive()) return;
        hint_.remove();
        removeLocalNavi();
        removeTutoPointer();
    }

    void close() {
        // The close mark, the back button and a finished set all lead here, so a second call must
        // do nothing.
        if (closed_) return;
        closed_ = true;
        removeHint();
        const auto done = onClose_;
        const Group root = root_;
        const Group upper = upper_;
        // The composition goes at once, while the upper panel zooms out; the root is removed when
        // that transition ends.
        area_.removeChildren();
        closePopupWindowTransition(upper, PopupTransition::Zoom, [root] { root.remove(); });
        // Runs right after the transition has been started, from a copy, and does not wait for its
        // end.
        if (done) done();
    }

    Group root_;
    Owner scene_;
    SetSlotOptions options_;
    Action onClose_;
    Record equipment_;
    Record material_;
    // The owned count as of the last `build`, not a live figure.
    int qty_ = 0;
    Group upper_;
    Group area_;
    Group hint_;
    // The last element is the level on top; the first belongs to the slot's item.
    std::vector<Panel> panels_;
    bool setting_ = false;
    bool composing_ = false;
    bool opened_ = false;
    bool closed_ = false;
};

} // namespace

// A single ingredient may arrive as a bare map and is wrapped into a list of one. An empty result
// is how the callers recognise an item that cannot be composed.
std::vector<Record> recipeIngredients(const Record& recipe) {
    const Record inner = recipe["recipe"];
    if (inner.isList()) return inner.values();
    if (inner.isMap()) return {inner};
    return {};
}

// Accepts a field that is already decoded as well as JSON text; empty text gives an empty record
// without being parsed.
Record decodedField(const Record& text) {
    if (text.isCollection()) return text;
    const std::string json = text.text();
    if (json.empty()) return {};
    return Record::parse(json);
}

void makeSetSlotWindow(Owner scene, SetSlotOptions options, Action onClose) {
    const Group root = newGroup(layers().front_ui).named("setSlotWindow");
    root.attach<SetSlotWindow>(root, scene, std::move(options), std::move(onClose)).open();
}

} // namespace torva::old
