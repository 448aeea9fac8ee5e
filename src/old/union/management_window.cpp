/*
 * Runs the union management window, whose three tabs show the union, its members and the
 * applications to join. show empties the shared area_ and starts the tab's load method, which
 * sends a request and passes a good reply on to be drawn. Changes are confirmed, sent, and on
 * success followed by show again, so the tab is redrawn from a new reply; leaving the union goes
 * to mode_home instead. The settings popup gathers its edits in one shared form and sends nothing
 * until it is saved. scene_.userPost decides which controls the player gets.
 */
#include "core/game_state.hpp"
#include "core/sorting.hpp"
#include "old/union/requests.hpp"
#include "old/union/union_scene.hpp"
#include "platform/clipboard.hpp"
#include "platform/clock.hpp"
#include "platform/keyboard.hpp"
#include "toolkit/back_button.hpp"
#include "toolkit/button.hpp"
#include "toolkit/dialog.hpp"
#include "toolkit/image.hpp"
#include "toolkit/popup.hpp"
#include "toolkit/press.hpp"
#include "toolkit/scroll_view.hpp"
#include "toolkit/text.hpp"
#include "toolkit/text_entry.hpp"
#include "toolkit/toast.hpp"

#include <fmt/format.h>

namespace torva::old::unions {
namespace {

// The values index tabs_ and the labels in build, and build casts a loop counter back to Tab, so
// the order must stay the same in both places.
enum class Tab { Info, Members, Applications };

// Gives the administrator's label for whatever is not 2, including 0, so callers must first rule
// out ordinary members, as drawMembers does with post > 0.
std::string postLabel(int post) {
    return post == 2 ? "副管理者" : "管理者";
}

/// A member's or applicant's picture, cut to a circle.
void addHead(Group row, const Record& favoritePartner, Point at) {
    newCircle(row, 22).filled(rgb(200, 170, 90)).at(at);
    const Image head = setImage(row, headPath(favoritePartner)).sized(40, 40).at(at);
    head.setMask({.path = "image/ui/home/head_player_mask2.png"});
}

class Management {
public:
    Management(UnionScene& scene, Group window) : scene_(scene), window_(window) {}

    void build() {
        const Size size = screen::size();
        setImage(window_, "image/ui/bg/BG_common.png").sized(size.width, size.height);
        newBlocker(window_);
        setImage(window_, "image/ui/union/union_data1.png").sized(200, 36).at(0, -212);
        setBackButton(window_, [window = window_] { window.remove(); }).at(-135, -212);
        const char* const labels[] = {"ユニオン情報", "メンバー", "加入申請"};
        for (int i = 0; i < 3; ++i) {
            tabs_[i] = makeGeneralButton(window_, "image/ui/button/generic_s2.png", labels[i], {.size = 10});
            tabs_[i].at(-100 + 100 * i, -178).onPress([this, i] { show(static_cast<Tab>(i)); });
        }
        // The third button is made for everyone and merely hidden unless the post is 1, so the
        // loops over three tabs hold in either case.
        tabs_[2].setVisible(scene_.userPost == 1);
        applyBadge_ = setImage(window_, "image/ui/globalmenu/batch.png").sized(16, 16).at(140, -190).hidden();
        scene_.applicationBadgeCheck(applyBadge_);
        // area_ has to exist before show, which clears it and starts the first request.
        area_ = newGroup(window_);
        show(Tab::Info);
    }

private:
    // Also serves as the refresh: save, change and answer call it to fetch a tab again after the
    // server has accepted something.
    void show(Tab tab) {
        area_.removeChildren();
        for (int i = 0; i < 3; ++i) {
            if (i == static_cast<int>(tab))
                tabs_[i].resetEffect();
            else
                tabs_[i].changeEffect();
        }
        switch (tab) {
        case Tab::Info: return loadInfo();
        case Tab::Members: return loadMembers();
        case Tab::Applications: return loadApplications();
        }
    }

    void loadInfo() {
        send(window_, Request{RequestCode::Load}, [this](const Reply& reply) {
            if (!reply.ok()) return makeNoticeWindow(reply.errorText());
            // A reply can be ok and yet carry a text in union_flag; the player is then sent to
            // mode_home with that text as the notice, and nothing is drawn.
            if (reply["union_flag"].isText()) {
                scene_.leaveTo("mode_home");
                return makeNoticeWindow(reply["union_flag"].text());
            }
            // drawInfo reads scene_.unionInfo and not the reply, so the scene takes the new data
            // first.
            scene_.takeUnion(reply, false);
            drawInfo();
        });
    }

    void drawInfo() {
        const Record info = scene_.unionInfo;
        const Group tab = newGroup(area_);
        // The rows stand on a plate of their own, so that the scene's picture behind them does not blur their words.
        newRect(tab, 300, 140).filled(rgb(16, 22, 36)).withAlpha(0.85).at(0, -88);
        newRect(tab, 74, 74).filled(rgb(30, 40, 60)).at(-100, -110);
        setImage(tab, emblemPath(info["icon"].integer())).sized(68, 68).at(-100, -110);
        const std::string id = info["gid"].text();
        newText(tab, "ID : " + id, {.size = 11, .color = white}).anchored(anchor::left).at(-40, -140);
        makeGeneralButton(tab, "image/ui/button/generic_s4.png", "コピー", {.size = 10}).at(110, -140).onPress([id] {
            clipboard::setText(id);
            makeNoticeWindow("IDをコピーしました");
        });
        const Record levels = _getMaster("guild_lvs");
        const int level = info["level"].integer();
        // Kept as a record so that a level with no capacity can be told from a capacity of 0: 12
        // members show as 12/30 when it is 30, and as 12/- when there is none.
        const Record capacity = capacityOf(levels, level);
        const std::pair<const char*, std::string> rows[] = {
            {"ユニオン名", info["name"].text()},
            {"管理者", info["master_name"].text()},
            {"ユニオン人数", info["member_count"].text() + "/" + (capacity.present() ? capacity.text() : "-")},
            {"プレイスタイル", styleName(info["style"].integer())},
            {"可否申請", info["join_check"].is(1) ? "あり" : "なし"},
            {"所持エナジー", info["asset"].text()},
            {"ユニオンLv", info["level"].text()},
        };
        // Seven rows, 15 apart, run from -120 to -30. The plate behind them spans -158 to -18
        // (centre -88, height 140), so an eighth row at -15 would fall outside it.
        double y = -120;
        for (const auto& [label, value] : rows) {
            newText(tab, label, {.size = 9, .color = grey(0.75)}).anchored(anchor::left).at(-40, y);
            newText(tab, value, {.size = 10, .color = white}).anchored(anchor::left).at(40, y).fitWidth(100);
            y += 15;
        }
        const LevelProgress progress = levelProgress(levels, level, info["exp"].integer64());
        newRect(tab, 240, 10).filled(rgb(20, 20, 30)).at(0, 5);
        // Anchored left at -120, the bar grows rightwards over the 240 wide trough: a share of
        // 0.25 draws 60, ending at -60. At 0 no bar is made.
        if (progress.share > 0)
            newRect(tab, 240 * progress.share, 10).filled(rgb(90, 200, 120)).anchored(anchor::left).at(-120, 5);
        newText(tab, progress.text, {.size = 9, .color = white, .outline = outlineFull}).at(0, 5);
        if (scene_.userPost == 1)
            makeGeneralButton(tab, "image/ui/button/generic_s4.png", "ユニオン設定", {.size = 10})
                .at(-100, -55)
                .onPress([this] { openSettings(); });
        const Group log = newGroup(tab);
        scene_.recordList(log, scene_.unionSysInfo, 0, 50);
    }

    /// The administrator's settings: the emblem, the play style, whether applications are asked, the comment, and
    /// "保存".
    void openSettings() {
        const Record info = scene_.unionInfo;
        // One form is shared by the popup's press actions, which outlive this method: the choices
        // write to it and the save button reads it. It starts from the current union, with style 2
        // when none is given. The name stays empty, as the popup has no field for it.
        auto form = std::make_shared<UnionForm>(UnionForm{.name = "",
                                                          .icon = info["icon"].integer(),
                                                          .approval = info["join_check"].is(1),
                                                          .comment = info["comment"].text(),
                                                          .style = info["style"].integer(2)});
        const Popup popup = makePopupWindow({.height = 400, .closeMode = CloseMode::CornerButton});
        const Group body = newGroup(popup);
        addEmblemChoice(body, form);
        addStyleChoice(body, form);
        addApprovalChoice(body, form);
        addCommentBox(popup, body, form, info["comment"].text());
        addSaveButton(body, form, popup);
    }

    static void addEmblemChoice(Group body, const std::shared_ptr<UnionForm>& form) {
        const Image emblem = setImage(body, emblemPath(form->icon)).sized(70, 70).at(0, -140);
        makeGeneralButton(body, "image/ui/button/generic_s4.png", "アイコン変更", {.size = 10})
            .at(0, -92)
            .onPress([form, emblem] {
                pickEmblem([form, emblem](int icon) {
                    form->icon = icon;
                    emblem.setPath(emblemPath(icon));
                });
            });
    }

    static void addStyleChoice(Group body, const std::shared_ptr<UnionForm>& form) {
        const char* const styles[] = {"まったり", "普通", "1日1回", "1日頻繁"};
        // The vector is shared because the tap actions are made while it is still filling: the
        // first option's action is created when there is one tick, yet must reach all four when
        // tapped.
        auto styleTicks = std::make_shared<std::vector<Shape>>();
        for (int i = 0; i < 4; ++i) {
            const Group option = newGroup(body).at(-105 + 70 * i, -55);
            newRect(option, 12, 12).filled(white).at(-24, 0);
            styleTicks->push_back(newRect(option, 8, 8).filled(rgb(40, 160, 90)).at(-24, 0));
            newText(option, styles[i], {.size = 9, .color = white}).anchored(anchor::left).at(-15, 0);
            // A nearly clear rectangle covers the box and the words, giving the option one broad
            // surface for taps. At 66 wide with options 70 apart, neighbours do not overlap.
            newRect(option, 66, 22).withAlpha(0.01);
            onTapped(option, [form, styleTicks, i] {
                // Styles count from 1, so index 1, the second option, stores 2. The loop then
                // shows that tick and hides the other three, which keeps the choice single.
                form->style = i + 1;
                for (int k = 0; k < 4; ++k)
                    (*styleTicks)[k].setVisible(k == i);
            });
            (*styleTicks)[i].setVisible(form->style == i + 1);
        }
    }

    static void addApprovalChoice(Group body, const std::shared_ptr<UnionForm>& form) {
        auto approvalTicks = std::make_shared<std::vector<Shape>>();
        const char* const approvals[] = {"申請許可制", "申請可否無し"};
        for (int i = 0; i < 2; ++i) {
            const Group option = newGroup(body).at(-60 + 120 * i, -25);
            newRect(option, 12, 12).filled(white).at(-40, 0);
            approvalTicks->push_back(newRect(option, 8, 8).filled(rgb(40, 160, 90)).at(-40, 0));
            newText(option, approvals[i], {.size = 10, .color = white}).anchored(anchor::left).at(-30, 0);
            newRect(option, 110, 22).withAlpha(0.01);
            onTapped(option, [form, approvalTicks, i] {
                // Index 0 stands for approval being asked. With approval false, the starting test
                // form->approval == (i == 0) fails for option 0 and holds for option 1, so the
                // second tick shows.
                form->approval = i == 0;
                for (int k = 0; k < 2; ++k)
                    (*approvalTicks)[k].setVisible(k == i);
            });
            (*approvalTicks)[i].setVisible(form->approval == (i == 0));
        }
    }

    /// The comment as typed; emptied, it shows the union's comment as it stands.
    static void addCommentBox(Popup popup, Group body, const std::shared_ptr<UnionForm>& form,
                              const std::string& current) {
        const Group box = newGroup(body).at(0, 45);
        newRoundedRect(box, 250, 80, 6).filled(rgb(20, 30, 45, 220));
        setImage(box, "image/ui/union/pen.png").at(113, 0).withScale(0.5);
        const Text shown = newText(box, "", {.size = 11, .color = white, .width = 210});
        showComment(shown, form->comment);
        onTapped(box, [popup, form, shown, current] {
            textField(popup, {.lines = 4, .text = form->comment, .cap = 500},
                      [form, shown, current](const std::string& typed) {
                          form->comment = typed;
                          showComment(shown, typed.empty() ? current : typed);
                      });
        });
    }

    /// A union without a comment shows, dimmed, what the box is for.
    static void showComment(Text shown, const std::string& comment) {
        shown.setText(comment.empty() ? "紹介コメントを入力" : comment);
        // Alpha is set both ways because the same Text goes back and forth between the placeholder
        // at 0.4 and a real comment at 1.
        shown.setAlpha(comment.empty() ? 0.4 : 1);
    }

    void addSaveButton(Group body, const std::shared_ptr<UnionForm>& form, Popup popup) {
        makeGeneralButton(body, "image/ui/button/generic_m4.png", "保存", {.size = 14})
            .at(0, 140)
            .onPress([this, form, popup] {
                confirm(scene_, "設定を保存してよろしいですか？", [this, form, popup] { save(*form, popup); });
            });
    }

    void save(const UnionForm& form, Popup popup) {
        // Checked before a request is built; a comment that fails gives the scene's own error text
        // and leaves the popup open with the edits intact.
        if (!withinLimits(form.comment, scene_.textData)) return makeNoticeWindow(scene_.textData.errorText);
        const std::optional<Request> request = settingsRequest(form);
        if (!request) return;
        send(window_, *request, [this, popup](const Reply& reply) {
            if (!reply.ok()) return makeNoticeWindow(reply.errorText());
            popup.remove();
            // Fetches the union again instead of copying the form into scene_.unionInfo, so the
            // tab shows what the server holds.
            show(Tab::Info);
            makeNoticeWindow("保存しました");
        });
    }

    void loadMembers() {
        send(window_, Request{RequestCode::Members}, [this](const Reply& reply) {
            if (!reply.ok()) return makeNoticeWindow(reply.errorText());
            drawMembers(reply["guild_member_list"], reply["sub_post_count"].integer());
        });
    }

    void drawMembers(const Record& list, int vices) {
        for (Record row : list.values()) {
            const int post = row["user_post"].integer();
            // Sorting on the post itself would put ordinary members, post 0, at the top. The added
            // key gives 1 to post 1, 2 to post 2 and 3 to the rest, so posts 0, 2, 1 get keys 3,
            // 2, 1 and come out as 1, 2, 0.
            row.set("order", post == 1 ? 1 : post == 2 ? 2 : 3);
        }
        const Group mask = newGroup(area_);
        const Group rows = newGroup(mask).at(0, -165);
        double top = 0;
        const int self = USER_DATA()["uid"].integer();
        for (const Record& member : tableSort(list, "order")) {
            // Rows are 112 high and centred 58 below top, which leaves 2 above. A step of 120
            // makes the first cover 2 to 114 and the next 122 to 234, so a new height means a new
            // 58 and 120 too.
            const Group row = newGroup(rows).at(0, top + 58);
            newRoundedRect(row, 290, 112, 6).filled(rgb(15, 25, 40, 220));
            addHead(row, member["favorite_partner"], {-115, -25});
            const int post = member["user_post"].integer();
            newText(row, member["name"].text(), {.size = 12, .color = white})
                .anchored(anchor::left)
                .at(-85, -42)
                .fitWidth(110);
            if (post > 0)
                newText(row, postLabel(post), {.size = 9, .color = rgb(255, 210, 90)})
                    .anchored(anchor::left)
                    .at(30, -42);
            newText(row, "Lv " + member["level"].text(), {.size = 10, .color = white})
                .anchored(anchor::left)
                .at(-85, -26);
            // Figures absent from the member record read as 0. sinceLogout is given the time gone
            // by, now minus the logout stamp, so both must be in the same unit.
            const std::string lines[] = {
                "獲得貢献 : " + member["donate_weekly"].text("0") + "/" + member["donate_total"].text("0"),
                "最終ログイン : " + sinceLogout(wallClock() - member["userData"]["logout"].integer64()),
                "本日の建設 : " + member["donate_today"].text("0") + "進行",
                "総戦闘力 : " + member["fp"].text("0"),
            };
            double y = -10;
            for (const std::string& line : lines) {
                newText(row, line, {.size = 9, .color = white}).anchored(anchor::left).at(-85, y);
                y += 14;
            }
            addMemberButtons(row, member, post, vices, member["userData"]["uid"].integer() == self);
            top += 120;
        }
        sc::set({.group = rows, .maskGroup = mask, .controlRect = {0, -165, 300, 370}, .scroll = scrollbar::normal});
    }

    // The player's own row offers leaving, whatever the post; other rows offer nothing unless the
    // player's post is 1. Appointing needs post 0 and fewer than two vices, dismissal needs post
    // 2. Those two tests cannot both hold, so their buttons can use the same place at 105, 20.
    void addMemberButtons(Group row, const Record& member, int post, int vices, bool own) {
        const Record uid = member["uid"];
        const std::string name = member["name"].text();
        const auto button = [row](std::string_view image, Point at, Action action) {
            Image art = setImage(row, image).sized(60, 24).at(at);
            Push(art, std::move(action));
        };
        if (own) {
            return button("image/ui/union/union_Secession.png", {105, 20},
                          [this] { confirm(scene_, scene_.leaveText, [this] { leave(); }); });
        }
        if (scene_.userPost != 1) return;
        if (post == 0 && vices < 2)
            button("image/ui/union/union_appointment.png", {105, 20}, [this, uid, name] {
                confirm(scene_, "副管理者に任命しますか？\n副管理者は2人まで任命できます", [this, uid, name] {
                    change(aboutMember(RequestCode::Appoint, uid), name + "を副管理者に任命しました");
                });
            });
        if (post == 2)
            button("image/ui/union/union_dismissal.png", {105, 20}, [this, uid, name] {
                confirm(scene_, "副管理者を解任しますか？", [this, uid, name] {
                    change(aboutMember(RequestCode::Depose, uid), name + "を副管理者から解任しました");
                });
            });
        // Expulsion asks twice: the second question is opened by accepting the first, and the
        // request goes out after both.
        button("image/ui/union/union_expulsion.png", {-115, 30}, [this, uid, name] {
            confirm(scene_, name + "をユニオンから追放しますが本当によろしいですか？", [this, uid, name] {
                confirm(scene_, "この変更は取り消せませんがよろしいですか？", [this, uid, name] {
                    change(aboutMember(RequestCode::Expel, uid), name + "をユニオンから追放しました");
                });
            });
        });
    }

    // Shared end of appointing, dismissing and expelling. Reloading the tab brings the new posts
    // and the new count of vices, on which the buttons depend.
    void change(const Request& request, std::string done) {
        send(window_, request, [this, done = std::move(done)](const Reply& reply) {
            if (!reply.ok()) return makeNoticeWindow(reply.errorText());
            makeNoticeWindow(done);
            show(Tab::Members);
        });
    }

    void leave() {
        scene_.missionLimitTime = {};
        send(window_, Request{RequestCode::Leave}.files(UnionScene::updateItem), [this](const Reply& reply) {
            if (!reply.ok()) return makeNoticeWindow(reply.errorText());
            makeNoticeWindow("ユニオンを脱退しました");
            // If the reply has no guild_info, a record with gid 0 takes its place, so the scene no
            // longer holds the union just left.
            scene_.unionInfo = reply["guild_info"].orElse(Record::map({{"gid", 0}}));
            scene_.putMenus();
            scene_.leaveTo("mode_home");
        });
    }

    void loadApplications() {
        send(window_, Request{RequestCode::Applicants}, [this](const Reply& reply) {
            if (!reply.ok()) return makeNoticeWindow(reply.errorText());
            drawApplications(reply["guild_apply_list"]);
        });
    }

    // Applicants appear in the order of the reply, with no sort. An empty list draws a picture and
    // returns before a scroll view is set up.
    void drawApplications(const Record& list) {
        if (list.empty()) {
            // Above the middle, clear of the notice of the answer to the last application.
            setImage(area_, "image/ui/base/no_data.png").sized(200, 60).at(0, -70).named("noData");
            return;
        }
        const Group mask = newGroup(area_);
        const Group rows = newGroup(mask).at(0, -165);
        double top = 0;
        for (const Record& applicant : list.values()) {
            // The member rows' pattern with other numbers: 92 high, centred at top + 48, step 100,
            // so rows cover 2 to 94, then 102 to 194.
            const Group row = newGroup(rows).at(0, top + 48);
            newRoundedRect(row, 290, 92, 6).filled(rgb(15, 25, 40, 220));
            addHead(row, applicant["favorite_partner"], {-115, -15});
            newText(row, applicant["name"].text(), {.size = 12, .color = white})
                .anchored(anchor::left)
                .at(-85, -30)
                .fitWidth(110);
            newText(row, "Lv " + applicant["level"].text(), {.size = 10, .color = white})
                .anchored(anchor::left)
                .at(-85, -14);
            newText(row, "最終ログイン : " + sinceLogout(wallClock() - applicant["userData"]["logout"].integer64()),
                    {.size = 9, .color = white})
                .anchored(anchor::left)
                .at(-85, 2);
            newText(row, "総戦闘力 : " + applicant["fp"].text("0"), {.size = 9, .color = white})
                .anchored(anchor::left)
                .at(-85, 16);
            if (scene_.userPost > 0) {
                const Record uid = applicant["uid"];
                Image permit = setImage(row, "image/ui/union/union_permit.png").sized(60, 24).at(105, -15);
                Push(permit, [this, uid] {
                    confirm(scene_, "申請を許可しますがよろしいですか？",
                            [this, uid] { answer(aboutMember(RequestCode::Accept, uid), "申請を許可しました"); });
                });
                Image denial = setImage(row, "image/ui/union/union_denial.png").sized(60, 24).at(105, 15);
                Push(denial, [this, uid] {
                    confirm(scene_, "申請を拒否しますがよろしいですか？",
                            [this, uid] { answer(aboutMember(RequestCode::Refuse, uid), "申請を拒否しました"); });
                });
            }
            top += 100;
        }
        sc::set({.group = rows, .maskGroup = mask, .controlRect = {0, -165, 300, 370}, .scroll = scrollbar::normal});
    }

    // Shared end of accepting and refusing. On an error the list stays as drawn, so the player can
    // try again.
    void answer(const Request& request, std::string done) {
        send(window_, request, [this, done = std::move(done)](const Reply& reply) {
            if (!reply.ok()) return makeNoticeWindow(reply.errorText());
            makeNoticeWindow(done);
            show(Tab::Applications);
            // Two badges report on applications: the one by this window's tab and the one on the
            // hub behind it. The second is made by mainView and can be removed when the hub is,
            // hence the check with alive().
            scene_.applicationBadgeCheck(applyBadge_);
            if (scene_.homeBadge.alive()) scene_.applicationBadgeCheck(scene_.homeBadge);
        });
    }

    UnionScene& scene_;
    Group window_;
    Group area_;
    Button tabs_[3];
    Image applyBadge_;
};

} // namespace

// The window is a child of mainGroup, over the hub, so emptying mainGroup in mainView takes it
// away too. Management is attached to that same window group and draws into it.
void openManagement(UnionScene& scene) {
    const Group window = newGroup(scene.mainGroup);
    window.attach<Management>(scene, window).build();
}

} // namespace torva::old::unions
