/*
 * Builds the craft icon and the information popup around it. An icon is a group with an attached
 * IconParts, which the greying and count methods look up again through any CraftIcon handle on
 * that group. The popup works the same way: craftInfo attaches a CraftInfoView to the window and
 * calls build once, which finds the number's master row, draws the part for equipment, dish or
 * gem, then adds status, bottom buttons and slider as the options ask. The slider's handlers write
 * the view's count, and CraftInfo::count reads it back through the attached view. The knob and the
 * plus and minus handlers hold the view's address, so the view must stay where it was attached.
 */
#include "old/common/equipment/craft_info.hpp"

#include "core/arithmetic.hpp"
#include "core/game_state.hpp"
#include "old/common/data/item_picture.hpp"
#include "old/common/data/status_type.hpp"
#include "old/common/draw_text.hpp"
#include "old/common/frame/popup.hpp"
#include "old/common/rules/craft_info.hpp"
#include "platform/display.hpp"
#include "toolkit/button.hpp"
#include "toolkit/digits.hpp"
#include "toolkit/icon.hpp"
#include "toolkit/item_details.hpp"
#include "toolkit/item_info.hpp"
#include "toolkit/press.hpp"
#include "toolkit/text.hpp"

#include <algorithm>

namespace torva::old {
namespace {

/// The name under a small icon: light, since it stands on the dark window rather than on a light plate.
constexpr Color nameColour = rgb(235, 225, 205);
constexpr Color skillColour = rgb(0, 255, 255);
constexpr Color gemSkillColour = rgb(255, 16, 0);
constexpr Color uniqueColour = rgb(255, 215, 0);
// The keys and the names below run in step: index i picks both, and addOwnedStatus reads the
// growth record of the same stat under the key i + 1. Reordering one list mislabels the values.
constexpr std::string_view unitStats[] = {"hp", "atk", "def", "magic_def", "dodge", "hit", "speed", "critical"};
constexpr std::string_view unitStatNames[] = {"HP", "砲撃", "耐久", "対空", "回避", "命中", "速度", "会心率"};
// Indexed by element - 1, in the order of elementColour's cases; the sixth name goes with that
// switch's default colour.
constexpr std::string_view elementNames[] = {"火属性", "水属性", "風属性", "土属性", "光属性", "闇属性"};

// Both ends are outside the range: 70001 and 99999 are equipment, while 70000 and 100000 go to the
// dish table.
bool isEquipment(int no) {
    return no > 70000 && no < 100000;
}

// Six and any number without a case of its own share the default, so a caller need not check the
// range first.
Color elementColour(int element) {
    switch (element) {
    case 1: return rgb(178, 34, 34);
    case 2: return rgb(28, 163, 213);
    case 3: return rgb(102, 205, 170);
    case 4: return rgb(139, 69, 19);
    case 5: return rgb(255, 215, 0);
    default: return rgb(148, 0, 211);
    }
}

// What a CraftIcon handle needs to find again later. images holds the nodes that greying touches,
// img the one whose width limits the count, and count the group that setNumText replaces on each
// new number.
struct IconParts {
    std::vector<Node> images;
    Node img;
    Group count;
};

// The skill table is indexed by the id as text, so a number is turned into its text before the
// lookup.
Record skillOf(const Record& id) {
    return DB_MASTER_DATA()["equip_skill_master"][id.text()];
}

/// The element value of an owned piece, when it has one.
bool showsElement(const Record& equip) {
    // An element number alone is not enough: attribute_type 3 counts only when the status also has
    // an entry under the key "3". Zero or less means no element.
    const int element = equip["attribute_type"].integer();
    return element > 0 && equip["status"][std::to_string(element)].present();
}

} // namespace

// A handle whose group has no parts gives an empty node, so callers have to allow for that.
Node CraftIcon::img() const {
    const auto* parts = attached<IconParts>();
    return parts ? parts->img : Node();
}

// Only the nodes listed in images turn grey; the name text and the count digits are not in that
// list and keep their colours.
void CraftIcon::changeEffect() const {
    if (const auto* parts = attached<IconParts>())
        for (const Node& image : parts->images)
            image.setEffect(effect::grayscale());
}

void CraftIcon::resetEffect() const {
    if (const auto* parts = attached<IconParts>())
        for (const Node& image : parts->images)
            image.clearEffect();
}

// The old digits go before the new value is judged, which is how 0 or a plain text clears the
// count. An absent value returns earlier and leaves the digits standing.
void CraftIcon::setNumText(const Record& count) const {
    auto* parts = attached<IconParts>();
    if (!parts || !count.present()) return;
    if (parts->count.alive()) parts->count.remove();
    const std::optional<double> number = count.asNumber();
    if (!number || *number <= 0) return;
    parts->count = newGroup(*this);
    drawNumOld(parts->count, *number,
               {.position = {0, 0}, .align = Align::Center, .prefix = "lv_", .step = 8.5, .scale = 0.5});
    // The digits may take up half the picture's width, or 20 when there is no live picture. Wider
    // ones are squeezed to 95% of that: with a picture 60 wide the limit is 30, so digits 40 wide
    // get an x scale of 30 * 0.95 / 40 = 0.7125.
    const double half = parts->img.alive() ? parts->img.width() / 2 : 20;
    if (parts->count.width() > half) parts->count.setXScale(half * 0.95 / parts->count.width());
    parts->count.at(23, 18);
}

CraftIcon craftIcon(Group parent, const Record& numberOrName, Point at, int style, const Record& equipData,
                    const Record& options) {
    // The icon is a second handle on the new group, made from its id; the parts are attached to
    // that node, so later handles find them too.
    const CraftIcon icon(newGroup(parent).at(at).id());
    IconParts& parts = icon.attach<IconParts>();
    const bool large = style == 1;
    const Image base = setImage(icon, large ? "image/ui/Craft_iconBase2.png" : "image/ui/Craft_iconBase.png");
    if (large) base.scaledBy(1.4, 1.5);
    // The plate is listed first in every variant, so greying covers it together with the picture.
    parts.images.push_back(base);
    // A value that does not read as a number is a picture's name and needs no master row; such an
    // icon gets no name text below it.
    if (!numberOrName.asNumber()) {
        const std::string name = numberOrName.text();
        if (name == "unionExp") {
            // The two paths count only as a pair: with one of them absent, both pictures fall back
            // to the defaults.
            const bool given = options["imgBgPath"].present() && options["imgPath"].present();
            const Image background =
                setImage(icon, given ? options["imgBgPath"].text() : "image/document/icon/frame/quality4_BG.png");
            setImage(icon, given ? options["imgPath"].text() : "image/ui/union/unionexp.png");
            parts.images.push_back(background);
            parts.img = background;
        } else {
            parts.img = setImage(icon, "image/document/icon/" + name + ".png");
            parts.images.push_back(parts.img);
        }
        return icon;
    }
    const int no = numberOrName.integer();
    if (isEquipment(no)) {
        const Record master = _getMaster("equip_master", no);
        // The row's own number chooses the picture; the number asked for stands in when the row
        // has none. The owned piece's record is handed on to the icon.
        const torva::Icon picture =
            torva::newIcon(icon, master["no"].orElse(no), IconKind::Equip, {.record = equipData});
        if (large)
            picture.at(-30, 0).scaledBy(1.2);
        else
            picture.at(0, -7.8).scaledBy(1.32);
        parts.img = picture;
        parts.images.push_back(picture);
        if (large) {
            newText(icon, master["name"].text(), {.size = 10, .color = white}).at(0, 36).fitWidth(75);
            // The type mark belongs to the large variant alone, and there only to an owned record
            // of genre 1 that names its attribute type.
            if (equipData["attribute_type"].present() && equipData["genre"].integer() == 1)
                setImage(icon, fmt::format("image/ui/icon_type_{}.png", equipData["attribute_type"].integer()))
                    .at(48, 36)
                    .scaledBy(0.5);
        } else {
            newText(icon, master["name"].text(), {.size = 10, .color = nameColour}).at(0, 32).fitWidth(60);
        }
        return icon;
    }
    // Any number outside the equipment range ends up here, gems included, which is why buildGem
    // draws its picture with newIcon instead of craftIcon.
    const Record dish = _getMaster("dinner_master", no);
    const torva::Icon picture = torva::newIcon(icon, no, IconKind::Dinner).at(0, -7.8).scaledBy(1.32);
    parts.img = picture;
    parts.images.push_back(picture);
    newText(icon, dish["name"].text(), {.size = 10, .color = nameColour}).at(0, 32).fitWidth(60);
    return icon;
}

namespace {

// The state and drawing of one information popup. Positions are measured from the popup's centre
// with y growing downwards, so top() is negative: at a height of 200 it is -100 and boxTop() is
// -73.
class CraftInfoView {
public:
    CraftInfoView(Popup popup, Record number, double width, double height, CraftInfoOptions options)
        : popup_(popup), no_(std::move(number)), width_(width), height_(height), options_(std::move(options)) {}

    void build(int layout, const std::vector<std::string>& labels, const std::function<void(int)>& onSelect) {
        // The option buttons come before the lookup, so they are there even when the number is
        // unknown.
        addOptionButtons(layout, labels, onSelect);
        const int no = no_.integer();
        // The tables are tried in the order equipment, dish, gem, and the first that holds a map
        // for the number wins. master_ has to be set before the matching builder runs, since the
        // builders and addInitStatus read it.
        if (const Record equip = _getMaster("equip_master", no); equip.isMap()) {
            master_ = equip;
            buildEquipment();
        } else if (const Record dish = _getMaster("dinner_master", no); dish.isMap()) {
            master_ = dish;
            buildDish();
        } else if (const Record gem = _getMaster("gem_master", no); gem.isMap()) {
            master_ = gem;
            buildGem();
        } else {
            newText(popup_, "不明なアイテム", {.size = 15, .color = white}).at(0, top() + 15);
            // An unknown number stops here: without a master row there is no status, no bottom
            // button and no slider, and count() stays 1.
            return;
        }
        if (options_.showInitStatus && master_["type"].integer() == 8) addInitStatus();
        if (options_.equipData.isMap()) addOwnedStatus();
        addBottomButtons();
        if (options_.countGauge) addCountGauge(*options_.countGauge);
    }

    [[nodiscard]] int count() const { return count_; }

private:
    [[nodiscard]] double top() const { return -height_ / 2; }
    [[nodiscard]] double boxTop() const { return top() + 27; }

    void addOptionButtons(int layout, const std::vector<std::string>& labels,
                          const std::function<void(int)>& onSelect) {
        // The places decide how many buttons are made, and labels is indexed by them, so
        // craftOptionXs must not give more places than there are labels.
        const std::vector<double> xs = craftOptionXs(layout, static_cast<int>(labels.size()));
        for (std::size_t i = 0; i < xs.size(); ++i) {
            const int place = static_cast<int>(i) + 1;
            const Popup popup = popup_;
            // The offset is from the top edge and does not follow the height: in a popup 200 high
            // it gives y 120, which is 20 below the lower edge.
            makeGeneralButton(popup_, "image/ui/Search_BTN2.png", labels[i], {.size = 11})
                .at(xs[i], top() + 220)
                .onPress([popup, place, onSelect] {
                    // Without a callback a press does nothing and the popup stays open. With one,
                    // the callback runs before the removal, so it can still read the popup, such
                    // as the slider's count.
                    if (!onSelect) return;
                    onSelect(place);
                    popup.remove();
                });
        }
    }

    void addPlate() { setImage(popup_, "image/ui/Craft_iconBase.png").at(-90, top() + 70); }

    void addDescription(double width, double height) {
        newRect(popup_, width, height).anchored(anchor::topLeft).at(-50, boxTop()).filled(black).withAlpha(0.8);
        newText(popup_, master_["info"].text(), {.size = 10, .color = white, .width = 160})
            .anchored(anchor::topLeft)
            .at(-45, boxTop() + 5);
    }

    // With just a master row this draws the icon and the description. The title line and the
    // skills need the owned piece's record in equipData.
    void buildEquipment() {
        addPlate();
        const Record& equip = options_.equipData;
        craftIcon(popup_, no_, {-90, top() + 70}, 0, equip);
        if (equip.isMap())
            newText(popup_, master_["name"].text(), {.size = 15, .color = white})
                .anchored(anchor::left)
                .at(-48, top() + 15)
                .fitWidth(200);
        addDescription(170, 70);
        if (!equip.isMap()) return;
        // A piece with an element gets an extra cell under its icon, drawn later by
        // addOwnedStatus, so the unique skill's name and the skill columns are told to make room.
        // At a height of 200 that cell is at y 22, and the name moves from 21 to 36.
        const bool element = showsElement(equip);
        if (equip["unique_sid"].integer() != 0) {
            const Record skill = skillOf(equip["unique_sid"]);
            skillName(skill, {-90, element ? 36.0 : 21.0}, uniqueColour, 80);
        }
        addSkillColumn(equip["sid"], -115, skillColour, 45, element);
        // The columns stand 45 apart, so a gem skill's name is held to that width as the skill's is.
        addSkillColumn(equip["gem_sid"], -70, gemSkillColour, 45, element);
    }

    void addSkillColumn(const Record& ids, double x, Color colour, double fit, bool element) {
        // The row is raised before it is used, so the first entry is row 1. An id of 0 keeps its
        // row and shows "-". Until the skill table is loaded, real ids are passed over without
        // taking a row: 5, 0, 7 then gives a single "-" in row 1, and three rows once it is
        // loaded.
        int row = 0;
        const bool loaded = DB_MASTER_DATA()["equip_skill_master"].isCollection();
        for (const Record& id : ids.values()) {
            if (id.number() > 0 && !loaded) continue;
            ++row;
            const Point at{x, craftSkillRowY(row, element)};
            if (id.number() > 0)
                skillName(skillOf(id), at, colour, fit);
            else
                newText(popup_, "-", {.size = 10, .color = colour}).at(at).fitWidth(80);
        }
    }

    // The name itself is the button: pressing it opens the skill's own information on this popup.
    // The handler keeps its own copies of the popup handle and the skill row.
    void skillName(const Record& skill, Point at, Color colour, double fit) {
        const Text name = newText(popup_, skill["name"].text(), {.size = 10, .color = colour}).at(at).fitWidth(fit);
        const Popup popup = popup_;
        Push(name, [popup, skill] { equipSkillInfo(popup, skill); });
    }

    void buildDish() {
        addPlate();
        craftIcon(popup_, no_, {-90, top() + 70});
        newText(popup_, master_["name"].text(), {.size = 15, .color = white}).at(0, top() + 15).fitWidth(200);
        addDescription(170, 70);
    }

    void buildGem() {
        addPlate();
        torva::newIcon(popup_, no_, IconKind::Gem).at(-90, top() + 70);
        newText(popup_, master_["name"].text(), {.size = 15, .color = white}).at(0, top() + 15).fitWidth(200);
        addDescription(110, 60);
        // A gem carries one skill, named by skill_no in its master row, in contrast to the id
        // lists of an owned piece.
        const Record skill = skillOf(master_["skill_no"]);
        skillName(skill, {-90, 12}, gemSkillColour, 80);
    }

    void cell(Point at) { setImage(popup_, "image/ui/generic_1.png").at(at).scaledBy(1.4, 0.7); }

    void addInitStatus() {
        // Four cells are drawn as a grid of two columns, but the master row is read for value1 and
        // value2 only, so the lower two stay empty. A value that is absent, 0 or cannot be worked
        // out leaves its cell empty as well.
        for (int k = 0; k < 4; ++k) {
            const Point at{-22 + 89.0 * (k % 2), boxTop() + 90 + 22.0 * (k / 2)};
            cell(at);
            if (k >= 2) continue;
            const Record expression = master_["value" + std::to_string(k + 1)];
            if (!expression.present() || expression.is(0)) continue;
            // The master gives the value as a formula of the level: at the first level it is worked out with 1.
            const std::optional<double> value = getMathsValue(withLevel(expression.text(), 1));
            if (!value) continue;
            // An attribute without a known status kind is shown by its raw text from the master
            // row.
            const std::optional<StatusKind> kind = getStatusType(master_["attribute" + std::to_string(k + 1)].text());
            newText(popup_, kind ? kind->name : master_["attribute" + std::to_string(k + 1)].text(),
                    {.size = 10, .color = white})
                .anchored(anchor::left)
                .at(at.x - 40, at.y);
            const Group digits = newGroup(popup_);
            drawNumOld(digits, *value, {.position = {0, 0}, .prefix = "d_", .step = 6, .scale = 0.2});
            digits.at(at.x + 27, at.y);
            // Digits wider than 22 are squeezed to 20.9, which is 95% of that: a width of 30 gets
            // an x scale of about 0.7.
            if (digits.width() > 22) digits.setXScale(20.9 / digits.width());
        }
    }

    void addOwnedStatus() {
        const Record& equip = options_.equipData;
        if (showsElement(equip)) {
            const int element = equip["attribute_type"].integer();
            const Point at{-90, boxTop() + 95};
            cell(at);
            // showsElement has already ruled out 0 and below, so the clamp matters for numbers
            // above 6: a 7 shows the sixth name, and elementColour gives it the matching default
            // colour.
            newText(popup_, std::string(elementNames[std::clamp(element, 1, 6) - 1]),
                    {.size = 10, .color = elementColour(element)})
                .at(at);
        }
        if (!equip["status"].isMap()) return;
        for (int i = 0; i < 8; ++i) {
            // The column is i % 2 and the row i / 2. At a height of 200, i = 5 lands in column 1,
            // row 2, at x -5 + 89 = 84 and y -73 + 90 + 44 = 61.
            const Point at{-5 + 89.0 * (i % 2), boxTop() + 90 + 22.0 * (i / 2)};
            cell(at);
            newText(popup_, std::string(unitStatNames[i]), {.size = 10, .color = white})
                .anchored(anchor::left)
                .at(at.x - 40, at.y);
            const Group digits = newGroup(popup_);
            drawNumOld(digits, equip["status"][unitStats[i]].orElse(0),
                       {.position = {0, 0}, .prefix = "g", .step = 6, .scale = 0.3});
            digits.at(at.x + 32, at.y);
            if (digits.width() > 22) digits.setXScale(20.9 / digits.width());
            if (!options_.statusUp) continue;
            // The shown value is stored under the stat's name, the growth under its place counted
            // from 1. The gain is the grown value less val: a val of 100 and a power_val of 115
            // give 15. With special set, special_val takes the place of power_val. No gain, or a
            // loss, shows nothing.
            const Record record = equip["status"][std::to_string(i + 1)];
            const double gain = (options_.special ? record["special_val"].number() : record["power_val"].number()) -
                                record["val"].number();
            if (gain > 0)
                newText(popup_, "(+" + Record(gain).text() + ")", {.size = 12, .color = rgb(255, 231, 118)})
                    .anchored(anchor::left)
                    .at(at.x + 27, at.y)
                    .fitWidth(33);
        }
    }

    void addBottomButtons() {
        const int n = static_cast<int>(options_.button.size());
        for (int k = 1; k <= n; ++k) {
            // n buttons split the width into n + 1 equal gaps: two buttons in a width of 290 stand
            // at about -48.3 and 48.3.
            const Button button = makeGeneralButton(popup_, "image/ui/bag/bag_button.png",
                                                    options_.button[static_cast<std::size_t>(k - 1)],
                                                    {.size = 15, .xScale = 1.3 * artScale, .yScale = 1.3 * artScale})
                                      .at(-width_ / 2 + k * width_ / (n + 1), height_ / 2 - 30);
            button.text().fitWidth(35);
            if (options_.buttonEffect == k) button.changeEffect();
            // The handler holds a copy of the callback and does not reach into the view. Unlike an
            // option button, it leaves the popup open.
            const std::function<void(int)> onButton = options_.onButton;
            button.onPress([onButton, k] {
                if (onButton) onButton(k);
            });
        }
    }

    // Builds the slider and fills in the fields that drag, step and showCount work from. The
    // maximum, the price and half_ must be set before showCount or any touch, or the first total
    // would be worked out with a price of 0.
    void addCountGauge(const CraftCountGauge& gauge) {
        count_ = 1;
        setImage(popup_, "image/ui/common/fight_drop_bg.png").at(-65, 65);
        newText(popup_, gauge.numText, {.size = 8, .color = white}).anchored(anchor::left).at(-115, 65);
        countText_ = newText(popup_, "", {.size = 8, .color = white}).anchored(anchor::right).at(-25, 65);
        setImage(popup_, "image/ui/common/fight_drop_bg.png").at(gauge.infoY, 65);
        newText(popup_, gauge.priceText, {.size = 8, .color = white}).anchored(anchor::left).at(gauge.infoY - 50, 65);
        // Half the 36 the row was drawn with: at 36 the icon would reach over the slider's knob 25 above it.
        setImage(popup_, itemPicture(gauge.icon)).at(gauge.infoY, 65).sized(18, 18);
        totalText_ = newText(popup_, "", {.size = 8, .color = white}).anchored(anchor::left).at(gauge.infoY + 10, 65);
        const Image track = setImage(popup_, "image/ui/common/gauge_bg.png").anchored(anchor::left);
        track.scaledBy(1.2, 1);
        // Half the track's width on screen, so that the left-anchored track, put at -half_, is
        // centred on x 0. A width of 200 at an x scale of 1.2 gives 120, and the knob then travels
        // from -120 to 120.
        half_ = track.width() * track.xScale() / 2;
        track.at(-half_, gauge.posY);
        fill_ = setImage(popup_, "image/ui/common/gauge_main.png").anchored(anchor::left);
        fill_.scaledBy(1.2, 1);
        // The x scale at which the fill covers the whole track; later scales are a fraction of it.
        fullScale_ = fill_.xScale();
        fill_.at(-half_, gauge.posY);
        fill_.setXScale(0.001);
        knob_ = setImage(popup_, "image/ui/battle/skillbutton/fight_skill_gear2.png").at(-half_, gauge.posY);
        knob_.scaledBy(1.2);
        maxNum_ = gauge.maxNum;
        price_ = gauge.price;
        posY_ = gauge.posY;
        knob_.onTouch([this](const TouchEvent& event) { return drag(event); });
        Push(setImage(popup_, "image/ui/base/add_42.png").at(125, gauge.posY).scaledBy(0.8), [this] { step(1); });
        Push(setImage(popup_, "image/ui/base/sub_43.png").at(-125, gauge.posY).scaledBy(0.8), [this] { step(-1); });
        showCount();
    }

    // Handles one touch on the knob. The first touch takes the focus and the release gives it up,
    // and neither changes the count; the moves in between do.
    bool drag(const TouchEvent& event) {
        if (event.phase == TouchPhase::Began) return knob_.takeFocus(), true;
        if (event.released()) return releaseFocus(), true;
        // The popup's x is taken off so that p lies on the same axis as the knob's x and can be
        // compared with half_.
        const double p = event.position.x - popup_.x();
        const double f = (knob_.x() + half_) / (2 * half_);
        // The fraction is 0 at the left end, where 0.01 stands in so that the fill's scale never
        // reaches 0.
        fill_.setXScale(f * fullScale_ > 0 ? f * fullScale_ : 0.01);
        if (p > -half_ && p < half_) {
            count_ = craftDragCount(f, maxNum_);
            knob_.setX(p);
        } else if (p <= -half_) {
            knob_.setX(-half_);
            count_ = 1;
        } else {
            knob_.setX(half_);
            count_ = maxNum_;
        }
        showCount();
        return true;
    }

    void step(int delta) {
        // Moves knob and fill to the place that belongs to the new count: 5 of 20 is a ratio of
        // 0.25, which with half_ at 120 puts the knob at -120 + 240 * 0.25 = -60. A maximum of 0
        // gives the ratio 0 instead of a division by zero.
        count_ = craftStepCount(count_, delta, maxNum_);
        const double ratio = maxNum_ > 0 ? static_cast<double>(count_) / maxNum_ : 0;
        fill_.setXScale(ratio * fullScale_ > 0 ? ratio * fullScale_ : 0.01);
        knob_.setX(-half_ + 2 * half_ * ratio);
        showCount();
    }

    // Has to follow every change of count_, since the two texts are not tied to it. The total is
    // the unit price times the count: 150 at a count of 3 shows 450.
    void showCount() {
        countText_.setText(std::to_string(count_) + "個");
        totalText_.setText(Record(price_ * count_).text());
    }

    Popup popup_;
    Record no_;
    double width_, height_;
    CraftInfoOptions options_;
    Record master_;
    int count_ = 1;
    int maxNum_ = 1;
    double price_ = 0, half_ = 0, fullScale_ = 1, posY_ = 40;
    Text countText_, totalText_;
    Image fill_, knob_;
};

} // namespace

int CraftInfo::count() const {
    // A handle without an attached view answers 1, the same as a popup that has no slider.
    const auto* view = attached<CraftInfoView>();
    return view ? view->count() : 1;
}

CraftInfo craftInfo(const Record& number, int buttonLayout, std::optional<Point> at, double height,
                    const std::vector<std::string>& optionLabels, const CraftInfoOptions& options,
                    std::function<void(int selected)> onSelect) {
    // Half of the landscape screen that the popup was laid out on: the icon, the skills and the slider reach 145 to
    // each side, which half of the portrait screen would cut.
    const double width = std::max(screen::size().width / 2, 290.0);
    // Without a place given, the popup stands at the middle of the screen.
    const Popup popup = makePopupWindow({.position = at.value_or(screen::middle()),
                                         .width = width,
                                         .height = height,
                                         .closeMode = CloseMode::CornerButton,
                                         .style = 1});
    // build runs on the attached view, not on a local one that is then copied, because the
    // slider's handlers store its address. The returned handle takes the popup's id, through which
    // count() finds this view.
    popup.attach<CraftInfoView>(popup, number, width, height, options).build(buttonLayout, optionLabels, onSelect);
    return CraftInfo(popup.id());
}

} // namespace torva::old
