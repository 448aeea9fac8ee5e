/*
 * Keeps the earlier account's story progress and flag string, changing them locally first and
 * sending them on request, and adds two tap-driven guides and a slot test. The rare-material guide
 * ends by setting its own flag, which keeps it from starting again. The groups of both guides live
 * in one shared state, so that a new guide replaces the one of its kind still standing. The slot
 * test works through reader functions that must be filled in beforehand.
 */
#include "old/common/frame/story_progress.hpp"

#include "core/earlier_masters.hpp"
#include "core/request_layer.hpp"
#include "old/common/data/earlier_state.hpp"
#include "old/common/data/script_request.hpp"
#include "old/common/frame/navigator.hpp"
#include "platform/display.hpp"
#include "platform/log.hpp"
#include "platform/runtime.hpp"
#include "scenes/common/guide/pointer.hpp"
#include "toolkit/back_button.hpp"
#include "toolkit/press.hpp"
#include "toolkit/toast.hpp"

#include <fmt/format.h>

#include <map>
#include <set>

namespace torva::old {
namespace {

constexpr std::string_view tutorialScript = "tutorial.php";
constexpr std::string_view rareGuideFlag = "materialRare31st";
constexpr double naviAlpha = 0.1;

struct Hints {
    Group guide;
    Group sequence;
};

Hints& hints() {
    return perRun<Hints>();
}

// Passes on the data of whatever reply comes, so each handler tests the field it needs before
// taking anything over.
void sendSave(const ScriptBody& body, std::function<void(const Record&)> onReply) {
    getDBdata(body.str(), [onReply = std::move(onReply)](const Reply& reply) { onReply(reply.data()); },
              {.address = scriptAddress(tutorialScript)});
}

Point screenCentre() {
    const Size size = screen::size();
    return {size.width / 2, size.height / 2};
}

void showNavi(std::string_view key, Point speaker) {
    makeLocalNavi(key, speaker);
}

/// The rare-material guide, one step a tap.
class RareMaterialGuide {
public:
    RareMaterialGuide(Action tutoMaterialRare3, Action onDone)
        : tutoMaterialRare3_(std::move(tutoMaterialRare3)), onDone_(std::move(onDone)) {}

    void start() {
        deleteTutoInfo();
        deleteNoticeWindow();
        const Point centre = screenCentre();
        showNavi(fmt::format("{}-1", rareGuideFlag), {centre.x, centre.y + 65});
        waitForTap([this] { secondStep(); });
    }

private:
    void secondStep() {
        const Point centre = screenCentre();
        makeTutoPointCiecle({.hole = {67, centre.y + 118}, .xScale = 1.9, .yScale = 0.75, .mask = "mask_r"});
        // The box keeps the navigator's own place above the speaker, clear of the pointer's hole.
        showNavi(fmt::format("{}-2", rareGuideFlag), {275, centre.y + 65});
        waitForTap([this] { thirdStep(); });
    }

    void thirdStep() {
        removeTutoPointer();
        if (tutoMaterialRare3_) tutoMaterialRare3_();
        showNavi(fmt::format("{}-3", rareGuideFlag), {275, screenCentre().y + 65});
        waitForTap([this] {
            showNavi(fmt::format("{}-4", rareGuideFlag), {275, screenCentre().y + 65});
            waitForTap([this] { finish(); });
        });
    }

    void finish() {
        removeLocalNavi();
        // Set only here, so a guide broken off before its last tap starts from the first step at
        // the next call.
        setPlayerFlags(rareGuideFlag, {.save = true});
        // Copied first, because removing the group destroys this object along with its members.
        const Action done = onDone_;
        hints().guide.remove(); // Ends this guide too.
        if (done) done();
    }

    // The steps capture `this`, so the action is bound to the guide's group, which owns this
    // object.
    static void waitForTap(Action next) { guideCatcher(Owner(hints().guide).bind(std::move(next))); }

    Action tutoMaterialRare3_;
    Action onDone_;
};

// Steps before the last get a full-screen catcher whose tap opens the next one. With a count of 3,
// steps 1 and 2 wait for a tap; step 3 has no catcher and runs `onLast` before its line is put up.
// A count of 1 or less shows step 1 and runs `onLast` at once.
void showSequenceStep(const std::string& prefix, int step, int count, Action onLast) {
    Hints& all = hints();
    all.sequence.remove();
    all.sequence = newGroup(stage()).named("naviADV");
    if (step < count) {
        const Size size = screen::size();
        const Shape catcher =
            newRect(all.sequence, size.width, size.height).anchored(anchor::topLeft).filled(black).withAlpha(naviAlpha);
        onTappedOrBack(catcher, [prefix, step, count, onLast] { showSequenceStep(prefix, step + 1, count, onLast); });
    }
    if (step >= count && onLast) onLast();
    const Point centre = screenCentre();
    makeLocalNavi(fmt::format("{}_{}", prefix, step), {centre.x - 80, centre.y + 20});
}

constexpr int equipPositions = 7;
constexpr int slotsPerPiece = 6;

Record found(const std::function<Record(int)>& reader, int number) {
    if (!reader) return {};
    Record record = reader(number);
    return record.is("NoData") ? Record() : record;
}

/// Counts are read once a test, and what one slot would use is not taken from another.
class SlotTest {
public:
    // The material must be in the item master and the piece at the material's level or above;
    // after that one owned unit is enough, or a recipe that can be made.
    bool canFill(const Record& equip, int materialNo) {
        const Record material = getITEMMASTER(materialNo);
        if (material["no"].absent() || equip["lv"].number() < material["equipLevel"].number()) return false;
        std::set<int> making;
        return owned(materialNo) >= 1 || canMake(materialNo, making);
    }

private:
    double owned(int no) {
        if (const auto known = owned_.find(no); known != owned_.end()) return known->second;
        return owned_[no] = found(slotReaders().loadItemData, no)["qty"].number();
    }

    /// A recipe that leads back to itself cannot be made.
    bool canMake(int no, std::set<int>& making) {
        // `making` holds the items on the current path. A number met again there is a loop and
        // fails, while the erase at the end lets two branches use the same ingredient.
        if (!making.insert(no).second) return false;
        const Record recipe = Record::parse(getITEMMASTER(no)["recipe"].text())["recipe"];
        if (!recipe.isCollection()) return false;
        const std::vector<Record> ingredients = recipe["no"].present() ? std::vector{recipe} : recipe.values();
        bool makeable = !ingredients.empty();
        for (const Record& ingredient : ingredients) {
            const int part = ingredient["no"].integer();
            // An ingredient passes when enough of it is owned or, failing that, when it can be
            // made, whatever the quantity: with 1 of 3 owned, its own recipe decides.
            if (owned(part) < ingredient["qty"].number() && !canMake(part, making)) makeable = false;
        }
        making.erase(no);
        return makeable;
    }

    std::map<int, double> owned_;
};

} // namespace

SlotReaders& slotReaders() {
    return perRun<SlotReaders>();
}

bool checkSlotEquip(int heroNo, std::optional<int> position) {
    const Record hero = found(slotReaders().loadHerosData, heroNo);
    if (hero.absent()) return false;
    // One test serves the whole call, so a material wanted by several slots has its quantity read
    // only once.
    SlotTest test;
    for (int place = 1; place <= equipPositions; ++place) {
        if (position && *position != place) continue;
        const int id = hero[fmt::format("equip{}id", place)].integer();
        if (id <= 0) continue;
        const Record equip = found(slotReaders().loadEquipsData, id);
        const Record slots = slotReaders().getEquipSlotMaster ? slotReaders().getEquipSlotMaster(equip) : Record();
        if (slots.absent() || slots.is("NoData") || !slots["slot1no"].present()) continue;
        for (int slot = 1; slot <= slotsPerPiece; ++slot) {
            const int material = slots[fmt::format("slot{}no", slot)].integer();
            // A slot counts only if the master names a material for it and the piece's own field
            // of the same name is 0.
            if (material > 0 && equip[fmt::format("slot{}no", slot)].integer() == 0 && test.canFill(equip, material))
                return true;
        }
    }
    return false;
}

bool setPlayerStory(int progress, SaveOptions options, Action onDone) {
    EarlierAccount& account = earlier();
    const int now = account.PLAYERSTORY.value_or(0);
    // At 500, a call with 300 or 500 ends here with true, while 700 goes on. An unset or zero
    // progress goes on too, so that even a 0 is stored.
    if (now > 0 && now >= progress) {
        if (onDone) onDone();
        return true;
    }
    // Stored before any reply, so the new progress counts at once. Without a save, `onDone` is not
    // called on this path.
    account.PLAYERSTORY = progress;
    print(fmt::format("★set story:{}", progress));
    if (options.save)
        sendSave(ScriptBody("storySave").item("story", progress), [onDone = std::move(onDone)](const Record& reply) {
            const auto story = reply["story"].asNumber();
            if (!story) return;
            EarlierAccount& account = earlier();
            // The progress may have risen while the request ran: a reply of 300 leaves a local 400
            // as it is.
            account.PLAYERSTORY = std::max(account.PLAYERSTORY.value_or(0), static_cast<int>(*story));
            if (onDone) onDone();
        });
    return false;
}

std::optional<int> getPlayerStory() {
    const auto story = earlier().PLAYERSTORY;
    print(fmt::format("●get story:{}", story ? std::to_string(*story) : std::string()));
    return story;
}

bool setPlayerFlags(std::string_view flag, SaveOptions options) {
    if (flag.empty()) return true;
    std::string& flags = earlier().PLAYERFLAG;
    // The brackets keep apart names that begin alike: "[mix]" is not found within "[mixed]".
    const std::string bracketed = fmt::format("[{}]", flag);
    if (flags.empty())
        flags = flag.starts_with('[') ? std::string(flag) : bracketed; // The login's whole string, or one name.
    else if (flags.find(bracketed) == std::string::npos)
        flags += bracketed;
    print("★set flags:" + flags);
    // A text with separators stays in the local string but is not sent.
    if (options.save && holdsSeparators(flag)) return false;
    if (options.save)
        sendSave(ScriptBody("flagsSave").text("flags", flag), [](const Record& reply) {
            // The server's string replaces the local one whole, and only when it is text.
            if (reply["flags"].isText()) earlier().PLAYERFLAG = reply["flags"].text();
        });
    return false;
}

std::string getPlayerFlags() {
    print("●get flags:" + earlier().PLAYERFLAG);
    return earlier().PLAYERFLAG;
}

bool checkPlayerFlags(std::string_view flag) {
    const std::string& flags = earlier().PLAYERFLAG;
    print("●check flags:" + flags);
    return flags.find(fmt::format("[{}]", flag)) != std::string::npos;
}

bool tutorialEndCheck() {
    const auto story = getPlayerStory();
    return !story || *story >= earlierTutorialFinished;
}

void makeLocalTutorial(std::string_view step, Action tutoMaterialRare3, Action onDone) {
    if (step != "materialRare3" || !tutorialEndCheck() || checkPlayerFlags(rareGuideFlag)) return;
    Hints& all = hints();
    all.guide.remove();
    all.guide = newGroup(stage()).named("materialRareGuide");
    all.guide.attach<RareMaterialGuide>(std::move(tutoMaterialRare3), std::move(onDone)).start();
}

Group makeNaviADV(std::string_view prefix, int count, Action onLast) {
    showSequenceStep(std::string(prefix), 1, count, std::move(onLast));
    return hints().sequence;
}

void deleteTutoInfo() {
    removeTutoPointer();
    removeLocalNavi();
}

} // namespace torva::old
