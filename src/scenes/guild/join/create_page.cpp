/*
 * Runs one form for two jobs: founding a guild, or editing the one whose record was passed in.
 * Every picker and text field writes into a local copy of the settings and redraws the sheet from
 * that copy, so the player sees a draft. The draft is sent only by the action button, after the
 * typed texts have passed their check.
 */
#include "scenes/guild/join/create_page.hpp"

#include "scenes/guild/join/guild_sheet.hpp"
#include "scenes/guild/requests.hpp"
#include "scenes/guild/setting_pickers.hpp"
#include "scenes/guild/widgets.hpp"
#include "toolkit/text_entry.hpp"
#include "toolkit/toast.hpp"

namespace torva::guild {
namespace {

class CreatePage {
public:
    // The members are initialised in the order of their declaration, which matters here:
    // `settings_` reads the member `guild_` after the parameter was moved into it, and `sheet_`
    // needs `state_` already bound.
    CreatePage(GuildScene& scene, Group page, Record guild)
        : state_(scene.state()), page_(page), guild_(std::move(guild)), settings_(GuildSettings::of(guild_)),
          sheet_(page, scene.bgGroup(), state_.play_style_list) {}

    void open() {
        const Group info = sheet_.infoGroup();
        onTapped(sheet_.layout()["nameBase"], [this] { enterName(); });
        newPen(info, [this] { enterName(); }).at(sheet_.place("nameBase") + Point{95, 0});
        Push(sheet_.layout()["iconChange"], [this] { chooseIcon(); });
        newChangeButton(info, [this] { chooseStyle(); }).at(sheet_.place("styleBase") + Point{95, 0});
        onTapped(sheet_.layout()["commentBase"], [this] { enterComment(); });
        sheet_.addActionButton(guild_.present() ? "変更" : "設立", [this] { submit(); });
        sheet_.show(settings_);
    }

private:
    // `setting` must refer to a field of `settings_`, because the redraw reads that object and not
    // the value passed in.
    void change(auto& setting, const auto& value) {
        setting = value;
        sheet_.show(settings_);
    }

    void enterName() {
        textField(page_, {.text = guild_["name"].text(), .cap = longestGuildName},
                  [this](const std::string& name) { change(settings_.name, name); });
    }

    void enterComment() {
        textField(page_, {.lines = 2, .text = *settings_.comment, .cap = longestComment},
                  [this](const std::string& comment) { change(settings_.comment, comment); });
    }

    void chooseIcon() {
        openIconPicker(page_, [this](int icon) { change(settings_.icon, icon); });
    }

    void chooseStyle() {
        styleApplyWindow(page_, state_.play_style_list, {*settings_.style, *settings_.apply},
                         [this](StyleChoice choice) {
                             // The style is stored without a redraw; the `change` that follows
                             // draws the sheet once with both choices in place.
                             settings_.style = choice.selectStyle;
                             change(settings_.apply, choice.selectApply);
                         });
    }

    void submit() const {
        if (!checkTypedTexts(settings_)) return;
        const OnReply reload = onSuccess([](const Reply& reply) {
            reloadGuildScene();
            if (reply["guild_join"].isSet()) makeNotice("すでにユニオンに加入済みです");
        });
        // The same test picks the button's label in `open`, so "変更" leads to the edit and "設立" to
        // the founding.
        if (guild_.present())
            requestEdit(page_, state_.gid(), settings_, reload);
        else
            requestFounding(page_, settings_, reload);
    }

    GuildState& state_;
    Group page_;
    Record guild_;
    GuildSettings settings_;
    GuildSheet sheet_;
};

} // namespace

void guildCreateView(GuildScene& scene, const Record& guild) {
    showBackButtonOnly([&scene] { scene.guildBack(); });
    const Group page = scene.beginPage(View::GuildCreate);
    // The form is attached to the page and not held in a local, since its callbacks keep using
    // `this` after this function returns.
    page.attach<CreatePage>(scene, page, guild).open();
    addDriftingLights(scene.bgGroup());
}

} // namespace torva::guild
