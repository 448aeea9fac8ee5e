/*
 * Shows the two ways into a union, founding one or joining one, as panels that open a page over
 * the scene. CreateForm gathers the entries in a UnionForm, checks them, asks for confirmation and
 * sends the founding. JoinWindow fetches or searches unions and has unionListView() draw them; a
 * row's button opens openDetail(), which sends the application. Founding and joining at once both
 * end by leaving to "mode_union", while an application that must wait only relabels its row. Each
 * page's object is attached to the page, since its buttons and replies refer back to it.
 */
#include "core/game_state.hpp"
#include "core/scene_manager.hpp"
#include "core/settings.hpp"
#include "old/common/data/item_picture.hpp"
#include "old/common/frame/top_values.hpp"
#include "old/union/requests.hpp"
#include "old/union/union_scene.hpp"
#include "platform/clipboard.hpp"
#include "platform/clock.hpp"
#include "toolkit/back_button.hpp"
#include "toolkit/button.hpp"
#include "toolkit/dialog.hpp"
#include "toolkit/image.hpp"
#include "toolkit/motion.hpp"
#include "toolkit/particle.hpp"
#include "toolkit/popup.hpp"
#include "toolkit/press.hpp"
#include "toolkit/scroll_view.hpp"
#include "toolkit/text.hpp"
#include "toolkit/text_entry.hpp"
#include "toolkit/toast.hpp"

#include <fmt/format.h>

namespace torva::old::unions {
namespace {

constexpr Color red = rgb(255, 70, 70);
constexpr Color lightBlue = rgb(50, 210, 255);
constexpr Color appliedGreen = rgb(0, 255, 186);

/// A full-screen page over the view whose backdrop swallows every touch.
Group coverPage(Group parent) {
    const Group page = newGroup(parent);
    const Size size = screen::size();
    Image backdrop = setImage(page, "image/ui/bg/BG_common.png").sized(size.width, size.height);
    newBlocker(page);
    (void)backdrop;
    return page;
}

/// A box that shows a typed text, dimmed while it holds only its placeholder.
struct TextBox {
    Group group;
    Text shown;
    std::string placeholder;

    // An empty text brings back the placeholder, so clearing an entry returns the box to its first
    // look.
    void show(const std::string& text) const {
        shown.setText(text.empty() ? placeholder : text);
        shown.setAlpha(text.empty() ? 0.4 : 1);
    }
};

/// The entry of one line that a box opens: across the screen at the box's height, with "決定" under it. A tap beside
/// it leaves the box as it was, though what was typed is kept.
TextEntryOptions lineOver(const TextBox& box, std::string text, int cap) {
    return {.text = std::move(text),
            .cap = cap,
            .decideBelow = true,
            .tapBesideDismisses = true,
            .y = box.group.contentBounds().center().y,
            .width = screen::size().width - 40};
}

TextBox newTextBox(Group parent, std::string_view placeholder, double width, double height, Point at) {
    const Group group = newGroup(parent).at(at);
    newRoundedRect(group, width, height, 6).filled(rgb(20, 30, 45, 220));
    setImage(group, "image/ui/union/pen.png").at(width / 2 - 12, 0).withScale(0.5);
    TextBox box{group, newText(group, placeholder, {.size = 12, .color = white, .width = width - 30}),
                std::string(placeholder)};
    // The same state that show() gives for an empty text.
    box.shown.setAlpha(0.4);
    return box;
}

/// A row of options with tick boxes, of which one is ticked.
class TickRow {
public:
    TickRow(Group parent, const std::vector<std::string>& labels, int ticked, double y,
            std::function<void(int)> onChoice)
        : onChoice_(std::move(onChoice)) {
        // The options share a width of 280. Four get 70 each, with middles at -105, -35, 35 and
        // 105; two get 140 each, at -70 and 70.
        const double step = 280.0 / static_cast<double>(labels.size());
        for (std::size_t i = 0; i < labels.size(); ++i) {
            const Group option = newGroup(parent).at(-140 + step * (static_cast<double>(i) + 0.5), y);
            newRect(option, 12, 12).filled(white).at(-step / 2 + 12, 0);
            // Each option gets its tick here, and show() then hides all but one.
            ticks_.push_back(newRect(option, 8, 8).filled(rgb(40, 160, 90)).at(-step / 2 + 12, 0));
            newText(option, labels[i], {.size = 10, .color = white}).anchored(anchor::left).at(-step / 2 + 22, 0);
            const int index = static_cast<int>(i);
            // Spreads the option's touch area over its whole step, so a tap between the box and
            // the end of the label counts too. The low alpha keeps it practically unseen.
            newRect(option, step, 24).withAlpha(0.01);
            // The handler holds this row's address, so a TickRow must not be moved or copied once
            // built.
            onTapped(option, [this, index] { tick(index); });
        }
        // The first tick is only drawn, not reported through onChoice_. The owner's starting value
        // has to agree with it.
        show(ticked);
    }

private:
    void show(int ticked) const {
        for (std::size_t i = 0; i < ticks_.size(); ++i)
            ticks_[i].setVisible(static_cast<int>(i) == ticked);
    }
    void tick(int index) const {
        show(index);
        onChoice_(index);
    }

    std::vector<Shape> ticks_;
    std::function<void(int)> onChoice_;
};

} // namespace

void pickEmblem(std::function<void(int)> onChosen) {
    const Popup popup = makePopupWindow({.height = 260, .closeMode = CloseMode::ByCaller});
    const Group body = newGroup(popup);
    // Shared between the emblems' handlers and "決定", which run after this function has returned.
    // It starts at 0, where the frame stands, so deciding without a tap gives emblem 0 whatever
    // was picked before.
    auto chosen = std::make_shared<int>(0);
    const Image frame = setImage(body, "image/ui/button/generic_choice1.png").sized(60, 60);
    // The scale is read after sized(), so the pulse widens the frame by 5% of its fitted width.
    repeatMotionB(frame, 1000, {.xScale = frame.xScale() * 1.05});
    for (int icon = 0; icon < 10; ++icon) {
        const Point at{-105.0 + 70 * (icon % 4), -80.0 + 65 * (icon / 4)};
        Image emblem = setImage(body, emblemPath(icon)).sized(52, 52).at(at);
        if (icon == 0) frame.setPosition(at);
        // The choice changes at the tap and the frame follows in 150 ms, so "決定" pressed during
        // the slide already gives the new emblem.
        Push(emblem, [frame, at, chosen, icon] {
            *chosen = icon;
            tween::to(frame, {.time = 150, .x = at.x, .y = at.y, .easing = Easing::OutQuad});
        });
    }
    makeGeneralButton(body, "image/ui/button/generic_s2.png", "決定", {.size = 12})
        .at(0, 105)
        .onPress([popup, chosen, onChosen = std::move(onChosen)] {
            // The callback is held by this button's own handler, so it runs before the popup that
            // holds the button is removed.
            onChosen(*chosen);
            popup.remove();
        });
}

namespace {

/// The create form: what the union will be, and "設立".
class CreateForm {
public:
    CreateForm(UnionScene& scene, Group page) : scene_(scene), page_(page) {}

    void build() {
        const Group body = newGroup(page_);
        setImage(body, "image/ui/union/create_title.png").at(0, -200);
        setBackButton(body, [page = page_] { page.remove(); }).at(-140, -205);
        newRect(body, 70, 70).filled(rgb(30, 40, 60)).at(-90, -130);
        emblem_ = setImage(body, emblemPath(0)).sized(64, 64).at(-90, -130);
        makeGeneralButton(body, "image/ui/button/generic_s4.png", "アイコン変更", {.size = 10})
            .at(-90, -78)
            .onPress([this] { pickEmblem([this](int icon) { setEmblem(icon); }); });
        name_ = newTextBox(body, "ユニオン名を入力", 150, 32, {60, -130});
        onTapped(name_.group, [this] { enterName(); });
        newText(body, "プレイスタイル", {.size = 11, .color = white}).anchored(anchor::left).at(-140, -40);
        // The second option is ticked at the start and styles count from 1, so it stands for style
        // 2. As the row doesn't report its first tick, the default in UnionForm has to match.
        styles_.emplace(body, std::vector<std::string>{"まったり", "普通", "1日1回", "1日頻繁"}, 1, -18,
                        [this](int index) { form_.style = index + 1; });
        newText(body, "加入申請", {.size = 11, .color = white}).anchored(anchor::left).at(-140, 14);
        // Index 0 is the choice with approval, and it is ticked at the start; the form's default
        // has to agree here too.
        approval_.emplace(body, std::vector<std::string>{"申請許可制", "申請可否無し"}, 0, 36,
                          [this](int index) { form_.approval = index == 0; });
        // The box is only a display; its text is typed in the entry that enterComment() opens.
        comment_ = newTextBox(body, "紹介コメントを入力", 280, 90, {0, 110});
        onTapped(comment_.group, [this] { enterComment(); });
        makeGeneralButton(body, "image/ui/button/generic_m4.png", "設立", {.size = 14}).at(0, 195).onPress([this] {
            submit();
        });
    }

private:
    // Changes the form and the picture together, so the emblem shown is the one that the founding
    // sends.
    void setEmblem(int icon) {
        form_.icon = icon;
        emblem_.setPath(emblemPath(icon));
    }

    void enterName() {
        TextEntryOptions entry = lineOver(name_, form_.name, 40);
        // The box shows what the founding would send at every moment, also after a tap beside the entry has closed
        // it, so that the name is never typed a second time after the one kept.
        entry.onEdit = [this](const std::string& typed) {
            form_.name = typed;
            name_.show(typed);
        };
        textField(page_, std::move(entry), [this](const std::string& typed) {
            form_.name = typed;
            name_.show(typed);
        });
    }

    void enterComment() {
        // In the upper half, clear of a phone's keyboard.
        TextEntryOptions entry{.lines = 4,
                               .text = form_.comment,
                               .cap = 500,
                               .decideBelow = true,
                               .tapBesideDismisses = true,
                               .y = 150,
                               .width = screen::size().width - 40};
        // As with the name, the form follows each edit, so closing the entry by a tap beside it
        // loses nothing.
        entry.onEdit = [this](const std::string& typed) {
            form_.comment = typed;
            comment_.show(typed);
        };
        textField(page_, std::move(entry), [this](const std::string& typed) {
            form_.comment = typed;
            comment_.show(typed);
        });
    }

    // The comment is checked before the name, and the first failure ends the attempt with its own
    // notice. Nothing is sent until the player confirms.
    void submit() {
        if (!withinLimits(form_.comment, scene_.textData)) return makeNoticeWindow(scene_.textData.errorText);
        if (form_.name.empty()) return makeNoticeWindow("ユニオン名を入力してください");
        confirm(scene_, scene_.createText, [this] { found(); });
    }

    void found() {
        std::optional<Request> request = foundingRequest(form_);
        // When the form yields no request, nothing is sent and the page stays open.
        if (!request) return;
        send(page_, request->files(UnionScene::updateItem), [this](const Reply& reply) {
            // A refusal leaves the page and its entries in place, so the player can correct them
            // and try again.
            if (!reply.ok()) return makeNoticeWindow(reply.errorText());
            setTopValue();
            // This stays last, because the page and this form belong to the scene that is being
            // left.
            scene_.leaveTo("mode_union");
        });
    }

    UnionScene& scene_;
    Group page_;
    // What the founding sends. The entries, tick rows and emblem picker write to it as they
    // change, so submit() has nothing to collect.
    UnionForm form_;
    Image emblem_;
    TextBox name_;
    TextBox comment_;
    // The rows need the body group, which exists only from build() on. They are built in place
    // inside the optional, which keeps valid the addresses that their handlers hold.
    std::optional<TickRow> styles_;
    std::optional<TickRow> approval_;
};

/// The detail popup of one union of the list, and the application or joining from it.
void openDetail(UnionScene& scene, const Record& guild, Group row) {
    const Popup popup = makePopupWindow({.height = 450, .closeMode = CloseMode::CornerButton});
    const Group body = newGroup(popup);
    // The large pale emblem is made first, so that it lies behind everything else in the popup.
    setImage(body, emblemPath(guild["icon"].integer())).sized(220, 220).withAlpha(0.12);
    const std::string id = guild["gid"].text();
    newText(body, "ID : " + id, {.size = 12, .color = white}).anchored(anchor::left).at(-120, -185);
    makeGeneralButton(body, "image/ui/button/generic_s4.png", "コピー", {.size = 10}).at(90, -185).onPress([id] {
        clipboard::setText(id);
        makeNoticeWindow("IDをコピーしました");
    });
    setImage(body, emblemPath(guild["icon"].integer())).sized(80, 80).at(0, -120);
    newText(body, guild["name"].text(), {.size = 16, .color = white}).at(0, -65).fitWidth(120);
    newText(body, styleName(guild["style"].integer()), {.size = 12, .color = white}).at(-60, -35);
    // This sets the wording of the label, the button and the question. What the application led to
    // is read from the reply.
    const bool approval = guild["check"].is(1);
    newText(body, approval ? "申請許可制" : "申請可否無し", {.size = 12, .color = white}).at(60, -35);
    newRoundedRect(body, 250, 130, 8).filled(rgb(15, 25, 40, 230)).at(0, 60);
    newText(body, "ユニオンメッセージ", {.size = 11, .color = lightBlue}).at(0, 5);
    const std::string comment = guild["comment"].text();
    newText(body, comment.empty() ? "メッセージはありません" : comment, {.size = 11, .color = white, .width = 230})
        .anchored(anchor::top)
        .at(0, 20)
        .withAlpha(comment.empty() ? 0.4 : 1);
    const std::string name = guild["name"].text();
    makeGeneralButton(body, "image/ui/button/generic_m4.png", approval ? "申請" : "加入", {.size = 14})
        .at(0, 170)
        .onPress([&scene, guild, popup, row, name, approval] {
            // The question is put together at the press and goes through confirm(), so the request
            // is sent only after the player agrees.
            const std::string question =
                name + (approval ? "\nに加入申請を送りますがよろしいですか？" : "\nに加入しますがよろしいですか？");
            confirm(scene, question, [&scene, guild, popup, row, name] {
                send(popup, aboutMember(RequestCode::Apply, guild["gid"]),
                     [&scene, popup, row, name](const Reply& reply) {
                         // A refusal leaves the popup open, and the row keeps its button.
                         if (!reply.ok()) return makeNoticeWindow(reply.errorText());
                         // The reply decides, not the listed union: 0 means joined at once. A
                         // union that changed its setting after the list was drawn is therefore
                         // still reported by its actual result.
                         if (reply["check"].integer() == 0) {
                             makeNoticeWindow(name + "に加入しました");
                             return scene.leaveTo("mode_union");
                         }
                         makeNoticeWindow("申請しました");
                         popup.remove();
                         // A refresh or a search may have replaced the list before the reply
                         // comes, and then there is no row left to mark.
                         if (row.alive()) {
                             // Looks for the name that unionListView() gives the button, so the
                             // two must stay the same. The label then takes the button's place, as
                             // it does for a union listed as already applied to.
                             if (const Node button = row.find("detail"); button.alive()) button.remove();
                             newText(row, "申請済み", {.size = 12, .color = appliedGreen}).at(88, 0);
                         }
                     });
            });
        });
}

// Draws the unions in the order given and returns the list's group, which the caller may remove as
// a whole. An empty list leaves just the frame lines.
Group unionListView(UnionScene& scene, const Record& guilds, Group parent) {
    const Group list = newGroup(parent);
    // The rows leave the scroll bar its own lane at the right.
    const double width = screen::size().width - 56;
    setImage(list, "image/ui/union/list_frame.png").sized(width + 10, 8).at(0, -195);
    setImage(list, "image/ui/union/list_frame.png").sized(width + 10, 8).at(0, 195);
    const Group mask = newGroup(list);
    const Group rows = newGroup(mask).at(0, -190);
    const Record levels = _getMaster("guild_lvs");
    double top = 0;
    for (const Record& guild : guilds.values()) {
        // Rows are 92 high and 100 apart, placed by their middle at 50, 150, 250, which leaves a
        // gap of 8 between them.
        const Group row = newGroup(rows).at(0, top + 50);
        newRoundedRect(row, width, 92, 6).filled(rgb(15, 25, 40, 220));
        setImage(row, emblemPath(guild["icon"].integer())).sized(50, 50).at(-width / 2 + 32, -10);
        // Returns the value's text, so that the lines holding free text can be narrowed with
        // fitWidth().
        const auto line = [&row](std::string_view label, std::string_view value, double y, Color color = white) {
            newText(row, label, {.size = 9, .color = grey(0.75)}).anchored(anchor::left).at(-75, y);
            return newText(row, value, {.size = 10, .color = color}).anchored(anchor::left).at(-20, y);
        };
        line("ユニオン名", guild["name"].text(), -34).fitWidth(80);
        line("レベル:", guild["level"].text(), -18);
        // The capacity depends on the union's level. If the table has none for it, the count ends
        // in "-" and stays white.
        const Record capacity = capacityOf(levels, guild["level"].integer());
        const int members = guild["member_count"].integer();
        const std::string count = std::to_string(members) + "/" + (capacity.present() ? capacity.text() : "-");
        // A full union is red: 30 members with room for 30 read "30/30" in red, while 29 stay
        // white.
        line("所属人数:", count, -2, capacity.present() && members >= capacity.integer() ? red : white);
        line("申請可否:", guild["check"].is(1) ? "あり" : "なし", 14, guild["check"].is(1) ? lightBlue : red);
        line("コメント:", commentLine(guild["comment"].text()), 30).fitWidth(95);
        // A union already applied to gets the label in place of the button, so its detail can't be
        // opened from here.
        if (guild["is_apply"].integer() == 0) {
            const Button detail = makeGeneralButton(row, "image/ui/button/generic_s2.png", "詳細", {.size = 11});
            detail.at(88, 0).named("detail");
            flashing(detail, 2000);
            detail.onPress([&scene, guild, row] { openDetail(scene, guild, row); });
        } else {
            newText(row, "申請済み", {.size = 12, .color = appliedGreen}).at(88, 0);
        }
        top += 100;
    }
    // The visible part is 380 high, from -190 to 190, and so ends just inside the two frame lines
    // at -195 and 195.
    sc::set({.group = rows, .maskGroup = mask, .controlRect = {0, -190, width, 380}, .scroll = scrollbar::normal});
    return list;
}

/// The join window: a search by ID, and ten unions that the server picks.
class JoinWindow {
public:
    JoinWindow(UnionScene& scene, Group page) : scene_(scene), page_(page) {}

    void build() {
        const Group body = newGroup(page_);
        setBackButton(body, [page = page_] { page.remove(); }).at(-140, -215);
        newText(body, "ユニオン加入", {.size = 16, .color = white, .outline = outlineFull}).at(0, -215);
        idBox_ = newTextBox(body, "ユニオンIDを入力", 150, 30, {-40, -180});
        onTapped(idBox_.group, [this] { enterId(); });
        makeGeneralButton(body, "image/ui/button/generic_s2.png", "ID検索", {.size = 11}).at(90, -180).onPress([this] {
            search();
        });
        newText(body, "※ランダムに10件表示しています。", {.size = 9, .color = white})
            .anchored(anchor::left)
            .at(-140, -150);
        makeGeneralButton(body, "image/ui/button/generic_s4.png", "更新", {.size = 11}).at(110, -150).onPress([this] {
            refresh();
        });
        // The area has to exist before list(), whose reply is drawn into it.
        area_ = newGroup(body).at(0, 50);
        list();
    }

private:
    void enterId() {
        TextEntryOptions entry = lineOver(idBox_, "", 20);
        // Edits go to id_ alone; the box is redrawn when the entry is decided. If "123" was typed
        // before and the new entry is decided without an edit, id_ is still "123" and the box
        // shows it.
        entry.onEdit = [this](const std::string& typed) { id_ = typed; };
        // The field starts empty, and an ID that it leaves untouched stands.
        textField(page_, std::move(entry), [this](const std::string&) { idBox_.show(id_); });
    }

    void search() {
        if (id_.empty()) return makeNoticeWindow("IDを入力してください");
        const std::optional<Request> request = searchRequest(id_);
        // An ID from which no request can be made is dropped without a notice, and the list stays
        // as it was.
        if (!request) return;
        send(page_, *request, [this](const Reply& reply) {
            if (!reply.ok()) return makeNoticeWindow(reply.errorText());
            // A union that was found is wrapped in a list of one, so the same view draws it. When
            // none was found, the empty list clears the rows shown before.
            show(reply["guild"].present() ? Record::list({reply["guild"]}) : Record::list());
        });
    }

    void refresh() {
        // Allows one refresh a second: a press at 5000 ms sets the limit to 6000, so one at 5400
        // does nothing and one at 6000 asks again. The fetch on opening and the search don't set
        // this limit.
        if (elapsedMs() < quietUntil_) return;
        quietUntil_ = elapsedMs() + 1000;
        list();
    }

    void list() {
        send(page_, Request{RequestCode::List}, [this](const Reply& reply) {
            // After a refusal the unions already on the screen stay.
            if (!reply.ok()) return makeNoticeWindow(reply.errorText());
            show(reply["guilds"].orElse(Record::list()));
        });
    }

    void show(const Record& guilds) const {
        // Search results and fetched lists share this area, so the old list goes before the new
        // one is added.
        area_.removeChildren();
        (void)unionListView(scene_, guilds, area_);
    }

    UnionScene& scene_;
    Group page_;
    Group area_;
    TextBox idBox_;
    // Kept between entries and read by search(); it changes as the player types.
    std::string id_;
    // On the clock of elapsedMs(). Starting at 0, it lets the first press through.
    double quietUntil_ = 0;
};

void addDriftingBackground(Group bg) {
    const Size size = screen::size();
    setImage(bg, "image/ui/bg/BG_common.png").sized(size.width, size.height);
    // Added after the picture, so that the particles drift in front of it.
    newParticle(bg, "image/effect/generic4/hanyo4.json", "image/effect/generic4/hanyo4.png");
}

/// The earlier crystals' number.
constexpr int earlierCrystal = 10002;
// The panels' pictures hold their emblem at the right; the label and the price stand left of it.
constexpr double panelTextX = -40;

// Returns the panel's group so that the caller can add to it in the panel's own coordinates, as
// the founding does with its price.
Group panel(Group parent, std::string_view image, std::string_view label, double y, Action onPress) {
    const Group group = newGroup(parent).at(0, y);
    Image art = setImage(group, image).sized(280, 130);
    art.setName("panelArt");
    newText(group, label, {.size = 18, .color = white, .outline = outlineFull}).at(panelTextX, -30).named("panelLabel");
    // The press belongs to the picture, not the group, so what a caller adds to the panel isn't
    // part of the button.
    Push(art, std::move(onPress));
    return group;
}

} // namespace

// Expects the scene's background and main groups to be ready, and createCost to be filled in,
// since the price is written out once here.
void joinView(UnionScene& scene) {
    addDriftingBackground(scene.bgGroup);
    // The back button puts the menus back before it leaves for the home.
    UnionScene::removeMenus();
    setBackButton(scene.mainGroup, [&scene] {
        scene.putMenus();
        scene.leaveTo("mode_home");
    }).at(-135, -215);
    const Group create = panel(scene.mainGroup, "image/ui/union/create.png", "ユニオン設立", -85, [&scene] {
        // A new page is made on each press, so a form that was closed and opened again starts
        // empty.
        const Group page = coverPage(scene.mainGroup);
        page.attach<CreateForm>(scene, page).build();
    });
    // The founding is paid in crystals, as the server charges it.
    setImage(create, itemPicture(earlierCrystal)).sized(26, 26).at(panelTextX - 40, 20);
    // Anchored at its left beside the crystal's picture, so a longer price grows to the right and
    // doesn't run over it.
    newText(create, std::to_string(scene.createCost) + "消費", {.size = 14, .color = white, .outline = outlineFull})
        .anchored(anchor::left)
        .at(panelTextX - 22, 20);
    panel(scene.mainGroup, "image/ui/union/join.png", "ユニオン加入", 85, [&scene] {
        const Group page = coverPage(scene.mainGroup);
        // The page opens with a new fetch each time, because build() ends by asking for the list.
        page.attach<JoinWindow>(scene, page).build();
    });
}

} // namespace torva::old::unions
