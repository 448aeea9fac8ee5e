/*
 * Asks the server for one hero's data and shows it in a zooming window: statuses, four equipment
 * slots, an animated figure and the owner's name. makeHeroDetailWindow creates a root group on the
 * front layer and attaches a HeroDetailWindow to it. Its open dims the screen and sends the
 * request, and answered keeps the reply's "sum" record, from which the placing steps draw. The
 * free functions at the end work out the hero's number, the rows of statuses and the name with its
 * grade.
 */
#include "old/common/hero_detail_window.hpp"

#include "base/text_tools.hpp"
#include "core/earlier_masters.hpp"
#include "core/earlier_words.hpp"
#include "core/layers.hpp"
#include "old/common/data/earlier_state.hpp"
#include "old/common/data/local_readers.hpp"
#include "old/common/data/script_request.hpp"
#include "old/common/draw_text.hpp"
#include "old/common/figures/motion_chara.hpp"
#include "old/common/frame/close_mark.hpp"
#include "old/common/thumbnails.hpp"
#include "platform/clock.hpp"
#include "platform/runtime.hpp"
#include "toolkit/image.hpp"
#include "toolkit/popup.hpp"
#include "toolkit/press.hpp"
#include "toolkit/scroll_view.hpp"
#include "toolkit/toast.hpp"
#include "toolkit/waiting_marks.hpp"
#include "toolkit/window.hpp"

#include <array>
#include <fmt/format.h>

namespace torva::old {
namespace {

constexpr std::string_view script = "heropage.php";
constexpr double windowHeight = 350;
constexpr double characterDelayMs = 250;
const Color fontColor = rgb(68, 35, 0);

// The key names two fields of the reply: "equipArmor" holds the item number and "equipArmorData"
// its level, stars and values. The weapon mark chooses between attack and defence labels.
struct Slot {
    std::string_view key;
    std::string_view icon;
    bool weapon;
};
// Drawn from top to bottom in this order.
constexpr std::array slots{Slot{"equipWeapon", "ico_weapon", true}, Slot{"equipArmor", "ico_armor", false},
                           Slot{"equipHelmet", "ico_helmet", false}, Slot{"equipAcce", "ico_amulet", false}};

/// The window that is open, one at a time.
struct OpenWindow {
    Group window;
};

// Lives as an attachment of the root group. The request, the delayed figure and its tap handler
// all capture this object, so it has to stay attached while they can still run.
class HeroDetailWindow {
public:
    HeroDetailWindow(Group root, Record owner, Record hero, std::function<void()> onShown)
        : root_(root), owner_(std::move(owner)), hero_(std::move(hero)), onShown_(std::move(onShown)) {}

    void open() {
        const Size screen = screen::size();
        // The dimmed ground appears at once; the window itself waits for the reply.
        backdrop_ =
            newRect(root_, screen.width, screen.height).at(screen::middle()).filled(black).withAlpha(120.0 / 255);
        ScriptBody body = ScriptBody::raw("proc@param");
        // Without an account the number sent is 0.
        body.item("mid", Record(earlier().AID.value_or(0))).item("cno", heroNumberOf(hero_)).item("other", owner_);
        retryGetDBdata(root_, script, body, [this](const Record& reply) { answered(reply); });
    }

private:
    void answered(const Record& reply) {
        sum_ = reply["sum"];
        // A reply without a "sum" record counts as a failed request: a notice is shown and the
        // root is emptied, ground included. The root itself stays until its opener goes or another
        // window is opened.
        if (!sum_.isMap()) {
            makeNotice("通信エラー\n通信環境の良い所で再度お試し下さい");
            return root_.removeChildren();
        }
        backdrop_.onTouch([](const TouchEvent&) { return true; });
        backdrop_.onTap([](const TapEvent&) { return true; });
        const Point middle = screen::middle();
        window_ = newGroup(root_).at(middle.x, middle.y - 10).named("heroDetail");
        // Set before the placing steps, which take their positions from it; a screen 320 wide
        // gives 290.
        width_ = screen::size().width - 30;
        makeGeneralWindow(window_, {.width = width_, .height = windowHeight});
        placeStatusPanel();
        placeSlots();
        placeCharacterArea();
        placeOwner();
        placeTagAndClose();
        // The caller's function runs when the zoom has ended, and is copied so that the handler
        // does not depend on this object.
        makePopupWindowTransition(window_, PopupTransition::Zoom, [shown = onShown_] {
            if (shown) shown();
        });
    }

    // Positions in the window count from its centre: with a width of 290 the left edge is -145,
    // and the top is -175.
    [[nodiscard]] double left() const { return -width_ / 2; }
    [[nodiscard]] double top() const { return -windowHeight / 2; }

    void placeStatusPanel() {
        const Image panel = setImage(window_, "image/ui/hero/status_base.png");
        panel.setScale(panel.xScale() * 0.9, panel.yScale() * 0.9);
        const double panelWidth = panel.getWidth();
        const double panelHeight = panel.getHeight();
        // Keeps the panel 8 inside the window's right edge and 10 below its top. In a window 290
        // wide, a panel 180 wide is centred at 47 and ends at 137, against the edge at 145. The
        // sizes are read after the scaling above.
        const Point at{width_ / 2 - panelWidth / 2 - 8, top() + panelHeight / 2 + 10};
        panel.at(at);
        const double panelLeft = at.x - panelWidth / 2;
        const Record heroMaster = getHEROMASTER(sum_["no"]);
        drawText(window_, heroMaster["name"].text(), {.size = 13, .color = white})
            .anchored(anchor::left)
            .at(panelLeft + 10, at.y - panelHeight / 2 + 12)
            .fitWidth(panelWidth - 30);
        const Group rows = newGroup(window_);
        double y = 0;
        if (hero_["power"].present()) {
            drawText(rows, getWord("power") + " " + hero_["power"].text(),
                     {.size = 14, .color = rgb(255, 255, 0), .outline = Outline::Full})
                .anchored(anchor::left)
                .at(10, 6);
            // Leaves room for the power line: the first status then stands at 24 and not at 10,
            // with the rest 11 apart.
            y = 14;
        }
        for (const auto& [name, value] : listedStatuses(sum_)) {
            drawText(rows, name + "：", {.size = 10.5}).anchored(anchor::right).at(panelWidth / 2 + 28 - 10, y + 10);
            drawText(rows, value, {.size = 11.5})
                .anchored(anchor::right)
                .at(panelWidth / 2 + 62 - 10, y + 10)
                .scaledBy(0.8, 1);
            y += 11;
        }
        const Group host = newGroup(window_).at(panelLeft, at.y - panelHeight / 2 + 22);
        host.insert(rows);
        rows.setPosition({0, 0});
        // The rows scroll as one group inside the host, which starts 22 below the panel's top,
        // under the hero's name. The view is 115 high, so a long list of statuses does not run out
        // of the panel.
        sc::set({.group = rows,
                 .maskGroup = host,
                 .controlRect = {panelWidth / 2, 0, panelWidth, 115},
                 .scroll = {.inset = 6, .width = 2}});
    }

    void placeSlots() {
        double plateHeight = 0;
        for (std::size_t index = 0; index < slots.size(); ++index) {
            const Slot& slot = slots[index];
            const Image plate = setImage(window_, "image/ui/base/base.png");
            plate.setScale(0.47);
            plateHeight = plate.getHeight();
            // The plates stack without gaps, each a plate's height below the last. At a height of
            // 50 they stand at -12, 38, 88 and 138.
            const double y = -62 + plateHeight + plateHeight * static_cast<double>(index);
            plate.at(0, y);
            const double plateLeft = -plate.getWidth() / 2;
            setImage(window_, fmt::format("image/ui/hero/ico/{}.png", slot.icon))
                .scaledBy(0.7)
                .withAlpha(0.45)
                .anchored(anchor::bottomRight)
                .at(plate.getWidth() / 2 - 4, y + plateHeight / 2 - 2);
            placeSlot(slot, plateLeft, y, plateHeight);
        }
    }

    void placeSlot(const Slot& slot, double plateLeft, double y, double plateHeight) {
        const Record data = sum_[std::string(slot.key) + "Data"];
        const Record no = sum_[slot.key];
        // An empty slot can show in two ways. Without a data record just the text is drawn; with a
        // record but item number 0, further down, the thumbnail is drawn and the text goes over
        // the plate.
        if (!data.isMap()) {
            drawText(window_, "装備していません", {.size = 10}).withAlpha(0.8).at(0, y);
            return;
        }
        const ItemThumb thumb =
            makeItemThum(window_, no.orElse(0), {.lv = data["lv"].integer(), .evo = data["star"].integer()}, true);
        const double size = plateHeight * 0.8;
        // Fits the thumbnail to four fifths of the plate: on a plate 50 high, one 80 high is
        // scaled by 0.5 to 40. The lower bound of 1 avoids dividing by zero when the thumbnail has
        // no height.
        thumb.group.setScale(size / std::max(1.0, thumb.getHeight()));
        thumb.group.at(plateLeft + 8 + size / 2, y);
        if (no.integer() == 0) {
            drawText(window_, "装備していません", {.size = 10}).withAlpha(0.8).at(0, y);
            return;
        }
        const double textLeft = plateLeft + 16 + size;
        drawText(window_, refinedName(getITEMMASTER(no)["name"], data["color"]), {.size = 10, .outline = Outline::Full})
            .anchored(anchor::left)
            .at(textLeft, y - 8)
            .fitWidth(150);
        drawText(window_, "熟練Lv：" + data["lv"].text("0"), {.size = 10}).anchored(anchor::left).at(textLeft, y + 8);
        // Draws one labelled number in a column 62 to the right of the name, shifted down by dy
        // from the plate's middle.
        const auto value = [&](std::string_view label, std::string_view key, double dy) {
            drawText(window_, std::string(label) + number_format(data[key].number()), {.size = 9})
                .anchored(anchor::left)
                .at(textLeft + 62, y + dy);
        };
        // A weapon lists "atk" and "matk", the other slots "def" and "mr".
        value(slot.weapon ? "物理攻撃力：" : "物理防御力：", slot.weapon ? "atk" : "def", 2);
        value(slot.weapon ? "魔法攻撃力：" : "魔法防御力：", slot.weapon ? "matk" : "mr", 13);
    }

    void placeCharacterArea() {
        const Point place{left() + 66, top() + 136};
        const Group loading = newLoadingImg(window_);
        loading.at(place.x, place.y - 50);
        // The figure comes 250 ms later, with a loading mark in its place until then. The timer is
        // tied to the window, not to the root.
        after(window_, characterDelayMs, [this, loading, place] {
            loading.remove();
            // Tests for missing fields, not for zero: a hero with weapon number 0 still gets a
            // figure.
            if (sum_["no"].absent() || sum_["equipWeapon"].absent()) {
                drawText(window_, "キャラクターデータの\n読み込みに失敗しました", {.size = 10})
                    .at(place.x, place.y - 50);
                return;
            }
            const int weapon = sum_["equipWeapon"].integer();
            const CharaOutfit outfit{.type = getITEMMASTER(Record(weapon))["type"].asInteger(),
                                     .weapon = weapon,
                                     .armor = sum_["equipArmor"].integer(),
                                     .helmet = sum_["equipHelmet"].integer()};
            chara_ = newChara(host_, window_, sum_["no"].text(), "idle", outfit);
            chara_.setScale(chara_.xScale() * 1.1);
            chara_.at(place);
            // A nearly transparent rectangle takes the taps for the figure, giving an even target
            // of 140 by 120 whatever the motion's shape.
            const Shape catcher = newRect(window_, 140, 120).at(place.x, place.y - 60).withAlpha(1.0 / 255);
            catcher.named("heroTouch");
            catcher.onTap([this](const TapEvent&) {
                // The index starts at 0 and moves before it is used, so the first tap plays the
                // second motion of the list; after the last it returns to the first.
                motionIndex_ = (motionIndex_ + 1) % std::size(heroDetailMotions);
                chara_.changeAnim(heroDetailMotions[motionIndex_]);
                return true;
            });
        });
    }

    void placeOwner() {
        // The player's own hero needs no owner's name or team level. Both sides are compared as
        // text, so an account number held as a string matches too.
        if (owner_.text() == Record(earlier().AID.value_or(0)).text()) return;
        if (hero_["name"].present())
            drawText(window_, hero_["name"], {.size = 12, .outline = Outline::Full})
                .anchored(anchor::left)
                .at(left() + 12, top() + 14);
        if (hero_["lv"].present())
            drawText(window_, getWord("teamlv") + "：" + hero_["lv"].text(), {.size = 12})
                .anchored(anchor::left)
                .at(left() + 12, top() + 30);
    }

    void placeTagAndClose() {
        const int follow = hero_["follow"].integer();
        // Tags exist for 1 to 3; any other value draws none.
        if (follow >= 1 && follow <= 3)
            setImage(window_, fmt::format("image/ui/friend/tag{}.png", follow))
                .anchored(anchor::topLeft)
                .at(left() - 4, top() - 4);
        // The handler holds the groups themselves and not this object. The root is emptied after
        // the folding ends, so the ground stays up during it.
        makeCloseMark(window_,
                      [root = root_, window = window_] {
                          closePopupWindowTransition(window, PopupTransition::Unfold,
                                                     [root] { root.removeChildren(); });
                      })
            .at(width_ / 2 - 6, top() + 6)
            .named("heroDetailClose");
    }

    Group root_;
    Record owner_;
    Record hero_;
    std::function<void()> onShown_;
    Shape backdrop_;
    Group window_;
    Record sum_;
    double width_ = 290;
    std::shared_ptr<MotionHost> host_ = std::make_shared<MotionHost>();
    Chara chara_;
    std::size_t motionIndex_ = 0;
};

} // namespace

// Uses "no" when the record has it, and otherwise the part of "avatar" before the first dash:
// "12-3" gives 12. Without a dash the whole text is read as the number.
int heroNumberOf(const Record& hero) {
    if (hero["no"].present()) return hero["no"].integer();
    const std::string avatar = hero["avatar"].text();
    return Record(avatar.substr(0, avatar.find('-'))).integer();
}

// Rows follow the order of the status name table, not that of the reply. The three base statuses
// are skipped, as are values that are not above 0.
std::vector<std::pair<std::string, Record>> listedStatuses(const Record& sum) {
    std::vector<std::pair<std::string, Record>> rows;
    for (const Record& status : getStatusName().values()) {
        const std::string key = status["key"].text();
        if (key == "STR" || key == "AGI" || key == "INT") continue;
        if (sum[key].number() > 0) rows.emplace_back(status["name"].text(), sum[key]);
    }
    return rows;
}

// The grade counts from 1, which is also the default, and 1 adds nothing to the name. A grade of 3
// gives "+2".
std::string refinedName(const Record& name, const Record& color) {
    const int grade = color.integer(1);
    return grade > 1 ? fmt::format("{}+{}", name.text(), grade - 1) : name.text();
}

Group makeHeroDetailWindow(Owner opener, const Record& owner, const Record& hero, std::function<void()> onShown) {
    // A reference into the per-run state, so the assignment below also records the new root for
    // the next call to remove.
    Group& open = perRun<OpenWindow>().window;
    if (open.alive()) open.remove();
    const Group root = open = newGroup(layers().front_ui).named("makeHeroDetailWindow");
    // The layer outlives a scene; the window goes with the screen that opened it.
    onFrame(root, [root, opener] {
        if (!opener.alive()) root.remove();
    });
    // Attached before open is called, so the object already belongs to the root when the reply
    // arrives.
    root.attach<HeroDetailWindow>(root, owner, hero, std::move(onShown)).open();
    return root;
}

} // namespace torva::old
