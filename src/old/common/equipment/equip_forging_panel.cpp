/*
 * Draws the six material slots and the buttons of the forging area in an equipment detail, and
 * carries out what they start. buildForgingArea requests the evolution check and, once the reply
 * is in, attaches a ForgingArea to the group it draws in. That object holds the check and the slot
 * state worked out from it, which its handlers read. Bulk setting and forging write their replies
 * to the local database before rebuildDetail draws the detail again with a new ForgingArea. After
 * a forge, timers lead from playForge through closeForge to finishForge, which starts that redraw.
 */
#include "base/random.hpp"
#include "core/earlier_masters.hpp"
#include "core/earlier_words.hpp"
#include "core/layers.hpp"
#include "core/sound_player.hpp"
#include "old/common/data/local_database.hpp"
#include "old/common/data/local_readers.hpp"
#include "old/common/data/script_request.hpp"
#include "old/common/draw_text.hpp"
#include "old/common/equipment/equip_detail.hpp"
#include "old/common/equipment/equipment_requests.hpp"
#include "old/common/equipment/equipment_windows.hpp"
#include "old/common/frame/story_progress.hpp"
#include "platform/clock.hpp"
#include "platform/particles.hpp"
#include "platform/runtime.hpp"
#include "platform/tween.hpp"
#include "toolkit/button.hpp"
#include "toolkit/dialog.hpp"
#include "toolkit/image.hpp"
#include "toolkit/pex.hpp"
#include "toolkit/press.hpp"
#include "toolkit/toast.hpp"
#include "toolkit/waiting_marks.hpp"

#include <fmt/format.h>

namespace torva::old {
namespace {

// Slots are counted from 1 in node names, requests and record keys such as slot1no, but from 0 in
// state_.slots.
constexpr int slotCount = 6;
constexpr double slotSize = 40;
constexpr double slotGap = 11.5;
constexpr double slotsY = -4;
constexpr double buttonsY = 31;
/// The story progress that the first forge of the tutorial reaches.
constexpr int firstForgeStory = 1900;

// Shared by the slots and the improve button, so that both name the grade in the same words.
std::string improveNotice(int grade) {
    return fmt::format("レア{}の素材から強化できます", grade);
}

/// One drawing of the forging area, after its own evolution check.
class ForgingArea {
public:
    // The shared pointer keeps the detail alive as long as this area exists; callbacks handed to
    // other windows take a weak one instead.
    ForgingArea(std::shared_ptr<EquipDetail> detail, Group area, Record check)
        : detail_(std::move(detail)), area_(area), check_(std::move(check)) {}

    // Works out the slot state once and draws from it. state_ has to be filled before placeSlot
    // and placeButtons run, because both read it to choose pictures and handlers.
    void build() {
        EquipDetail& detail = *detail_;
        layout_ = getEquipSlotMaster(detail.record);
        improveGrade_ = check_["improveGrade"].integer();
        std::map<int, double> counts;
        // Remembers each count by item number, so a material that several slots ask for is read
        // from the local data once. An item without a stack counts as 0, and that 0 is remembered
        // too.
        const growth::OwnedCounts owned = [counts](int no) mutable {
            if (const auto found = counts.find(no); found != counts.end()) return found->second;
            const Record stack = loadItemData(no);
            return counts[no] = stack.isMap() ? stack["qty"].number() : 0;
        };
        const auto masterOf = [](int no) { return getITEMMASTER(Record(no)); };
        state_ = growth::forgeState(detail.record, layout_, improveGrade_, masterOf, owned);
        const double step = slotSize + slotGap;
        // Centres the row on the area: the step is 40 + 11.5 = 51.5, so slot 1 sits at -128.75 and
        // slot 6 at +128.75.
        for (int n = 1; n <= slotCount; ++n)
            placeSlot(n, -step * 2.5 + step * (n - 1));
        placeButtons();
    }

private:
    // Draws slot n, counted from 1, with its level, its marks and its tap handler. The handler is
    // set for filled and empty slots alike; pressSlot tells them apart.
    void placeSlot(int n, double x) {
        EquipDetail& detail = *detail_;
        const growth::ForgeSlot& slot = state_.slots[static_cast<std::size_t>(n - 1)];
        const ItemThumb thumb = makeItemThum(area_, Record(slot.required), {.lv = slot.level});
        // Brings the thumb to 40 high whatever its picture's size; the lower bound of 1 keeps a
        // thumb without height from dividing by zero.
        thumb.group.setScale(slotSize / std::max(1.0, thumb.getHeight()));
        thumb.group.at(x, slotsY).setName(fmt::format("forgeSlot{}", n));
        // Kept on the detail so that playForge can hide the slots while their materials fly.
        detail.parts.slotThumbs[n] = thumb;
        if (slot.level > 0)
            newText(area_, "＋" + std::to_string(slot.level), {.size = 15, .color = white, .outline = rgb(30, 225, 30)})
                .at(x - 12, slotsY - 14);
        // An empty slot is drawn with the changed effect and, if the state gives it a mark, a
        // green or yellow plus over its middle. A filled one gets a small green plus at its lower
        // right, and only while an improvement is open.
        if (!slot.filled) {
            thumb.changeEffect();
            if (slot.mark != growth::SlotMark::None)
                setImage(area_, slot.mark == growth::SlotMark::Green ? "image/ui/hero/equip/plus_green.png"
                                                                     : "image/ui/hero/equip/plus_yellow.png")
                    .withAlpha(0.8)
                    .at(x, slotsY)
                    .named(fmt::format("slotPlus{}", n));
        } else if (slot.openImprovement) {
            setImage(area_, "image/ui/hero/equip/plus_green.png").scaledBy(0.4).withAlpha(0.8).at(x + 13, slotsY + 13);
        }
        onTapped(thumb.group, [this, n] { pressSlot(n); });
    }

    // A filled slot leads to the level window for that one slot, an empty one to the window that
    // sets a material. Either opener may be unset, and a notice then takes the window's place.
    void pressSlot(int n) {
        deleteNoticeWindow();
        const growth::ForgeSlot& slot = state_.slots[static_cast<std::size_t>(n - 1)];
        const auto weak = std::weak_ptr(detail_);
        const auto& openers = equipmentWindowOpeners();
        if (slot.filled) {
            // The grade is tested before the opener, so a material that is too low gets its reason
            // and no window.
            if (slot.belowImproveGrade) return (void)makeNotice(improveNotice(improveGrade_));
            if (!openers.slotLevel) return (void)makeNotice("素材強化を開けません");
            return openers.slotLevel(detail_->scene(), detail_->record["id"].integer64(), n, reloadOn(weak), check_);
        }
        if (!openers.setSlot) return (void)makeNotice("素材のセットを開けません");
        openers.setSlot(detail_->scene(),
                        {.slotIndex = n,
                         .equipId = detail_->record["id"].integer64(),
                         .slotItemNo = slot.required,
                         .slotKeyNo = fmt::format("slot{}no", n),
                         .response = check_},
                        [weak] {
                            const auto detail = weak.lock();
                            if (!detail || !detail->alive()) return;
                            // Makes closeWindowFunc report a remake to whoever opened the detail;
                            // it must be set before the detail closes.
                            detail->perantRemakeFlag = true;
                            detail->rebuildDetail();
                        });
    }

    // Gives the level window a callback that redraws the detail if the result has "reload" set. It
    // is static and holds a weak pointer, so it depends neither on this area nor on the detail
    // still being there.
    static std::function<void(const Record&)> reloadOn(std::weak_ptr<EquipDetail> weak) {
        return [weak](const Record& result) {
            const auto detail = weak.lock();
            if (detail && detail->alive() && result["reload"].isSet()) detail->rebuildDetail();
        };
    }

    void placeButtons() {
        const auto weak = std::weak_ptr(detail_);
        const Button improve = detailButton(area_, "image/ui/button/button_b.png", "素材強化", 14, {90, 24})
                                   .at(-100, buttonsY)
                                   .named("forgeImprove");
        // Opens the level window for the whole piece: std::nullopt stands where pressSlot passes a
        // slot number. The check is copied in, because the hook below can call this after the area
        // has been replaced.
        const auto openWhole = [weak, check = check_] {
            const auto detail = weak.lock();
            if (!detail || !detail->alive()) return;
            const auto& open = equipmentWindowOpeners().slotLevel;
            if (!open) return (void)makeNotice("素材強化を開けません");
            open(detail->scene(), detail->record["id"].integer64(), std::nullopt, reloadOn(weak), check);
        };
        // Set at each drawing, whatever the slots hold, so the hook belongs to the detail drawn
        // last. Being static it outlives the detail, hence the weak pointer inside.
        tutoMaterialRare3() = openWhole;
        // Three cases: with no material set the button is grey and has no handler, with none
        // improvable it is grey but explains the needed grade, and otherwise it opens the window.
        if (state_.filled == 0) {
            improve.changeEffect();
        } else if (!state_.improvable) {
            improve.changeEffect();
            improve.onPress([grade = improveGrade_] { makeNotice(improveNotice(grade)); });
        } else {
            improve.onPress(openWhole);
        }
        if (tutorialEndCheck()) {
            // Wider than its neighbours, as its picture is drawn 0.7 across to their 0.6.
            const Button bulk = detailButton(area_, "image/ui/button/button_y.png", "一括セット", 13, {105, 24})
                                    .at(0, buttonsY)
                                    .named("forgeBulkSet");
            // With all six slots filled there is nothing left to set, so the button is grey and
            // gets no handler.
            if (state_.filled >= slotCount)
                bulk.changeEffect();
            else
                bulk.onPress([this] {
                    showAlert(area_, "セット出来るスロットに\n素材をセットしますか？", {"はい", "いいえ"},
                              [this](int choice) {
                                  // Choice 1 is the first label, はい; any other answer leaves the
                                  // slots as they are.
                                  if (choice == 1) bulkSet();
                              });
                });
        }
        const Button forgeButton = detailButton(area_, "image/ui/button/button_b.png", getWord("mix"), 14, {90, 24})
                                       .at(100, buttonsY)
                                       .named("forge");
        // Leaves before a handler is attached, so a forge cannot start from here with fewer than
        // six filled slots.
        if (state_.filled < slotCount) return forgeButton.changeEffect();
        forgeButton.onPress([this] {
            // Asks first when materials could still be improved, since the forge uses up that
            // chance. During the tutorial the question is skipped and the forge starts at once.
            if (tutorialEndCheck() && state_.openImprovements > 0) {
                const std::string mix = getWord("mix");
                return showAlert(area_,
                                 "強化可能な素材がありますが、\nこのまま" + mix + "しますか？\n※" + mix +
                                     "後は素材強化は出来ません",
                                 {"はい", "いいえ"}, [this](int choice) {
                                     if (choice == 1) forge();
                                 });
            }
            forge();
        });
    }

    // Has the server fill the slots, then brings the local items and the piece in line with the
    // reply before redrawing. A refusal ends it before any local data is touched.
    void bulkSet() {
        retryGetDBdata(
            area_, equipment_requests::equipmentScript, equipment_requests::bulkSet(detail_->record["id"].integer64()),
            [this](const Record& reply) {
                if (const auto refusal = growth::bulkSetRefusal(reply)) return (void)makeNotice(*refusal);
                bool rare = false;
                for (const Record& item : reply["item"].values()) {
                    // The local store takes a difference, not a total: a stack that went from 10
                    // to 7 is sent as an add of -3.
                    controllLocalDB(
                        "items",
                        Record::map(
                            {{"add", Record::map({{"no", item["no"]},
                                                  {"qty", item["afterqty"].number() - item["beforeqty"].number()}})}}));
                    // Stays true from the first item of grade 3 or more; later items then skip the
                    // master lookup.
                    rare = rare || getITEMMASTER(item["no"])["grade"].integer() >= 3;
                }
                if (reply["equip"].isMap()) controllLocalDB("equips", Record::map({{"save", reply["equip"]}}));
                sound().play("sound/ui/equip_matset.wav");
                makeNotice("セット出来るスロットに\n素材をセットしました");
                const auto detail = detail_;
                detail->perantRemakeFlag = true;
                // The redraw waits for the heroes to be reloaded. It captures the weak detail and
                // not this, because rebuildDetail removes the group this area is attached to.
                localDBreload(detail->scene(), "heroes", [weak = std::weak_ptr(detail), rare] {
                    const auto held = weak.lock();
                    if (!held || !held->alive()) return;
                    held->rebuildDetail();
                    if (rare) makeLocalTutorial("materialRare3", tutoMaterialRare3());
                });
            });
    }

    // Sends the forge and stores the forged piece before the playback starts, so the result is
    // already kept if the detail closes during it.
    void forge() {
        retryGetDBdata(area_, equipment_requests::equipmentScript,
                       equipment_requests::forge(detail_->record["id"].integer64()), [this](const Record& reply) {
                           deleteNoticeWindow();
                           if (const auto refusal = growth::forgeRefusal(reply)) return (void)makeNotice(*refusal);
                           if (reply["equip"].isMap())
                               controllLocalDB("equips", Record::map({{"save", reply["equip"]}}));
                           // detail_->record still holds the piece as it was; playForge needs that
                           // for the materials and for the comparison in the result window.
                           playForge(detail_, growth::forgedRecord(reply, detail_->record));
                       });
    }

    // Static, because the playback works on the detail and its root and needs nothing from this
    // area.
    static void playForge(const std::shared_ptr<EquipDetail>& detail, const Record& forged);

    std::shared_ptr<EquipDetail> detail_;
    Group area_;
    // The evolution check's reply, passed on to the windows opened from here so that they work
    // from the same answer.
    Record check_;
    Record layout_;
    int improveGrade_ = 0;
    growth::ForgeState state_;
};

// Ends a forge, whether or not the result window could be shown. The story is saved even if the
// detail has gone; only the redraw needs it alive.
void finishForge(const std::shared_ptr<EquipDetail>& detail) {
    // The flag lets the first forge of the tutorial move the story to 1900 once; later forges find
    // it set.
    if (!tutorialEndCheck() && !checkPlayerFlags("weaponMix")) {
        setPlayerFlags("weaponMix", {.save = true});
        setPlayerStory(firstForgeStory, {.save = true});
    }
    detail->perantRemakeFlag = true;
    if (detail->alive()) detail->rebuildDetail();
}

/// The forged piece at the middle of a dark overlay, with the sparks behind it.
struct ForgeStage {
    Group overlay;
    Point centre;
    Emitter emitter;
    ItemThumb piece;
};

// Builds the overlay on the detail's root and not in the forging area, so it covers the screen and
// does not depend on the area's group.
ForgeStage setForgeStage(Group root, const Record& before) {
    const Size screen = screen::size();
    const Point middle = screen::middle();
    const Group overlay = newGroup(root).named("forgePlayback");
    touchOff(newRect(overlay, screen.width, screen.height).at(middle).filled(black).withAlpha(160.0 / 255));
    const Point centre{middle.x, middle.y - 40};
    Emitter emitter;
    // If the particle data cannot be read the emitter stays empty and the playback goes on without
    // sparks; closeForge checks it before stopping it.
    if (const Record parameters = pex::load("data/particle/mix/particle.pex", "data/particle/mix/texture.png");
        parameters.isMap())
        emitter = newEmitter(overlay, parameters).at(centre);
    const ItemThumb piece = makeItemThum(
        overlay, before["no"],
        {.lv = before["lv"].integer(), .evo = before["star"].integer(), .mix = before["color"].integer(1)});
    // Makes the piece 90 wide, which is 1.8 times 50; closeForge divides by the same 1.8.
    piece.group.setScale(1.8 * 50 / std::max(1.0, piece.getWidth()));
    piece.group.at(centre);
    return {.overlay = overlay, .centre = centre, .emitter = emitter, .piece = piece};
}

/// Slot `n`'s material rises from below and flies into the piece, which flashes as it lands; gives back how long it
/// waits and flies.
double flyMaterial(const ForgeStage& stage, const Record& before, int n) {
    // Spreads the materials 48 apart around the middle: slot 1 starts at -120 and slot 6 at +120.
    const double x = screen::middle().x + (n - 3.5) * 48;
    const double y = screen::size().height - 70;
    const Group flyer = newGroup(stage.overlay).at(x, y);
    newRoundedRect(flyer, slotSize + 16, slotSize + 16, 2).filled(rgb(205, 255, 78)).withAlpha(0).named("frame");
    const ItemThumb thumb =
        makeItemThum(flyer, before[fmt::format("slot{}no", n)], {.lv = before[fmt::format("slot{}lv", n)].integer()});
    thumb.group.setScale(slotSize / std::max(1.0, thumb.getHeight()));
    // Random times keep the six from landing together. A fraction of 0.5 in both gives a flight of
    // 1050 and a delay of 200, so 1250 is returned.
    const double flight = 800 + chance().fraction() * 500;
    const double delay = 50 + chance().fraction() * 300;
    const Point centre = stage.centre;
    // Two stages: the rise takes 250 + 500 ms, and its end starts both the frame's glow and the
    // flight. The returned time leaves out those 750 ms, which playForge adds.
    tween::to(
        flyer,
        {.time = 500, .delay = 250, .y = y - 15, .easing = Easing::OutCirc, .onComplete = [=, piece = stage.piece] {
             tween::to(flyer.find("frame"), {.time = 800, .delay = 200, .alpha = 1});
             tween::to(flyer, {.time = flight,
                               .delay = delay,
                               .x = centre.x,
                               .y = centre.y - 10,
                               .scale = 1.2,
                               .alpha = 0,
                               .easing = Easing::InBack,
                               .onComplete = [piece] {
                                   // Landings come from separate timers, so each one checks that
                                   // the piece is still there before nudging and flashing it.
                                   if (!piece.group.alive()) return;
                                   piece.group.moveBy(0, -1.5);
                                   (void)piece.flash();
                                   sound().play("sound/ui/gacha4.wav");
                               }});
         }});
    return flight + delay;
}

/// Once every material has landed: the piece spins away, the overlay goes and the result window opens.
void closeForge(const ForgeStage& stage, double total, const std::shared_ptr<EquipDetail>& detail, const Record& before,
                const Record& forged) {
    // The steps follow one another: the spin starts at total + 150 and takes 600, the fade starts
    // at total + 750 and takes 100, and the window opens at total + 900.
    after(stage.overlay, total + 150, [piece = stage.piece, emitter = stage.emitter] {
        sound().play("sound/ok.wav");
        tween::to(piece.group, {.time = 600,
                                .x = 220,
                                .y = 100,
                                .scale = piece.group.xScale() / 1.8 * 1.1,
                                .rotation = 540,
                                .onComplete = [emitter] {
                                    if (emitter.alive()) emitter.stop();
                                }});
    });
    after(stage.overlay, total + 750, [overlay = stage.overlay] { tween::fadeOutAndRemove(overlay, 100); });
    // Owned by the application and not the overlay, which has been removed by this time.
    after(Owner::application(), total + 900, [detail, before, forged] {
        sound().play("sound/ui/equip_sublimation.wav");
        const auto& open = equipmentWindowOpeners().strengtheningResult;
        // Without a result window a notice stands in, and finishForge must still run or the detail
        // would keep showing the old piece.
        if (!open) {
            makeNotice(getWord("mix") + "完了");
            return finishForge(detail);
        }
        open(getWord("mix") + "完了", {.before = before, .after = forged, .bgType = "mix"},
             [detail] { finishForge(detail); });
    });
}

void ForgingArea::playForge(const std::shared_ptr<EquipDetail>& detail, const Record& forged) {
    // A copy, because finishForge rebuilds the detail, which replaces its record.
    const Record before = detail->record.clone();
    const ForgeStage stage = setForgeStage(detail->root(), before);
    double longest = 0;
    for (int n = 1; n <= slotCount; ++n) {
        // The thumbs stay hidden until rebuildDetail draws new ones.
        if (const auto found = detail->parts.slotThumbs.find(n); found != detail->parts.slotThumbs.end())
            found->second.group.setVisible(false);
        longest = std::max(longest, flyMaterial(stage, before, n));
    }
    // 500 + 250 is the rise and 800 + 200 the frame's glow. A longest flight of 1250 gives a total
    // of 3000: the last material lands at 2000, and the spin starts at 3150.
    closeForge(stage, longest + 500 + 250 + 800 + 200, detail, before, forged);
}

} // namespace

// Holds the action that opens the level window for the piece drawn last; it is empty until a
// forging area has placed its buttons.
std::function<void()>& tutoMaterialRare3() {
    static std::function<void()> hook;
    return hook;
}

// Draws into an area that is still empty, after the server's check. The weak pointer lets the
// detail close while the request is under way.
void buildForgingArea(EquipDetail& detail, Group area) {
    // A piece without a slot layout has no further forge, so it gets a line of text and no request
    // is sent.
    if (!getEquipSlotMaster(detail.record).isMap()) {
        drawText(area, "これ以上" + getWord("mix") + "できません", {.size = 12.5}).at(0, 4);
        return;
    }
    const Group loading = newLoadingImg(area);
    loading.at(0, 0);
    retryGetDBdata(area, equipment_requests::equipmentScript,
                   equipment_requests::evolutionCheck(detail.record["id"].integer64()),
                   [weak = detail.weak_from_this(), area, loading](const Record& reply) {
                       // Goes first, so that the loading mark disappears on refusal as well as on
                       // success.
                       if (loading.alive()) loading.remove();
                       const auto held = weak.lock();
                       // The area is tested as well as the detail: a rebuild during the request
                       // removes the old area, and its late reply must not draw there.
                       if (!held || !held->alive() || !area.alive()) return;
                       if (!succeeded(reply)) {
                           if (!reply["messe"].text().empty()) makeNotice(reply["messe"].text());
                           return;
                       }
                       // The area owns the object, so handlers that capture this stay valid as
                       // long as the buttons they belong to.
                       area.attach<ForgingArea>(held, area, reply).build();
                   });
}

} // namespace torva::old
