/*
 * Builds the panel a player sees before a battle and keeps it in one slot, shared per run, which
 * holds the window's root, its start action and the stamina recovery callback. Opening a window
 * empties that slot, attaches a panel object to a new root, and either takes the given entry as
 * the quest or asks the server to prepare it. Both ways end in build(), which clears the root and
 * lays the panel out from the quest data and its master record; a finished skip run stores the new
 * ticket count and builds again. Within a build the panel must come before the enemies, points and
 * buttons, because they measure its picture and draw into its groups. Starting passes the stamina
 * check, then the server's equipment check, and only then switches the view.
 */
#include "old/common/campaign/campaign_detail.hpp"

#include "core/earlier_masters.hpp"
#include "core/game_state.hpp"
#include "core/loading_indicator.hpp"
#include "core/scene_manager.hpp"
#include "core/settings.hpp"
#include "core/text_table.hpp"
#include "old/common/campaign/campaign_skip.hpp"
#include "old/common/data/earlier_state.hpp"
#include "old/common/data/local_readers.hpp"
#include "old/common/data/script_request.hpp"
#include "old/common/frame/story_progress.hpp"
#include "old/common/thumbnails.hpp"
#include "platform/clipboard.hpp"
#include "platform/clock.hpp"
#include "platform/runtime.hpp"
#include "platform/tween.hpp"
#include "toolkit/back_button.hpp"
#include "toolkit/button.hpp"
#include "toolkit/image.hpp"
#include "toolkit/motion.hpp"
#include "toolkit/outside.hpp"
#include "toolkit/popup.hpp"
#include "toolkit/press.hpp"
#include "toolkit/scroll_view.hpp"
#include "toolkit/text.hpp"
#include "toolkit/toast.hpp"

#include <algorithm>

namespace torva::old {
namespace {

// The clamp and the greying of the plus button both use this cap, so the button turns grey at the
// count where the clamp stops.
constexpr int mostSkips = 10;
constexpr Color brown = rgb(73, 24, 0);
/// The panel is pale paper: its white words carry a dark edge to stand out on it.
constexpr Color paperOutline = rgb(40, 28, 16);
constexpr double startY = 355;
/// The skip row, moved left of where the taller screen had it, so that the steppers fit beside the count.
constexpr double oneX = -80;
// The steppers are placed from this at +62 and +96, so moving the count button moves them with it.
constexpr double countX = 10;

// One window at a time lives here. A new window replaces the root and clears the start, while the
// recovery callback stays as it was set.
struct DetailSlot {
    Group root;
    std::function<void(Owner)> staminaRecovery;
    // Filled by addStartButton alone, so it stays empty for ordeals and simple panels. It points
    // into the panel object, so check that the root is alive before calling it.
    Action start;
};

DetailSlot& slot() {
    return perRun<DetailSlot>();
}

// Writes only where the key is not present, so running it again on a rebuild leaves earlier
// values, such as the ticket count, as they are.
void setDefault(Record& data, std::string_view key, const Record& value) {
    if (!data[key].present()) data.set(key, value);
}

void applyQuestDefaults(Record& quest) {
    setDefault(quest, "no", 1);
    setDefault(quest, "name", "クエスト");
    // An entry that carries only a level of 7 gets lv 7; with neither key it gets 1.
    setDefault(quest, "lv", quest["level"].orElse(1));
    setDefault(quest, "stamina", 0);
    setDefault(quest, "raidcnt", 0);
}

// Scales both axes alike, so a picture 40 high asked for 20 gets scale 0.5. A picture without
// height is left alone, as the division would fail.
Image heightOf(Image image, double height) {
    if (image.height() > 0) image.setScale(height / image.height());
    return image;
}

/// The panel and all on it; made whole again after every skip run.
class CampaignDetail {
public:
    CampaignDetail(Owner scene, Group root, CampaignDetailOptions options, Action onBuilt)
        : scene_(scene), root_(root), options_(std::move(options)), onBuilt_(std::move(onBuilt)) {}

    void open(const Record& entry) {
        if (entry["notLoad"].is(true)) {
            quest_ = entry;
            return build(true);
        }
        ScriptBody body("prepare");
        std::string script = "main_campaign.php";
        // A campaign quest is found by its number alone, while an ordeal needs type, number and
        // difficulty together.
        if (options_.db == DetailMode::Ordeal) {
            script = "ordeal.php";
            body.item("type", entry["type"]).item("no", entry["no"]).item("diff", entry["difficulty"]);
        } else {
            body.item("cid", entry["no"]);
        }
        // Nothing is drawn until the reply reaches takePrepared, so onBuilt marks when the panel
        // is there.
        retryGetDBdata(root_, script, body, [this](const Record& reply) { takePrepared(reply); }, {.loading = false});
    }

private:
    [[nodiscard]] bool campaign() const { return options_.db == DetailMode::Campaign; }

    /// A refused or empty preparation is no quest: it shows why, and nothing leads into a battle.
    void takePrepared(const Record& reply) {
        if (!succeeded(reply)) {
            const std::string messe = reply["messe"].text();
            // The server's own words win; text 10014 stands in when it sends none.
            makeNotice(messe.empty() ? getTextData(10014) : messe);
            // The panel object hangs on this root, so after the removal only the slot is touched,
            // no member. onBuilt is not called on this path.
            root_.remove();
            slot().root = {};
            return;
        }
        // The panel writes defaults and ticket counts into the quest, so it works on its own copy
        // and leaves the reply unchanged.
        quest_ = reply.clone();
        quest_.erase("result");
        build(true);
    }

    void build(bool opening) {
        // The window may have been closed while a reply or a skip run was under way; then there is
        // nothing to build on.
        if (!root_.alive()) return;
        if (!options_.simple) loading::playFunc();
        // Handles from an earlier build go dead here, and the steps below set them anew.
        root_.removeChildren();
        content_ = newGroup(root_);
        // The defaults come first because the master is looked up by number, which is 1 when the
        // data has none. An ordeal uses its own data as the master, so rules and description are
        // read the same way in both modes.
        applyQuestDefaults(quest_);
        master_ = campaign() ? loadCampaingMaster(quest_["no"].integer()) : quest_.clone();
        // Without a usable master the panel is still built: an empty map simply yields no rule
        // marks and no description.
        if (!master_.isMap()) master_ = Record::map();
        addBackdrop();
        addPanel();
        if (!options_.simple) addEnemiesAndDrops();
        addEventPoints();
        // Skipping needs a campaign quest with at least three stars, a finished tutorial and a
        // full panel whose caller allows it.
        if (campaign() && tutorialEndCheck() && quest_["star"].integer() >= 3 && !options_.simple && options_.skip)
            addSkipControls();
        if (campaign() && !options_.simple) addStartButton();
        if (options_.backFunc) addBackButton();
        // The event points and skip controls join the panel after this layer was made, so it is
        // raised again to keep the tooltips above them.
        tipLayer_.toFront();
        if (!options_.simple) loading::stopFunc();
        // The first build unfolds and hands onBuilt to the transition; a rebuild after a skip
        // appears at once and calls it directly. The callback must therefore bear being run more
        // than once.
        if (opening) {
            makePopupWindowTransition(panel_, PopupTransition::Unfold, onBuilt_);
        } else if (onBuilt_) {
            onBuilt_();
        }
    }

    [[nodiscard]] double panelTop() const { return setting().HEADER_HEIGHT + 2.5; }
    // In the panel's own coordinates, where x 0 is the middle: a picture 300 wide runs from -150
    // to 150. Valid only once addPanel has set the picture.
    [[nodiscard]] double panelLeft() const { return -panelPicture_.getWidth() / 2; }
    [[nodiscard]] double panelRight() const { return panelPicture_.getWidth() / 2; }

    void addBackdrop() {
        const Size shape = screen::size();
        const Shape veil = newRect(content_, shape.width, shape.height)
                               .at(shape.width / 2, shape.height / 2)
                               .filled(black)
                               .withAlpha(160.0 / 255);
        touchOff(veil);
        // A simple panel, or one whose caller wants no background, stands without the veil, which
        // otherwise darkens the screen at about 63 percent (160 of 255).
        if (options_.simple || !options_.background) veil.remove();
    }

    // Creates the groups the later steps draw in. The picture hangs from its top edge, so y in the
    // panel counts down from there.
    void addPanel() {
        // Both values must be there for the purple picture; a simple raid panel, for example, uses
        // detail_base_s_purple.png.
        const bool raid = quest_["raidBossMAXHP"].present() && quest_["raidBossHP"].present();
        const std::string base = std::string("image/ui/quest/detail_base") + (options_.simple ? "_s" : "") +
                                 (raid ? "_purple" : "") + ".png";
        panel_ = newGroup(content_);
        panelPicture_ = setImage(panel_, base);
        panelPicture_.anchored(anchor::top);
        touchOff(panelPicture_);
        // The picture lets a little through; a solid sheet under it keeps the list behind from showing.
        const double inset = 4;
        newRoundedRect(panel_, panelPicture_.getWidth() - 2 * inset, panelPicture_.getHeight() - 2 * inset, 8)
            .anchored(anchor::top)
            .at(0, inset)
            .filled(rgb(200, 194, 178))
            .toBack();
        // Ordeal entries carry a type as well, so these colours are limited to campaign quests.
        if (campaign() && quest_["type"].is(1)) panelPicture_.setFill(rgb(255, 100, 100));
        if (campaign() && quest_["type"].is(-2)) panelPicture_.setFill(rgb(100, 255, 100));
        panel_.at(screen::size().width / 2, panelTop());
        addStamina();
        addStars();
        addRuleMarks();
        newText(panel_, quest_["name"].text(), {.size = 21, .color = white, .outline = paperOutline})
            .fitWidth(panelPicture_.getWidth() - 20)
            .at(0, 37.5);
        const Group host = newGroup(panel_);
        // This resting y of 49 returns in the scroll's control rectangle and in the enemy
        // tooltips; change them together.
        area_ = newGroup(host).at(0, 49);
        areaHost_ = host;
        addInfo();
        tipLayer_ = newGroup(panel_);
    }

    void addStamina() {
        // Anchored at its left, the number grows to the right, so the icon can end at x 79
        // whatever its length.
        const Text cost =
            newText(panel_, quest_["stamina"].text(), {.size = 12, .color = brown}).anchored(anchor::left).at(80, 12);
        heightOf(setImage(panel_, "image/ui/general/icon_stamina.png"), 20)
            .anchored(anchor::right)
            .at(cost.x() - 1, 12);
    }

    void addStars() {
        // A type of -1 or below, or data without a star value, gets no star row at all.
        if (quest_["type"].number() <= -1 || !quest_["star"].present()) return;
        const int stars = quest_["star"].integer();
        // At the half scale of the list's stars: at a quarter the star stands 6 high, too small to read on the panel,
        // and a larger picture would overrun the list's plate, where three stand one under another.
        for (int j = 0; j < 3; ++j) {
            const Image star = setImage(panel_, j < stars ? "image/ui/quest/star.png" : "image/ui/quest/star2.png");
            star.anchored(anchor::left).at(panelLeft() + 39 + j * (star.getWidth() + 2), 10.5);
            // Earned stars start flashing in turn: with two stars, the first at 0 ms and the
            // second at 200 ms, while the third shows the other picture and stays still.
            if (j < stars) after(star, 200.0 * j, [star] { flashing(star); });
        }
    }

    void addRuleMarks() {
        const int rule = master_["rule"].integer();
        // Rule 2 is left out here because it is shown by a picture below instead of a name.
        if (rule > 0 && rule != 2) {
            const Color outline = rule == 300 ? rgb(255, 90, 10) : rule == 301 ? rgb(10, 90, 255) : fontColor;
            _drawText(panel_, master_["ruleName"].text().empty() ? "特殊ルール" : master_["ruleName"].text(),
                      {.size = 9, .outline = outline})
                .fitWidth(250)
                .anchored(anchor::topLeft)
                .at(panelLeft() + 4, -10);
        }
        if (!master_["optionText"].text().empty())
            _drawText(panel_, master_["optionText"].text(), {.size = 10, .outline = fontColor})
                .fitWidth(250)
                .anchored(anchor::topLeft)
                .at(panelLeft() + 4, -22);
        if (master_["survival"].is(1))
            heightOf(setImage(panel_, "image/ui/quest/survival.png"), 25)
                .anchored(anchor::topLeft)
                .at(panelLeft() + 10, 10);
        if (rule == 2)
            heightOf(setImage(panel_, "image/ui/quest/Invalid_magic.png"), 18)
                .anchored(anchor::topLeft)
                .at(panelLeft() + 35, 10);
    }

    void addInfo() {
        // In a co-op room the room number takes the place of the description.
        if (options_.roomNo) return addRoom(*options_.roomNo);
        const std::string info = master_["info"].text();
        if (info.empty()) return;
        std::vector<std::string> lines;
        for (std::size_t from = 0;;) {
            // The text marks a line break with two characters, a backslash and an n, hence the
            // step of 2 below. A mark at the very end gives an empty last line.
            const std::size_t at = info.find("\\n", from);
            lines.push_back(info.substr(from, at == std::string::npos ? std::string::npos : at - from));
            if (at == std::string::npos) break;
            from = at + 2;
        }
        if (lines.size() == 1) {
            newText(area_, lines.front(), {.size = 12, .color = white, .outline = paperOutline})
                .anchored(anchor::top)
                .at(0, 3);
            return;
        }
        // Lines stand 12 apart from y -1, so three of them lie at -1, 11 and 23.
        for (std::size_t i = 0; i < lines.size(); ++i)
            newText(area_, lines[i], {.size = 12, .color = white, .outline = paperOutline})
                .anchored(anchor::top)
                .at(0, 5 + 12.0 * i - 6);
    }

    void addRoom(const std::string& roomNo) {
        const Image plate = setImage(area_, "image/ui/quest/roomno_base.png").at(0, 20);
        // The digits fill the plate less 4, but never drop below size 8: a plate 24 high gives
        // size 20.
        const Text number =
            newText(area_, roomNo, {.size = std::max(plate.getHeight() - 4, 8.0), .color = white}).at(0, 20);
        onTapped(number, [roomNo] {
            if (!isSimulator()) clipboard::setText(roomNo);
            makeNotice("ルームNoをコピーしました");
        });
        if (options_.isHost) {
            const Image share = setImage(area_, "image/ui/button/share.png").at(plate.getWidth() / 2, 20);
            Push(share, [quest = quest_, roomNo] { showPopupSocial(roomShareMessage(quest, roomNo)); });
        } else {
            number.moveBy(25, 0);
        }
        const std::string lobi = APPMASTERS()["lobiURL"].text();
        // Without a configured address the search button is left out.
        if (lobi.empty()) return;
        const Group search = newGroup(area_).at(plate.getWidth() / 2 + 32, 20);
        setImage(search, "image/ui/button/button_r_calc.png").withScale(0.24, 0.2);
        _drawText(search, "Lobiで", {.size = 10, .outline = fontColor}).at(0, -6);
        _drawText(search, "メンバーを探す", {.size = 9, .outline = fontColor}).fitWidth(52).at(0, 6);
        Push(search, [lobi] { openURL(lobi); });
    }

    void addEnemiesAndDrops() {
        const double left = panelLeft() + 10;
        newText(area_, "出現エネミー", {.size = 12, .color = white, .outline = paperOutline})
            .anchored(anchor::left)
            .at(left, 54);
        const std::vector<Record> enemies = orderedEnemies(quest_["enemy"]);
        if (enemies.empty())
            newText(area_, "いません", {.size = 12, .color = white, .outline = paperOutline}).at(0, 54 + 34);
        int place = 0;
        for (const Record& enemy : enemies) {
            const Record hero = getHEROMASTER(enemy["no"]);
            // An enemy without a master record is passed over and takes no place, so the row shows
            // no gap.
            if (!hero.isMap()) continue;
            // Places are 55.8 apart: the first centre is at left + 26.5, the second at left +
            // 82.3.
            addEnemy(enemy, hero, {left + 26.5 + 55.8 * (place % 5), 54 + 34});
            ++place;
        }
        newText(area_, "ドロップ", {.size = 12, .color = white, .outline = paperOutline})
            .anchored(anchor::left)
            .at(left, 123);
        const Record drops = quest_["drop"];
        if (!drops.present())
            newText(area_, "ありません", {.size = 12, .color = white, .outline = paperOutline}).at(0, 123 + 34);
        int k = 0;
        for (const Record& no : drops.values()) {
            // Five to a row: the eighth drop (k = 7) falls in column 2 of row 1, at panelLeft +
            // 150 and y 210.
            addDrop(no, {panelLeft() + 15 + 25 + 55.0 * (k % 5), 123 + 34 + 53.0 * (k / 5)});
            ++k;
        }
        // Measured from the area's top, which the label and the drops hang from.
        if (k > 0 && area_.boundsInParent().bottom - area_.y() >= 193) {
            // An invisible square below the last row lengthens the content, so that row can be
            // scrolled clear of the lower edge.
            newRect(area_, 50, 50).at(0, area_.height() + 35).withAlpha(0);
            sc::set({.group = area_,
                     .maskGroup = areaHost_,
                     .controlRect = {0, 49, screen::size().width - 45, 187},
                     .scroll = scrollbar::normal});
        }
    }

    /// An enemy's words wrap at 210; a drop's name is one line fitted to 150.
    Group tooltip(Group layer, std::string_view text, Point above, Color box, Color outline, Color arrow,
                  bool oneLine = false) {
        // Each tooltip is built once with its thumbnail and stays transparent; showTip only
        // changes its alpha.
        const Group tip = newGroup(layer).withAlpha(0);
        const Text words = oneLine ? newText(tip, text, {.size = 10, .color = white}).fitWidth(150)
                                   : newText(tip, text, {.size = 10, .color = white, .width = 210});
        const double width = words.getWidth() + 5;
        // Keeps the box inside the panel while the arrow stays over its thumbnail. On a panel 300
        // wide, a box 100 wide wanted at -113.5 is moved to -85. The panel must be at least 40
        // wider than the box, or the clamp's bounds cross.
        const double x = std::clamp(above.x, panelLeft() + 15 + width / 2, panelRight() - 25 - width / 2);
        words.at(x, above.y - 10 - words.height() / 2);
        const Shape back =
            newRoundedRect(tip, width, words.height() + 4, 5).at(words.position()).filled(box).stroked(1, outline);
        back.toBack();
        newText(tip, "▼", {.size = 20, .color = arrow}).at(above.x, above.y - 4);
        return tip;
    }

    void showTip(Group tip, double fadeMs, double holdMs) {
        // Hides the other tips of the same layer, so one shows at a time there; enemies and drops
        // have separate layers.
        for (const Node other : tip.parent().children())
            other.setAlpha(0);
        // A fade left from an earlier touch would otherwise go on dimming the tip that is being
        // shown again.
        tween::cancel(tip);
        tip.toFront();
        tip.setAlpha(1);
        tween::to(tip, {.time = fadeMs, .delay = holdMs, .alpha = 0});
    }

    void addEnemy(const Record& enemy, const Record& hero, Point at) {
        HeroThumbOptions look{.rank = enemy["rank"].integer(),
                              .color = enemy["color"].asInteger(),
                              .type = hero["atb"].asInteger(),
                              .attackType = hero["attackType"].text()};
        const HeroThumb thumb = makeHeroThum(area_, enemy["no"], look);
        thumb.group.at(at);
        // Brings pictures of any size to 53 wide, so one of 106 gets 0.5; a width of zero is left
        // unscaled.
        if (thumb.getWidth() > 0) thumb.group.setScale(53 / thumb.getWidth());
        if (enemy["fix"]["icon"].is("boss")) {
            int n = 0;
            // The letters run down the left side of the thumbnail, at -18, -6, 6 and 18 from its
            // middle.
            for (const char* letter : {"B", "O", "S", "S"})
                _drawText(area_, letter, {.size = 12, .outline = rgb(255, 60, 60)})
                    .at(at.x - 22, at.y - 18 + 12.0 * n++);
            flashing(thumb.thum);
        }
        // The tip lies in the panel's layer, not in the area, so the area's offset of 49 is added;
        // 27 up is about the thumbnail's top edge.
        const Group tip = tooltip(tipLayer_, hero["name"].text() + "\n" + hero["talent"].text(), {at.x, 49 + at.y - 27},
                                  rgb(90, 40, 120), rgb(255, 50, 50), rgb(255, 50, 50));
        thumb.group.onTouch([this, tip](const TouchEvent& touch) {
            if (touch.phase != TouchPhase::Began) return true;
            // This layer does not scroll with the area, so it is shifted by the distance the area
            // has moved: an area scrolled to y 19 puts it at -30.
            tipLayer_.setY(areaHost_.children().empty() ? 0 : area_.y() - 49);
            showTip(tip, 1250, 1000);
            return true;
        });
    }

    void addDrop(const Record& no, Point at) {
        const ItemThumb thumb = makeItemThum(area_, no);
        thumb.group.at(at);
        if (thumb.getWidth() > 0) thumb.group.setScale(50 / thumb.getWidth());
        // Made with the first drop and shared by the rest. It lies inside the area, so these tips
        // scroll along and need no shift. After a rebuild the old layer is dead and a new one is
        // made.
        const Group layer = dropTips_.alive() ? dropTips_ : (dropTips_ = newGroup(area_));
        const Group tip = tooltip(layer, getITEMMASTER(no)["name"].text(), {at.x, at.y - 20}, rgb(30, 60, 170),
                                  rgb(220, 220, 220), rgb(220, 220, 220), true);
        thumb.group.onTouch([this, tip](const TouchEvent& touch) {
            if (touch.phase == TouchPhase::Began) showTip(tip, 1000, 1000);
            return true;
        });
    }

    void addEventPoints() {
        // Missing points count as -1 and show nothing, whereas 0 points are shown.
        if (quest_["point"].number(-1) <= -1) return;
        const Color dark = rgb(67, 36, 1);
        const Text number =
            newText(panel_, quest_["point"].text(), {.size = 12, .color = dark}).anchored(anchor::left).at(15, 12);
        const int no = quest_["no"].integer();
        const std::string path =
            no <= 0 ? "image/ui/general/icon_evPoint.png" : fmt::format("image/document/ui/general/icon_ev{}.png", no);
        // Room for the word "pt", used when no picture is found for this quest number; a found
        // picture replaces this with its real left edge.
        double iconLeft = number.x() - 10;
        if (findTexture(path)) {
            const Image icon = heightOf(setImage(panel_, path), 15).anchored(anchor::right).at(number.x() - 1, 12);
            iconLeft = number.x() - 1 - icon.getWidth();
        } else {
            newText(panel_, "pt", {.size = 12, .color = dark}).anchored(anchor::right).at(number.x() - 1, 12);
        }
        newText(panel_, "獲得", {.size = 12, .color = dark}).anchored(anchor::right).at(iconLeft - 2, 12);
    }

    void addSkipControls() {
        const int tickets = std::max(0, quest_["raidcnt"].integer());
        // Begins at the highest count allowed: 25 tickets give 10, 4 give 4, and none still gives
        // 1 for the label.
        count_ = clampSkipCount(tickets, tickets);
        const double y = panelPicture_.getHeight() - 26;
        const ButtonStyle style{.size = 14, .xScale = 0.4, .yScale = 0.4};
        const Button one = makeGeneralButton(panel_, "image/ui/button/button_b.png", "1枚使う", style).at(oneX, y);
        one.onPress([this] { skip(1); });
        // The count button has a group of its own, so it can be replaced without disturbing the
        // steppers.
        skipGroup_ = newGroup(panel_);
        const ButtonStyle small{.size = 14, .xScale = 0.35, .yScale = 0.35};
        minus_ = makeGeneralButton(panel_, "image/ui/button/button_b_s.png", "-", small).at(countX + 62, y);
        plus_ = makeGeneralButton(panel_, "image/ui/button/button_b_s.png", "+", small).at(countX + 96, y);
        makeCountButton(tickets, y);
        if (tickets == 0) {
            one.changeEffect();
        } else {
            // The count is read at the press, but the tickets are fixed here; that holds because a
            // skip run rebuilds the controls with the new number.
            minus_.onPress([this, tickets, y] { setCount(count_ - 1, tickets, y); });
            plus_.onPress([this, tickets, y] { setCount(count_ + 1, tickets, y); });
        }
        greySteppers(tickets);
        newText(panel_, "チケットで戦闘をスキップ　" + number_format(tickets) + "枚所持", {.size = 8, .color = brown})
            .at(0, panelPicture_.getHeight() - 7);
    }

    static std::string number_format(int value) {
        std::string digits = std::to_string(value);
        // Works from the right, so a comma put in does not shift the places still to come: 1234567
        // becomes 1234,567 and then 1,234,567. A negative value would have its sign counted as a
        // digit; the caller passes 0 or more.
        for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
            digits.insert(static_cast<std::size_t>(at), ",");
        return digits;
    }

    // The label is fixed when the button is made, so each change of count replaces the button.
    void makeCountButton(int tickets, double y) {
        skipGroup_.removeChildren();
        const Button count =
            makeGeneralButton(skipGroup_, "image/ui/button/button_b.png", std::to_string(count_) + "枚使う",
                              {.size = 14, .xScale = 0.4, .yScale = 0.4})
                .at(countX, y);
        count.onPress([this] { skip(count_); });
        if (tickets == 0) count.changeEffect();
    }

    void setCount(int count, int tickets, double y) {
        count_ = clampSkipCount(count, tickets);
        makeCountButton(tickets, y);
        greySteppers(tickets);
    }

    void greySteppers(int tickets) {
        // With 4 tickets the plus greys at 4, with 30 at 10. Both steppers are set on each call,
        // so a grey one recovers when the count moves away from its end.
        const bool atMost = tickets == 0 || count_ >= std::min(tickets, mostSkips);
        atMost ? plus_.changeEffect() : plus_.resetEffect();
        tickets == 0 || count_ <= 1 ? minus_.changeEffect() : minus_.resetEffect();
    }

    void skip(int runs) {
        runSkipCamp(root_, quest_["no"].integer(), runs, [this](const SkipDone& done) {
            // Must precede the rebuild, which reads the tickets from here and sets the chosen
            // count back to the highest allowed.
            quest_.set("raidcnt", done.newQty);
            build(false);
        });
    }

    void addStartButton() {
        const Image button = setImage(content_, "image/ui/button/start_camp.png").at(screen::size().width / 2, startY);
        // The window's startFunc goes through this, so a start without the button meets the same
        // checks.
        slot().start = [this] { start(); };
        Push(button, [this] { start(); });
        // Until the tutorial is done, a bobbing arrow points at the start button.
        if (!tutorialEndCheck()) {
            const Image arrow = setImage(content_, "image/ui/map/nextarrow.png").scaledBy(0.5);
            arrow.at(button.x(), button.y() - button.getHeight() / 2 - 15);
            repeatMotion(arrow, 800, {.y = arrow.y() + 5, .alpha = 0.7});
            flashing(arrow);
        }
    }

    void start() {
        const double cost = quest_["stamina"].number();
        // Stamina equal to the cost is enough: 15 against 15 leaves 0 and passes, 12 leaves -3 and
        // is refused. An unknown stamina counts as 0, and a free quest skips the check.
        if (cost > 0 && earlier().STAMINA.value_or(0) - cost < 0) {
            makeNotice("スタミナが足りません");
            if (slot().staminaRecovery) slot().staminaRecovery(scene_);
            return;
        }
        const int no = quest_["no"].integer();
        // The callback takes the number by value and uses nothing of the panel. A refusal shows
        // the notice and leaves the view as it is.
        retryGetDBdata(root_, "equipment.php", ScriptBody("checkEquipMax"), [no](const Record& reply) {
            if (!succeeded(reply)) return void(makeNotice("装備所持数を超えています。\n売却か拡張を行って下さい。"));
            gm().setView("mode_set_party", Record::map({{"campaign", no}}), "left");
        });
    }

    void addBackButton() {
        setBackButton(content_, [this] {
            // Both callbacks are copied first, because removing the root takes this object and its
            // options with it. The slot is emptied before they run, so a window opened by one of
            // them is not wiped from it.
            const auto back = options_.backFunc;
            const auto end = options_.endFunc;
            root_.remove();
            slot().root = {};
            if (end) end();
            if (back) back();
        }).at(30, startY);
    }

    // Kept to be handed to the stamina recovery window.
    Owner scene_;
    Group root_;
    CampaignDetailOptions options_;
    Action onBuilt_;
    // Working data of the panel: defaults are filled in at each build, and the ticket count is
    // updated after a skip.
    Record quest_;
    // Source of the rule marks and the description; in ordeal mode a copy of the quest data.
    Record master_;
    Group content_;
    Group panel_;
    Image panelPicture_;
    Group area_;
    Group areaHost_;
    Group tipLayer_;
    Group dropTips_;
    Group skipGroup_;
    Button plus_;
    Button minus_;
    // Stays between 1 and 10, since it is set only through clampSkipCount.
    int count_ = 1;
};

} // namespace

int clampSkipCount(int count, int tickets) {
    // The lower bound is applied last and wins: a count of 0 with 5 tickets gives 1, 7 with 3
    // gives 3, 12 with 40 gives 10, and any count without tickets gives 1.
    return std::max(1, std::min({count, mostSkips, std::max(tickets, 1)}));
}

std::string roomShareMessage(const Record& quest, std::string_view roomNo) {
    static const char* const words[] = {"初級", "中級", "上級", "超級"};
    std::string message = "VOSTREL\n" + quest["name"].text();
    const int difficulty = quest["difficulty"].integer();
    // Difficulty 3 adds the third word; a value outside 1 to 4 adds none, which also keeps the
    // index within the table.
    if (difficulty >= 1 && difficulty <= 4) message += std::string(" ") + words[difficulty - 1];
    return message + "に一緒に挑もう！\nRoomNo." + std::string(roomNo) + "\n";
}

std::vector<Record> orderedEnemies(const Record& enemy) {
    if (!enemy.isCollection() || !enemy["1"].present()) return {};
    std::vector<Record> bosses;
    std::vector<Record> others;
    // Two lists keep the order within each kind: other A, boss B, other C come out as B, A, C.
    for (const Record& one : enemy.values())
        (one["fix"]["icon"].is("boss") ? bosses : others).push_back(one);
    bosses.insert(bosses.end(), others.begin(), others.end());
    return bosses;
}

// Returns the slot's own field by reference, so assigning to the result sets the callback.
std::function<void(Owner)>& detailStaminaRecovery() {
    return slot().staminaRecovery;
}

CampaignDetailWindow makeCampainDetailWindow(Owner scene, Group parent, const Record& entry,
                                             CampaignDetailOptions options, std::function<void()> onBuilt) {
    slot().root.remove();
    // A simple or ordeal window sets no start of its own, so the old one would stay behind and
    // point into the removed panel.
    slot().start = {};
    slot().root = newGroup(parent).named("makeCampainDetailWindow");
    auto& detail = slot().root.attach<CampaignDetail>(scene, slot().root, std::move(options), std::move(onBuilt));
    detail.open(entry);
    const Group root = slot().root;
    return {root, [root] {
                // The root is held by value and compared with the slot, so the startFunc of an
                // older window does nothing instead of starting the quest of a newer one.
                if (root.alive() && slot().root == root && slot().start) slot().start();
            }};
}

} // namespace torva::old
