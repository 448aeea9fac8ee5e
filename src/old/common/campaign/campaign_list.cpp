/*
 * Takes a collection of quest entries, from the caller or from the server, and turns it into a
 * scrolling column of rows that can be tapped. makeCampainListWindow empties the slot kept for the
 * run, attaches a CampaignList to a new root and opens it. The list gets its data, splits it with
 * campaignRows, completes every entry with applyCampaignDefaults and gives each one to a
 * CampaignRow, which draws it. From then on a row with time left looks after itself: a one-second
 * timer alters its record through tickCampaignEntry, and a change of state leads back to
 * makeState. Taps and the automatic selection both end in the caller's onSelect, with the row
 * number and the entry.
 */
#include "old/common/campaign/campaign_list.hpp"

#include "core/loading_indicator.hpp"
#include "core/settings.hpp"
#include "core/text_table.hpp"
#include "old/common/data/script_request.hpp"
#include "platform/clock.hpp"
#include "platform/runtime.hpp"
#include "platform/tween.hpp"
#include "toolkit/back_button.hpp"
#include "toolkit/countdown.hpp"
#include "toolkit/image.hpp"
#include "toolkit/motion.hpp"
#include "toolkit/press.hpp"
#include "toolkit/scroll_view.hpp"
#include "toolkit/text.hpp"
#include "toolkit/toast.hpp"
#include "toolkit/window.hpp"

namespace torva::old {
namespace {

// Half of this, 117.25, is the right edge from which the event points are placed; the other parts
// of a row measure the plate itself.
constexpr double columnWidth = 234.5;
/// 63 on the taller screen; here a row leaves room above it for the next one's countdown frame.
constexpr double rowPitch = 75;
constexpr double bannerPitch = 86;
constexpr double textInset = 25;
/// What keeps the marks at a row's right end off its rim.
constexpr double markInset = 6;
constexpr double survivalMarkSize = 26;
/// What a title gives up at its end beside the survival mark.
constexpr double survivalMarkRoom = survivalMarkSize + markInset;
constexpr int emptyRows = 15;
// Rows after these stand in place from the start. blockWhileSliding is given the same limit, so
// the block lasts as long as the last slide.
constexpr int slidingRows = 5;
constexpr Color raidColor = rgb(235, 235, 235);

// Kept per run, so that opening a list can find and remove the root of the one before.
struct ListSlot {
    Group root;
};

// Both fields are needed. An entry with just one of them is drawn as an ordinary quest, without
// gauge.
bool isRaid(const Record& entry) {
    return entry["raidBossMAXHP"].present() && entry["raidBossHP"].present();
}

// A clear field of whatever value rules a banner out, so an entry with both clear and img is drawn
// with its title instead of the picture.
bool isBanner(const Record& entry) {
    return !entry["clear"].present() && entry["img"].present();
}

/// One row: the plate and all that stands on it, and the state layer, which its countdown makes again.
class CampaignRow {
public:
    CampaignRow(Group row, Record entry, int index, OnCampaignSelect onSelect, Group openCheck)
        : row_(row), entry_(std::move(entry)), index_(index), onSelect_(std::move(onSelect)), openCheck_(openCheck) {}

    // The order matters. The plate comes first because the other parts are placed by its size, and
    // addBanner precedes addTexts, which asks whether the picture is shown. The state group is
    // made after the texts so that its veil covers them, and addMarks comes last so that its marks
    // stand above that veil.
    void build() {
        color_ = isRaid(entry_) ? raidColor : fontColor;
        addPlate();
        addBanner();
        addTexts();
        addRuleLabel();
        addRaidGauge();
        addStamina();
        addEventPoints();
        addStars();
        addHint();
        addClearMark();
        state_ = newGroup(row_);
        makeState();
        addPress();
        addMarks();
    }

    [[nodiscard]] double plateWidth() const { return plate_.getWidth(); }

private:
    // The row's origin is the middle of the plate, so -left() is its right edge and -topEdge() its
    // foot. A plate 240 wide has its left edge at -120.
    [[nodiscard]] double left() const { return -plate_.getWidth() / 2; }
    [[nodiscard]] double topEdge() const { return -plate_.getHeight() / 2; }
    [[nodiscard]] bool hasSurvivalMark() const { return entry_["survival"].is(1); }

    void addPlate() {
        plate_ = setImage(row_, isRaid(entry_) ? "image/ui/quest/base_list_purple.png" : "image/ui/quest/base_list.png")
                     .scaledBy(0.5);
    }

    // Leaves banner_ in one of three states for addTexts: dead for an entry that is no banner,
    // hidden when the picture can't be had, or shown.
    void addBanner() {
        if (!isBanner(entry_)) return;
        banner_ = setImage(row_, entry_["img"].text());
        if (banner_.nonImg()) {
            banner_.setVisible(false);
            return;
        }
        // Fits the picture to the plate's height and keeps its proportions; the test avoids a
        // division by zero.
        banner_.setScale(banner_.height() > 0 ? plate_.getHeight() / banner_.height() : 1);
    }

    void addTexts() {
        // A shown picture takes the place of the title, while the info line below is written in
        // either case.
        const bool bannerShown = banner_.alive() && banner_.visible() && !entry_["img"].text().empty();
        if (!bannerShown) {
            // A little higher than 10 above the middle, and the info line a little lower than 6 below it, so that
            // the two stand clear of each other; a raid's title keeps its place under the gauge at the top.
            const double y = (isRaid(entry_) ? -10 : -13) + (banner_.alive() ? 8 : 0);
            // A banner entry whose picture is hidden has its title 8 lower, at -5 instead of -13.
            // Beside a survival mark the width shrinks by 32, from 204.5 to 172.5.
            newText(row_, entry_["name"].text(), {.size = 21, .color = color_})
                .fitWidth(204.5 - (hasSurvivalMark() ? survivalMarkRoom : 0))
                .anchored(anchor::left)
                .at(left() + textInset, y);
        }
        if (entry_["info"].present())
            newText(row_, entry_["info"].text(), {.size = 10, .color = color_})
                .fitWidth(plate_.getWidth() - 35)
                .anchored(anchor::left)
                .at(left() + textInset, 7);
    }

    /// On the foot line, after the stamina: at the top it ran into the title.
    void addRuleLabel() {
        const int rule = entry_["rule"].integer();
        // Rule 2 has no label because addMarks shows it as a picture.
        if (rule <= 0 || rule == 2) return;
        const Color outline = rule == 300 ? rgb(255, 90, 10) : rule == 301 ? rgb(10, 90, 255) : fontColor;
        _drawText(row_, entry_["ruleName"].text("特殊ルール"), {.size = 9, .outline = outline})
            .fitWidth(90)
            .anchored(anchor::left)
            .at(left() + textInset + 48, 21);
    }

    void addRaidGauge() {
        if (!isRaid(entry_)) return;
        const Image frame = setImage(row_, "image/gage/gage_raid_hp1_1.png").scaledBy(0.5);
        frame.anchored(anchor::topLeft).at(left(), topEdge());
        const double most = entry_["raidBossMAXHP"].asNumber().value_or(1);
        const double hp = entry_["raidBossHP"].asNumber().value_or(0);
        const Image fill = setImage(row_, "image/gage/gage_raid_hp1_2.png").anchored(anchor::left);
        // The fill is the share of HP times the frame's width less 3 at either end: 250 of 1000 HP
        // in a frame 126 wide gives 0.25 * 120 = 30. A maximum of 0 is replaced by 1 to keep the
        // division defined, and the lower limit of 0.1 keeps the scale above zero.
        const double length = hp / (most != 0 ? most : 1) * (frame.getWidth() - 6);
        fill.withScale(fill.width() > 0 ? std::max(length, 0.1) / fill.width() : 0.1, 0.15)
            .at(left() + 3, topEdge() + frame.getHeight() / 2);
        // Without this a sliver of the fill would remain, because its length never falls below
        // 0.1.
        if (entry_["raidBossClearime"].number() > 0) fill.setVisible(false);
        // The figures need a flag that is a real boolean and set; a number in this field doesn't
        // show them.
        if (entry_["raidBossHPview"].isBool() && entry_["raidBossHPview"].isSet())
            _drawText(row_, entry_["raidBossHP"].text() + " / " + entry_["raidBossMAXHP"].text(),
                      {.size = 8, .outline = fontColor})
                .fitWidth(frame.getWidth())
                .at(frame.x() + frame.getWidth() / 2, frame.y() + frame.getHeight() / 2);
    }

    void addStamina() {
        // A negative cost hides the whole item, but a cost of 0 is still written, in red. A
        // missing cost has become 30 in applyCampaignDefaults before the row is built.
        if (entry_["view"].present() || entry_["stamina"].number() < 0) return;
        const double cost = entry_["stamina"].number();
        const Text number =
            newText(row_, entry_["stamina"].text(), {.size = 10, .color = cost == 0 ? rgb(255, 36, 1) : color_})
                .anchored(anchor::left)
                .at(left() + textInset + 20, 21);
        const Image icon = setImage(row_, "image/ui/general/icon_stamina.png");
        // Brings the icon to a height of 15 whatever the picture's size; its right edge then ends
        // 1 before the number.
        icon.setScale(icon.height() > 0 ? 15 / icon.height() : 1);
        icon.anchored(anchor::right).at(number.x() - 1, 21);
    }

    void addEventPoints() {
        // The fallback of -1 makes a missing field count as no points, while 0 points are still
        // shown.
        if (entry_["point"].number(-1) <= -1) return;
        const double right = columnWidth / 2;
        newText(row_, entry_["point"].text(), {.size = 10, .color = color_}).anchored(anchor::right).at(right - 10, 21);
        const int no = entry_["no"].integer();
        // An entry with a no above 0 has an icon of its own: 7 leads to icon_ev7.png.
        const std::string path =
            no <= 0 ? "image/ui/general/icon_evPoint.png" : fmt::format("image/document/ui/general/icon_ev{}.png", no);
        double iconLeft = right - 35;
        // The path is built from data, so the texture is looked up first; without one, "pt" stands
        // in the same place.
        if (findTexture(path)) {
            const Image icon = setImage(row_, path);
            icon.setScale(icon.height() > 0 ? 12 / icon.height() : 1);
            icon.at(right - 35, 21);
            iconLeft -= icon.getWidth() / 2;
        } else {
            newText(row_, "pt", {.size = 10, .color = color_}).at(right - 35, 21);
        }
        // Placed back from the icon's left edge, so a wider icon pushes the word further left.
        // With an icon 12 wide, iconLeft is 82.25 - 6 = 76.25 and the word ends at 67.25.
        newText(row_, "獲得", {.size = 10, .color = color_}).anchored(anchor::right).at(iconLeft - 21 + 12, 21);
    }

    // Stacks the stars downwards from -11, each step being the star's height plus 4: stars 16 high
    // stand at -11, 9 and 29.
    void addStars() {
        double y = -11;
        for (int n = 0; n < entry_["star"].integer(); ++n) {
            const Image star = setImage(row_, "image/ui/quest/star.png");
            star.at(left() + 9, y);
            y += star.getHeight() + 4;
        }
    }

    // The veil lies in the caller's group, not in the row. The two have different origins, so the
    // row's position goes through content coordinates on the way. It is read once, while the row
    // is being built.
    void addHint() {
        if (entry_["hint"].number() < 1 || !openCheck_.alive()) return;
        const Point at = row_.localToContent();
        newRect(openCheck_, plate_.getWidth(), plate_.getHeight())
            .at(openCheck_.contentToLocal(at))
            .filled(black)
            .withAlpha(160.0 / 255);
    }

    void addClearMark() {
        if (!entry_["clear"].is(1)) return;
        _drawText(row_, "CLEAR", {.size = 12, .outline = rgb(30, 255, 30)})
            .anchored(anchor::topRight)
            .at(-left() - markInset, topEdge() + markInset / 2);
    }

    void addPress() {
        // A row with a messe shows that text and reports no selection. The open state isn't tested
        // here, so a locked row reports as well and the receiver has to look at open. The entry is
        // read at the moment of the tap, with whatever the countdown has changed by then.
        Push(row_, [this] {
            const std::string messe = entry_["messe"].text();
            if (!messe.empty()) return void(makeNotice(messe));
            if (onSelect_) onSelect_({index_, entry_});
        });
    }

    void addMarks() {
        // At the right end between the clear mark and the lock, where it covers neither the stars nor the title.
        if (hasSurvivalMark()) {
            const Image mark = setImage(row_, "image/ui/quest/survival.png");
            mark.setScale(mark.height() > 0 ? survivalMarkSize / mark.height() : 1);
            mark.anchored(anchor::right).at(-left() - markInset, -5);
        }
        if (entry_["rule"].is(2)) {
            const Image mark = setImage(row_, "image/ui/quest/Invalid_magic.png");
            mark.setScale(mark.height() > 0 ? 20 / mark.height() : 1);
            mark.anchored(anchor::bottomLeft).at(left(), -topEdge());
        }
    }

    // Runs once from build() and again whenever the countdown reaches its end. It clears the state
    // group but not the info frame, which belongs to the row; whoever calls it again must have
    // removed info_ before.
    void makeState() {
        state_.removeChildren();
        const int open = entry_["open"].integer();
        // The plate outlives the state group, so flashing begun for open 2 has to be stopped by
        // hand.
        flashingCancel(plate_);
        if (open != 1) addLockVeil(open);
        // Time left takes precedence over the entry's text; the text appears once last is 0.
        if (entry_["last"].number() > 0)
            addCountdown(open);
        else if (!entry_["text"].text().empty())
            addInfoFrame(black, rgb(255, 255, 30), entry_["text"].text());
    }

    void addLockVeil(int open) {
        const Shape veil = newRect(state_, plate_.getWidth(), plate_.getHeight()).filled(black).withAlpha(160.0 / 255);
        // A raid gets the plain dark veil whether it is locked or ready to unlock, with neither
        // icon nor flashing.
        if (isRaid(entry_)) return;
        const Point corner{-left() - 12, -topEdge() - 10};
        // Ready to unlock: the dark veil is turned into a faint white one, and the plate flashes
        // together with the icon. Any other value that gets here counts as locked.
        if (open == 2) {
            veil.filled(white).withAlpha(20.0 / 255);
            const Image icon = setImage(state_, "image/ui/quest/base_unlock.png").scaledBy(0.5).at(corner);
            icon.setFill(rgb(255, 255, 0));
            flashing(icon);
            flashing(plate_);
        } else {
            setImage(state_, "image/ui/quest/base_locked.png").scaledBy(0.5).at(corner);
        }
    }

    Text addInfoFrame(Color fill, Color textColor, std::string_view text) {
        const double width = plate_.getWidth() * 0.8;
        const InfoWaku frame = makeInfoWaku(row_, width, {.fill = fill});
        frame.at(0, topEdge() - 6);
        // The frame must be a child of the row, not of the state group, to go behind the plate;
        // just the part that rises above the plate's top edge is then seen.
        frame.toBack();
        const Text label = newText(frame, text, {.size = 8, .color = textColor}).fitWidth(width - 5);
        frame.onRemove([] {});
        info_ = frame;
        return label;
    }

    void addCountdown(int open) {
        info_.remove();
        // For an open entry the time runs to its end, for any other to its opening; wording and
        // colours follow from this.
        const bool running = open == 1;
        const std::string lead = running ? "終了まで " : "あと ";
        const Text text = addInfoFrame(running ? rgb(30, 30, 240, 200) : rgb(240, 30, 30, 200),
                                       running ? rgb(255, 255, 30) : rgb(230, 230, 230),
                                       lead + makeCountDown(entry_["last"].number()));
        // The timer belongs to the text, so removing the frame around it ends the timer too. At
        // the end of the count the frame must go before makeState, which may put a new one with
        // the entry's text in its place. As last is 0 by then, no second countdown starts.
        every(text, 1000, [this, text, lead] {
            if (tickCampaignEntry(entry_)) {
                info_.remove();
                return makeState();
            }
            text.setText(lead + makeCountDown(entry_["last"].number()));
        });
    }

    Group row_;
    // Changed in place by the countdown, so that makeState and a tap see the current last and
    // open.
    Record entry_;
    int index_;
    OnCampaignSelect onSelect_;
    Group openCheck_;
    Color color_ = fontColor;
    Image plate_;
    Image banner_;
    Group state_;
    // The frame above the plate, for either countdown or text; a child of the row, and dead while
    // there is nothing to tell.
    Group info_;
};

/// The whole list: asks for its data, builds the rows, slides the first in and scrolls them.
class CampaignList {
public:
    CampaignList(Owner scene, Group root, CampaignListOptions options, OnCampaignSelect onSelect, Action onBuilt)
        : scene_(scene), root_(root), options_(std::move(options)), onSelect_(std::move(onSelect)),
          onBuilt_(std::move(onBuilt)) {}

    void open() {
        // Stopped again at the end of build(), or in the branch for a refused main campaign.
        loading::playFunc();
        // Data from the caller wins over db, and the list is then built before open() returns.
        if (options_.listDatas.present() && !options_.listDatas.empty()) return build(options_.listDatas);
        if (options_.db == CampaignSource::OrdealMasters) {
            retryGetDBdata(root_, "localdbgetfunc.php", ScriptBody("getordealMasters"), [this](const Record& reply) {
                // The reply is constant, so the field is removed from a clone. Left in, it would
                // also be counted: campaignRows goes up to size() when the keys are numbers, and
                // three entries plus result would give four rows, the last one empty.
                Record rows = reply.clone();
                rows.erase("result"); // the envelope's word is no entry
                build(rows);
            });
        } else if (options_.db == CampaignSource::MainCampaign) {
            retryGetDBdata(root_, "main_campaign.php", ScriptBody("map"), [this](const Record& reply) {
                if (succeeded(reply)) return build(reply["map"]);
                const std::string messe = reply["messe"].text();
                makeNotice(messe.empty() ? getTextData(10014) : messe);
                // No list, but the title and the way back, which a window over the whole screen needs.
                overlay_ = newGroup(root_);
                addOverlay();
                loading::stopFunc();
            });
        } else {
            build({});
        }
    }

private:
    [[nodiscard]] double listHeight() const { return options_.height.value_or(screen::size().height - 160); }

    void build(const Record& data) {
        root_.removeChildren();
        const Size shape = screen::size();
        const double x = options_.x.value_or(shape.width / 2);
        // With the default height the screen's own height cancels out: 568 - 408 is 160, as it is
        // on any other screen, so the top is 164 less the footer.
        const double top = options_.top.value_or(shape.height - listHeight() - setting().FOOTER_HEIGHT + 4);
        const Group listHost = newGroup(root_);
        const Group rows = newGroup(listHost).at(x, top);
        // Made after the list's host, so that the title and the back button stand above the rows
        // that scroll beneath them.
        overlay_ = newGroup(root_);
        int k = 0;
        std::optional<CampaignSelection> automatic;
        for (Record entry : campaignRows(data)) {
            // Must come before the row is made, since CampaignRow reads name, stamina and open
            // without defaults of its own.
            applyCampaignDefaults(entry);
            const bool banner = isBanner(entry);
            // Ordinary rows stand at 35, 110, 185 and so on, banners at 50, 136, 222.
            const Group row = newGroup(rows).at(0, banner ? bannerPitch * k + 50 : rowPitch * k + 35);
            auto& made = row.attach<CampaignRow>(row, entry, k + 1, onSelect_, options_.openCheckGroup);
            // Building comes before slideIn moves the row aside, so addHint sees the place where
            // the row will rest.
            made.build();
            if (k < slidingRows) slideIn(row, k, made.plateWidth());
            // A later match replaces an earlier one, so the last matching row is selected.
            if (onSelect_ && autoSelects(entry)) automatic = CampaignSelection{k + 1, entry};
            ++k;
        }
        blockWhileSliding(std::min(k, slidingRows));
        // An invisible strip lengthens a content that is taller than the view, so that the last
        // row can be scrolled up from the lower edge.
        if (rows.height() > listHeight()) newRect(rows, 10, 50).at(0, rows.height() + 25).withAlpha(0);
        sc::set({.group = rows, .maskGroup = listHost, .controlRect = {x, top, shape.width + 20, listHeight()}});
        addOverlay();
        loading::stopFunc();
        if (onBuilt_) onBuilt_();
        // Comes last, when the list stands and onBuilt_ has run, because the receiver may take the
        // list down. This way bypasses the row's press handler, so a messe isn't shown.
        if (automatic && onSelect_) onSelect_(*automatic);
    }

    [[nodiscard]] bool autoSelects(const Record& entry) const {
        if (options_.autoPush.present() && entry["id"] == options_.autoPush) return true;
        const std::optional<double> wanted = options_.autoPushNo.asNumber();
        // Without the first test, an entry that has no number would match a wish that was never
        // given, as two empty optionals are equal.
        return wanted && entry["no"].asNumber() == wanted;
    }

    void slideIn(Group row, int k, double width) {
        const double home = row.x();
        row.setX(home + width);
        // Each row takes 20 ms longer than the one above it: 120 for the first, 200 for the fifth.
        tween::to(row, {.time = 120.0 + 20 * k, .delay = 20, .x = home, .easing = Easing::OutQuart});
    }

    void blockWhileSliding(int sliding) {
        if (sliding == 0) return;
        const Node blocker = newBlocker(root_);
        // Five rows give 20 + 120 + 80 + 5 = 225 ms, 5 more than the last slide needs. Without
        // rows nothing moves, hence the early return.
        after(blocker, 20 + 120 + 20.0 * (sliding - 1) + 5, [blocker] { blocker.remove(); });
    }

    // Needs overlay_ to be made already; both build() and the refused request see to that.
    void addOverlay() {
        if (!options_.title.empty()) {
            const Image plate = setImage(overlay_, "image/ui/quest/title.png");
            plate.anchored(anchor::top).at(screen::size().width / 2, setting().HEADER_HEIGHT);
            newText(overlay_, options_.title, {.size = 25, .color = white})
                .at(screen::size().width / 2, setting().HEADER_HEIGHT + plate.getHeight() / 2);
        }
        // The handler holds copies of root and callback instead of this, because removing the root
        // takes the list attached to it away before back() is called.
        if (options_.backFunc)
            setBackButton(overlay_, [root = root_, back = options_.backFunc] {
                root.remove();
                back();
            }).at(25, setting().HEADER_HEIGHT + 22);
    }

    Owner scene_;
    Group root_;
    CampaignListOptions options_;
    OnCampaignSelect onSelect_;
    Action onBuilt_;
    Group overlay_;
};

} // namespace

std::vector<Record> campaignRows(const Record& data) {
    std::vector<Record> rows;
    if (!data.isCollection()) {
        for (int n = 0; n < emptyRows; ++n)
            rows.push_back(Record::map());
        return rows;
    }
    // The key "1" is taken as the sign of a numbered map; other maps keep their own order.
    const bool keyed = data.isList() || data["1"].present();
    if (!keyed) return data.values();
    const int count = data.size();
    for (int i = 1; i <= count; ++i) {
        // A key may be text or a number, and text is tried first. The keys have to run from 1
        // without a gap, since size() is the last one asked for.
        const Record entry = data[std::to_string(i)].orElse(data[static_cast<std::int64_t>(i)]);
        // Something that is no map becomes an empty entry instead of being left out, so the rows
        // after it keep their numbers.
        rows.push_back(entry.isMap() ? entry : Record::map());
    }
    return rows;
}

void applyCampaignDefaults(Record& entry) {
    if (!entry["name"].present()) entry.set("name", "クエスト名");
    if (!entry["lv"].present() && entry["level"].present()) entry.set("lv", entry["level"]);
    if (!entry["stamina"].present()) entry.set("stamina", 30);
    if (!entry["difficulty"].present()) entry.set("difficulty", 1);
    // An entry that doesn't say it is open is shown as locked.
    if (!entry["open"].present()) entry.set("open", 0);
    if (!entry["ruleName"].present()) entry.set("ruleName", "特殊ルール");
    if (isBanner(entry) && entry["text"].text().empty()) entry.set("text", "開催中！");
}

bool tickCampaignEntry(Record& entry) {
    // The change comes one tick after 0 is reached: a last of 2 gives 1, then 0, and the third
    // call changes the state.
    const double last = entry["last"].number() - 1;
    if (last >= 0) {
        entry.set("last", last);
        return false;
    }
    // Keeps last from going negative and tells makeState that no countdown is due.
    entry.set("last", 0);
    // An open entry closes and says so in its text; one that was waiting becomes ready to unlock
    // and keeps its text.
    if (entry["open"].is(1)) {
        entry.set("open", 0);
        entry.set("text", "終了しました");
    } else {
        entry.set("open", 2);
    }
    return true;
}

Group makeCampainListWindow(Owner scene, Group parent, CampaignListOptions options, OnCampaignSelect onSelect,
                            std::function<void()> onBuilt) {
    ListSlot& slot = perRun<ListSlot>();
    slot.root.remove();
    slot.root = newGroup(parent).named("makeCampainListWindow");
    auto& list =
        slot.root.attach<CampaignList>(scene, slot.root, std::move(options), std::move(onSelect), std::move(onBuilt));
    // When the caller supplies the data, onBuilt and an automatic onSelect run inside this call,
    // before the caller has received the root.
    list.open();
    return slot.root;
}

} // namespace torva::old
