/*
 * Shows a piece's proficiency on the detail page and raises it by spending items in a sub-window.
 * The area's button opens the window, each change of a count refreshes a preview, and the
 * confirmed choice goes to the server as one request. A good reply is first written to the local
 * tables and the detail's record; then the gauge plays level by level from the old standing, and
 * the window is opened afresh. Area and window share one `EquipDetail`, and a `changed` flag
 * passes from window to window so that closing the last one rebuilds the detail.
 */
#include "base/text_tools.hpp"
#include "core/earlier_masters.hpp"
#include "core/earlier_words.hpp"
#include "core/layers.hpp"
#include "old/common/data/item_texts.hpp"
#include "old/common/data/local_database.hpp"
#include "old/common/data/local_readers.hpp"
#include "old/common/data/script_request.hpp"
#include "old/common/draw_text.hpp"
#include "old/common/equipment/equip_detail.hpp"
#include "old/common/equipment/equipment_requests.hpp"
#include "old/common/equipment/equipment_windows.hpp"
#include "old/common/frame/popup.hpp"
#include "toolkit/button.hpp"
#include "toolkit/image.hpp"
#include "toolkit/level_gauge.hpp"
#include "toolkit/motion.hpp"
#include "toolkit/press.hpp"
#include "toolkit/toast.hpp"
#include "toolkit/window.hpp"

#include <fmt/format.h>

namespace torva::old {
namespace {

// Item master rows with this `type` are the ones that the window offers for use.
constexpr int hammerType = 2601;
const Color brown = rgb(68, 35, 0);

// The experience that leads from `level` to the next one. A level without a row gives 0, which the
// callers take as "nothing more to fill" and must not use as a gauge's maximum.
double needOf(const growth::LevelTable& table, int level) {
    const auto row = table.find(level);
    return row == table.end() ? 0 : row->second;
}

// The prefix brings its own separator: "熟練Lv " with 12 and 50 gives "熟練Lv 12/50".
std::string levelText(std::string_view prefix, int level, int cap) {
    return fmt::format("{}{}/{}", prefix, level, cap);
}

// One owned kind of hammer. `build` fills the master row and the quantity; `placeHammer` adds the
// nodes that later change with the count.
struct Hammer {
    Record master;
    double owned = 0;
    ItemThumb thumb;
    Text used;
    Button plus;
};

/// The sub-window "熟練LvUP": hammers chosen one by one, the level that they reach, and the level-up.
class ProficiencyWindow {
public:
    ProficiencyWindow(std::shared_ptr<EquipDetail> detail, Group group) : detail_(std::move(detail)), group_(group) {}

    // The level and the gauge come before the check for hammers, so they show even when none is
    // owned. `preview` comes last because it writes to the sum, the arrow text and the gauge made
    // here.
    void build() {
        EquipDetail& detail = *detail_;
        const double width = detail.width() * 0.95;
        const int cap = getEquipLvMax();
        const Record& record = detail.record;
        for (const double y : {-45.0, 45.0})
            setImage(group_, "image/ui/line/line.png")
                .scaledBy(0.6)
                .at(0, y)
                .withEffect(effect::monotone(rgb(135, 81, 24)));
        level_ = drawText(group_, levelText("熟練Lv ", record["lv"].integer(), cap), {.size = 13, .color = brown})
                     .at(20, -80);
        // Registered with the detail so that `walk` counts this text up together with the one in
        // the area behind the window.
        detail.parts.lvText.push_back(level_);
        gauge_ = makeGage(group_, record["exp"].number(), needOf(detail.levels, record["lv"].integer()),
                          {.width = detail.width() * 0.85, .height = 15, .style = "2"});
        gauge_.at(0, -58);
        for (const Record& master : getITEMMASTER(std::vector<LocalCondition>{{"type", hammerType}})) {
            const Record owned = loadItemData(master["no"].integer(), true);
            // Only kinds with a quantity above zero are listed, so an empty list means that there
            // is nothing to spend.
            if (owned.isMap() && owned["qty"].number() > 0) hammers_.push_back({master, owned["qty"].number()});
        }
        if (hammers_.empty()) {
            drawText(group_, getWord("potion") + "を持っていません", {.size = 14, .color = brown}).at(0, 0);
            return;
        }
        const double column = detail.width() * 0.24;
        // Columns are counted from the left edge. With a detail width of 300, `width` is 285 and
        // `column` 72, so the first centres lie at -106.5 and -34.5.
        for (std::size_t index = 0; index < hammers_.size() && index < 4; ++index)
            placeHammer(index, -width / 2 + column * static_cast<double>(index) + column / 2);
        sum_ = drawText(group_, "", {.size = 11, .color = brown}).anchored(anchor::left).at(-width / 2 + 10, 58);
        arrow_ = drawText(group_, "", {.size = 11, .color = brown}).anchored(anchor::left).at(-width / 2 + 10, 76);
        lvUp_ = detailButton(group_, "image/ui/button/button_b.png", getWord("lvup"), 15, {75, 26})
                    .at(width / 2 - 44, 68)
                    .named("proficiencyLvUp");
        // The button starts dimmed because nothing is chosen yet; `change` lifts the effect with
        // the first hammer.
        lvUp_.changeEffect();
        lvUp_.onPress([this] { pressed(); });
        preview();
    }

    // True once a level-up has been played to its end, here or in a window that this one replaced.
    // The close handler reads it to decide whether the detail must be rebuilt.
    bool changed = false;

private:
    void placeHammer(std::size_t index, double x) {
        Hammer& hammer = hammers_[index];
        const int no = hammer.master["no"].integer();
        hammer.thumb = makeItemThum(group_, Record(no));
        // Scales the thumbnail to 42 wide whatever its art measures; the lower bound of 1 keeps a
        // width of zero from dividing.
        hammer.thumb.group.setScale(42 / std::max(1.0, hammer.thumb.getWidth()));
        hammer.thumb.group.at(x - 8, -22);
        // A tap on the picture counts as a press of the plus button.
        onTapped(hammer.thumb.group, [this, index] { change(index, 1); });
        drawText(group_, hammer.master["name"], {.size = 8, .color = brown}).at(x - 8, 6).fitWidth(70);
        drawText(group_, "所持数:" + number_format(hammer.owned), {.size = 11, .color = brown}).at(x - 4, 19);
        hammer.used = drawText(group_, "使用数:0", {.size = 11, .color = brown}).at(x - 4, 33);
        detailButton(group_, "image/ui/button/button_r_s.png", "-", 12, {22, 16})
            .at(x + 26, -34)
            .named(fmt::format("hammerMinus{}", no))
            .onPress([this, index] { change(index, -1); });
        hammer.plus = detailButton(group_, "image/ui/button/button_b_s.png", "+", 12, {22, 16})
                          .at(x + 26, -12)
                          .named(fmt::format("hammerPlus{}", no));
        hammer.plus.onPress([this, index] { change(index, 1); });
    }

    // Adds or takes back one hammer, then brings the marking, the level-up button and the preview
    // in line with the new count.
    void change(std::size_t index, int by) {
        // `overflow_` comes from the last preview, so one hammer may pass the cap but no further
        // one is added. Taking back is still allowed, and the preview that follows it sets the
        // value anew.
        if (by > 0 && overflow_ > 0) return (void)makeNotice("これ以上使えません");
        Hammer& hammer = hammers_[index];
        const int no = hammer.master["no"].integer();
        int count = choice_[no] + by;
        // Keeps the count between 0 and the owned quantity: with 3 owned, a plus at 3 stays at 3,
        // and a minus at 0 stays at 0.
        count = std::max(0, std::min(count, static_cast<int>(hammer.owned)));
        choice_[no] = count;
        if (count > 0)
            hammer.thumb.setSelectLine();
        else
            hammer.thumb.resetSelectLine();
        // The button follows the whole choice, not this hammer alone: taking one kind back to 0
        // must not dim it while another kind is still chosen.
        bool any = false;
        for (const auto& [key, value] : choice_)
            any = any || value > 0;
        if (any) {
            lvUp_.resetEffect();
            flashing(lvUp_);
        } else {
            // The flashing is ended before the dimming is put back, the reverse of the branch
            // above.
            flashingCancel(lvUp_);
            lvUp_.changeEffect();
        }
        hammer.used.setText(fmt::format("使用数:{}", count));
        preview();
    }

    // Works out from the record and the chosen hammers where the piece would stand, and changes
    // only what is displayed. The record and the tables stay as they are until the server has
    // answered.
    void preview() {
        const EquipDetail& detail = *detail_;
        double gained = 0;
        // Sums value times count: three hammers worth 100 and one worth 500 give 800.
        for (const Hammer& hammer : hammers_)
            gained += hammer.master["value"].number() * choice_[hammer.master["no"].integer()];
        sum_.setText("獲得熟練EXP：" + number_format(gained));
        const int level = detail.record["lv"].integer();
        const growth::ProficiencyPreview reached =
            growth::previewProficiency(level, detail.record["exp"].number(), gained, detail.levels, getEquipLvMax());
        overflow_ = reached.overflow;
        for (const Hammer& hammer : hammers_)
            reached.capped ? hammer.plus.changeEffect() : hammer.plus.resetEffect();
        // The gauge is made anew because the reached level brings its own maximum; its place is
        // kept from the old one.
        const Point place = gauge_.position();
        gauge_.remove();
        gauge_ =
            makeGage(group_, reached.exp, reached.need, {.width = detail.width() * 0.85, .height = 15, .style = "2"});
        gauge_.at(place);
        level_.setText(levelText("熟練Lv ", reached.level, getEquipLvMax()));
        arrow_.setText(fmt::format("熟練Lv{}　→　熟練Lv{}", level, reached.level));
    }

    // Checks the choice, then the cap, then whether an attempt is already under way, and only then
    // asks for confirmation.
    void pressed() {
        const std::string use = growth::hammerUseList(choice_);
        if (use.empty()) return (void)makeNotice("使用アイテムを選択して下さい");
        if (getEquipLvMax() <= detail_->record["lv"].integer()) return (void)makeNotice("最大レベルです");
        if (busy_) return;
        // Held from the opening of the popup, so a second press cannot open another. Closing the
        // popup, a refusal or the end of the playback releases it.
        busy_ = true;
        confirm_ = makePopupWindow(
            {.height = 120, .closeMode = CloseMode::CornerButton, .onClose = [this] { busy_ = false; }});
        setWindowTitle(confirm_, "確認").scaledBy(0.8).at(0, -48);
        drawText(confirm_, "使用したアイテムはなくなります", {.size = 12}).at(0, -18);
        drawText(confirm_, "本当によろしいですか？", {.size = 12, .color = rgb(255, 60, 60)}).at(0, 2);
        // `use` is captured by value, so the request carries the choice as it stood when the popup
        // opened.
        detailButton(confirm_, "image/ui/button/button_b.png", "OK", 14, {75, 26})
            .at(0, 34)
            .named("proficiencyOk")
            .onPress([this, use] { send(use); });
    }

    // Takes the display back from the previewed level to the real one before the request goes out.
    void send(const std::string& use) {
        EquipDetail& detail = *detail_;
        level_.setText(levelText("熟練Lv ", detail.record["lv"].integer(), getEquipLvMax()));
        // The playback counts up from where the piece stands, not from the preview.
        restoreGauge();
        retryGetDBdata(group_, equipment_requests::inventoryScript,
                       equipment_requests::levelUp(detail.record["id"].integer64(), use),
                       [this](const Record& reply) { answered(reply); });
    }

    // The server's own message is shown first if there is one; otherwise an error or a reply
    // without an `equiplv` map gets the refusal text. Both ways release `busy_` and put the gauge
    // back to the record.
    void answered(const Record& reply) {
        if (confirm_.alive()) confirm_.remove();
        if (reply["messe"].present()) {
            busy_ = false;
            makeNotice(reply["messe"].text());
            return restoreGauge();
        }
        if (reply["result"].is("error") || !reply["equiplv"].isMap()) {
            busy_ = false;
            makeNotice(growth::proficiencyRefusal(reply));
            return restoreGauge();
        }
        play(reply);
    }

    // Draws the gauge from the record, at the place of the one it replaces.
    void restoreGauge() {
        const EquipDetail& detail = *detail_;
        const Point place = gauge_.position();
        gauge_.remove();
        gauge_ = makeGage(group_, detail.record["exp"].number(), needOf(detail.levels, detail.record["lv"].integer()),
                          {.width = detail.width() * 0.85, .height = 15, .style = "2"});
        gauge_.at(place);
    }

    // Turns a good reply into the played level-up: finds this piece's entry, files the new values,
    // then starts the gauge from the old ones.
    void play(const Record& reply) {
        EquipDetail& detail = *detail_;
        // Set as soon as the success is known, so it does not depend on the playback reaching its
        // end.
        detail.perantRemakeFlag = true;
        // A sheet over the whole screen, all but invisible at 1/255, that lies there while the
        // gauge runs; `finish` removes it.
        blocker_ = newRect(detail.root(), screen::size().width, screen::size().height)
                       .at(screen::middle())
                       .withAlpha(1.0 / 255);
        touchOff(blocker_);
        // `equiplv` is grouped by wearer, with "-1" for a piece that nobody wears. If the wearer's
        // group is absent, the "-1" group is tried.
        const std::string wearer = detail.record["heroNo"].integer() != 0 ? detail.record["heroNo"].text() : "-1";
        const Record group = reply["equiplv"][wearer].isMap() ? reply["equiplv"][wearer] : reply["equiplv"]["-1"];
        Record entry = group[detail.record["id"].text()];
        // Without an entry under the piece's id the group's first one is used, or an empty map
        // when the group holds nothing.
        if (!entry.isMap()) entry = group.values().empty() ? Record::map() : group.values().front();
        // Must be copied before `fileReply`, which writes the new values into the same record; the
        // playback and the result window need the old ones.
        before_ = detail.record.clone();
        fileReply(reply, group, entry);
        const int from = entry["bLv"].integer();
        const int to = entry["aLv"].integer();
        walk(from, to, 0, before_["exp"].number() + entry["getexp"].number(), entry);
    }

    /// The local tables and the record take what the reply says.
    void fileReply(const Record& reply, const Record& group, const Record& entry) {
        // The local table takes a difference, not a total: 5 before and 3 after is filed as -2.
        EquipDetail& detail = *detail_;
        for (const Record& item : reply["item"].values())
            controllLocalDB(
                "items", Record::map({{"add", Record::map({{"no", item["no"]},
                                                           {"qty", item["aqty"].number() - item["bqty"].number()}})}}));
        for (const Record& each : group.values())
            if (each["equip"].isMap()) controllLocalDB("equips", Record::map({{"save", each["equip"]}}));
        // Only keys that the record already has are overwritten, so the reply adds no new fields
        // to it.
        if (entry["no"].is(detail.record["no"].number()))
            for (const auto& [key, value] : entry["equip"].entries())
                if (detail.record[key].present()) detail.record.set(key, value);
    }

    // Plays one level per call and hands the rest to the next. From level 3 to 5 with needs of 100
    // and 150 and 300 experience in all, the gauge fills 100, then 150, and stops at 50 on level
    // 5.
    void walk(int from, int to, int step, double exp, const Record& entry) {
        const double need = needOf(detail_->levels, from + step);
        // Covers a gain without a level-up, and a level without a table row, where the gauge's
        // maximum is held at 1 or more.
        if (from == to || need <= 0) {
            gauge_.upDate(exp, {.max = std::max(need, 1.0), .onDone = [this, entry] { finish(entry); }});
            return;
        }
        gauge_.upDate(std::min(exp, need), {.max = need, .onDone = [this, from, to, step, exp, need, entry] {
                                                if (step == to - from) return finish(entry);
                                                // The list can still hold texts of windows closed
                                                // since, hence the check. The window's own text has
                                                // a space after "Lv", the area's a colon.
                                                for (const Text& text : detail_->parts.lvText)
                                                    if (text.alive())
                                                        text.setText(levelText(text == level_ ? "熟練Lv " : "熟練Lv:",
                                                                               from + step + 1, getEquipLvMax()));
                                                walk(from, to, step + 1, exp - need, entry);
                                            }});
    }

    // Ends the playback and shows the old and new values side by side; what follows is left to
    // `closed`, which runs once the result is dismissed, or at once if no result window is
    // installed.
    void finish(const Record& entry) {
        if (blocker_.alive()) blocker_.remove();
        Record after = entry["equip"].clone();
        after.set("lv", entry["aLv"]);
        const auto closed = [this] {
            detail_->drawStatusList();
            // Must be set before the window is reopened, because `openProficiencyWindow` reads it
            // from this object and hands it to the next.
            changed = true;
            busy_ = false;
            openProficiencyWindow(*detail_, false);
        };
        const auto& open = equipmentWindowOpeners().strengtheningResult;
        if (!open) {
            makeNotice(getWord("lv") + "アップ!");
            return closed();
        }
        open(getWord("lv") + "アップ!",
             {.before = before_, .after = after, .bgType = "lv", .zeroView = false, .equalView = false},
             Owner(group_).bind(closed));
    }

    std::shared_ptr<EquipDetail> detail_;
    Group group_;
    std::vector<Hammer> hammers_;
    // Chosen count by item number; kinds taken back to zero stay in it with the value 0.
    std::map<int, int> choice_;
    double overflow_ = 0;
    bool busy_ = false;
    Text level_;
    Text sum_;
    Text arrow_;
    LevelGauge gauge_;
    Button lvUp_;
    Popup confirm_;
    Shape blocker_;
    Record before_;
};

} // namespace

// Fills the detail's proficiency area. Pieces of the amulet kind get only a line of text, with
// neither gauge nor button.
void buildProficiencyArea(EquipDetail& detail, Group area) {
    if (checkEquipTypeName(detail.master["type"].integer(), EquipTypeWord::SlotKind) == "amulet") {
        drawText(area, "アクセサリーはレベルアップできません", {.size = 12}).at(0, 6);
        return;
    }
    const Record& record = detail.record;
    const double need = needOf(detail.levels, record["lv"].integer());
    // At a level without a need the gauge is drawn full as 1 of 1.
    const LevelGauge gauge =
        need > 0 ? makeGage(area, record["exp"].number(), need, {.width = 190, .height = 14, .style = "2"})
                 : makeGage(area, 1, 1, {.width = 190, .height = 14, .style = "2"});
    gauge.at(-areaWidth / 2 + 107, 10);
    const Text level = drawText(area, levelText("熟練Lv:", record["lv"].integer(), getEquipLvMax()), {.size = 12})
                           .anchored(anchor::left)
                           .at(-40, -15);
    detail.parts.lvText.push_back(level);
    // The button holds the detail weakly, so it does not keep alive the object whose page it
    // stands on.
    detailButton(area, "image/ui/button/button_b.png", getWord("lvup"), 15, {75, 26})
        .at(areaWidth / 2 - 46, 4)
        .named("proficiencyOpen")
        .onPress([weak = detail.weak_from_this()] {
            if (const auto held = weak.lock()) openProficiencyWindow(*held, true);
        });
}

// Opens the window, or replaces the open one after a level-up; `animate` is false then, so that it
// seems to stay.
void openProficiencyWindow(EquipDetail& detail, bool animate) {
    // Read before `clearSubWindows`, since the flag lives in the window about to be cleared.
    const bool wasChanged = [&] {
        if (!detail.parts.subWindow.alive()) return false;
        const auto* open = detail.parts.subWindow.attached<ProficiencyWindow>();
        return open && open->changed;
    }();
    detail.clearSubWindows();
    detail.hideAreas();
    const auto shared = detail.shared_from_this();
    // The close handler looks the window up through the detail and, like the opening, reads the
    // flag before clearing. The rebuild comes after the areas are shown again.
    const Group group = detail.makeSubWindow("熟練LvUP", animate, [weak = detail.weak_from_this()] {
        const auto held = weak.lock();
        if (!held) return;
        const auto* open =
            held->parts.subWindow.alive() ? held->parts.subWindow.attached<ProficiencyWindow>() : nullptr;
        const bool changed = open && open->changed;
        held->clearSubWindows();
        held->showAreas();
        if (changed) held->rebuildDetail();
    });
    group.setName("proficiencyWindow");
    detail.parts.subWindow = group;
    auto& window = group.attach<ProficiencyWindow>(shared, group);
    // The flag is handed on before `build`, so a window closed without a further level-up still
    // causes the rebuild.
    window.changed = wasChanged;
    window.build();
}

} // namespace torva::old
