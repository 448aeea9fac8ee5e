/*
 * Loads the account's status, keeps the earlier balances and clock up to date and redraws the head
 * bar from them. A status reply files the figures, asks for the server's time and starts a
 * repeating tick; each tick advances the clock, asks for stamina when a point is due and renews
 * the countdown. A redraw replaces the three texts and counts money and gems from the last figure
 * to the new one. The tick's timer, interval and clock mark are shared state; the figures sit in
 * the earlier account, where an absent value means that nothing is known yet.
 */
#include "old/common/frame/top_values.hpp"

#include "base/numbers.hpp"
#include "base/text_tools.hpp"
#include "core/csv.hpp"
#include "core/game_state.hpp"
#include "core/request_layer.hpp"
#include "core/scene_manager.hpp"
#include "core/table_requests.hpp"
#include "old/common/data/earlier_state.hpp"
#include "old/common/data/script_request.hpp"
#include "old/common/frame/head_bar.hpp"
#include "old/common/frame/story_progress.hpp"
#include "platform/clock.hpp"
#include "platform/runtime.hpp"
#include "scenes/common/global_menu/menu_requests.hpp"
#include "toolkit/countdown.hpp"

#include <cmath>
#include <fmt/format.h>
#include <tuple>

namespace torva::old {
namespace {

constexpr std::string_view statusScript = "playerdata_proc.php";
constexpr int coinItem = 10001;
constexpr int gemItem = 10002;
constexpr double valueSize = 12;
constexpr double countdownSize = 8;
constexpr Point countdownAt{105, 11};

struct TickState {
    Timer TimeFnc;
    double recoveryInterval = defaultRecoveryInterval;
    /// Seconds from the interval's start at the last tick that showed the countdown.
    double inttime = 0;
    /// Where the platform's clock stood when the earlier clock was last set or advanced.
    double clockSetAtMs = 0;
};

TickState& tick() {
    return perRun<TickState>();
}

/// The earlier clock runs on with the platform's between two time requests.
void advanceClock() {
    EarlierValue& clock = earlier().TimeMaster;
    const double now = elapsedMs();
    // Only whole seconds are added and the rest is carried over: with the mark at 1000 ms and the
    // platform at 3500, the clock gains 2 and the mark moves to 3000. Ticks come every 990 ms, so
    // one may add nothing; moving the mark to the present each time would lose the fractions.
    const double whole = std::floor((now - tick().clockSetAtMs) / 1000);
    if (clock && whole > 0) *clock += whole;
    if (!clock || whole > 0) tick().clockSetAtMs = clock ? tick().clockSetAtMs + whole * 1000 : now;
}

void setClock(const Reply& reply) {
    if (const auto seconds = Record(reply.body()).asNumber(); seconds && !reply.body().empty()) {
        earlier().TimeMaster = std::floor(*seconds);
        tick().clockSetAtMs = elapsedMs();
    }
}

void askTime() {
    getDBtime(Owner::application(), setClock);
}

EarlierValue numberOf(const Record& field) {
    return field.asNumber();
}

void takeStatus(const Record& reply) {
    EarlierAccount& account = earlier();
    takeBalances(numberOf(reply["money"]), numberOf(reply["gem"]));
    account.LEVEL_MAX = numberOf(reply["teamlv"]);
    account.STAMINA = numberOf(reply["stamina"]);
    account.STAMINA_MAX = numberOf(reply["staminaMax"]);
    account.STAMINA_TIME = numberOf(reply["staminaTime"]);
    account.LEVEL = numberOf(reply["lv"]);
    account.EXP = numberOf(reply["exp"]);
    account.EQUIPMAX = numberOf(reply["equipMax"]);
    account.CRUSADECOIN = numberOf(reply["crusadeCoin"]);
    if (account.LEVEL) {
        // A level that the table does not hold leaves the former `NEXTEXP` standing.
        if (const auto next = csv_to_keyedArray("teamlv")[formatNumber(*account.LEVEL)]["exp"].asNumber())
            account.NEXTEXP = next;
    }
    // Emptied first, because a whole string of flags is taken as it stands only into an empty one;
    // otherwise it would be bracketed and appended like a single name.
    account.PLAYERFLAG.clear();
    // Neither this nor the flags are sent back, as both have just come from the server. A local
    // progress that is already higher is kept.
    setPlayerStory(reply["story"].integer(), {});
    setPlayerFlags(reply["flags"].text(), {});
    if (reply["developer"].present()) account.DEVELOPER = numberOf(reply["developer"]);
}

void startTick(double recoveryInterval) {
    TickState& state = tick();
    // A status may be loaded again while the tick runs; the old timer is cancelled so that two
    // never run side by side.
    state.TimeFnc.cancel();
    state.recoveryInterval = recoveryInterval;
    state.TimeFnc = every(Owner::application(), tickMs, TimeFnction);
    // Run once directly, so that the countdown does not wait for the timer.
    TimeFnction();
}

void takeStamina(const Reply& reply) {
    const Record& data = reply.data();
    // The reply is judged by its fields; one without them changes no stamina, and the clock is read again all the same.
    if (data["result"].is("OK") && data["stamina"].asNumber() && data["staminaTime"].asNumber()) {
        EarlierAccount& account = earlier();
        account.STAMINA = data["stamina"].number();
        account.STAMINA_TIME = data["staminaTime"].number();
        if (data["status"].is("recover"))
            drawTopValue(account.MONEY, account.GEM, account.STAMINA, account.STAMINA_MAX);
    }
    askTime();
}

// `TimeMaster` must be set, which the tick tests before it calls this.
void askStamina() {
    const EarlierAccount& account = earlier();
    const std::string body = ScriptBody("stamina").item("tm", Record(*account.TimeMaster)).str();
    getDBdata(body, takeStamina, {.address = scriptAddress(statusScript)});
}

/// The count runs on its own timer and stops itself on the new value, also when the text has gone meanwhile.
void countTo(const Text& text, double from, double to, const Action& realign) {
    if (from == to) return;
    // The same number serves here as the timer's interval in milliseconds and, inside
    // `countValues`, as the number of steps: a change of 350 is split into 35 steps, 35 ms apart.
    const int steps = countSteps(to - from);
    auto values = std::make_shared<std::vector<double>>(countValues(from, to));
    auto next = std::make_shared<std::size_t>(0);
    every(
        text, steps,
        [text, values, next, realign] {
            if (*next >= values->size()) return;
            text.setText(number_format((*values)[(*next)++]));
            realign();
        },
        static_cast<int>(values->size()));
}

Text replaceValue(HeadBarValue& value, std::string_view shown, double newValue, Color color = white) {
    EarlierHeadBar& bar = headBar();
    const Text old = value.text;
    value.text = newText(bar.headerGroup, shown, {.size = valueSize, .color = color}).at(old.position());
    value.text.fitWidth(value.maxWidth);
    old.remove();
    // The target is noted at once although the text may still show the old figure, so a redraw
    // during a count starts from the true balance.
    value.shown = newValue;
    return value.text;
}

} // namespace

void setTopValue(bool redraw) {
    retryGetDBdata(Owner::application(), statusScript, ScriptBody("mainStatus"),
                   [redraw](const Record& reply) {
                       if (!succeeded(reply) || !reply["money"].asNumber()) return;
                       loadAppMasters(Owner::application());
                       takeStatus(reply);
                       askTime(); // The tick needs the server's clock from the start.
                       startTick(reply["staminaRecovTime"].asNumber().value_or(defaultRecoveryInterval));
                       if (redraw) {
                           const EarlierAccount& account = earlier();
                           drawTopValue(account.MONEY, account.GEM, account.STAMINA, account.STAMINA_MAX);
                       }
                   },
                   {.loading = false});
}

void makeGlobalMenuUpdate() {
    requestPlayerFigures([](const Reply& reply) {
        if (!reply.ok()) return;
        for (const Record& item : reply["items"].values())
            SetUserData(item);
        const Record user = reply["user_data"];
        if (user["name"].present()) USER_DATA().set("name", user["name"]);
        if (user["lv"].asNumber()) USER_DATA().set("level", user["lv"].number());
        if (reply["next_exp"].asNumber()) USER_DATA().set("nextExp", reply["next_exp"].number());
        if (reply["now_exp"].asNumber()) USER_DATA().set("nowExp", reply["now_exp"].number());
        // Read back from the user record and not from the reply: a balance that the reply left out
        // keeps the count already filed.
        const Record items = USER_DATA()["items"];
        takeBalances(items[coinItem]["num"].asNumber(), items[gemItem]["num"].asNumber());
        const EarlierAccount& account = earlier();
        drawTopValue(account.MONEY, account.GEM, account.STAMINA, account.STAMINA_MAX);
    });
}

void setTopValueOnSuccess(const Reply& reply) {
    if (reply.ok()) setTopValue();
}

void takeBalances(std::optional<double> money, std::optional<double> gem) {
    EarlierAccount& account = earlier();
    Record items = USER_DATA().child("items");
    for (const auto& [no, balance, value] :
         {std::tuple{coinItem, money, &account.MONEY}, std::tuple{gemItem, gem, &account.GEM}}) {
        if (!balance) continue;
        *value = balance;
        if (items[no].absent()) items.set(no, Record::map({{"no", no}}));
        items[no].set("num", *balance);
    }
}

void drawTopValue(std::optional<double> money, std::optional<double> gem, std::optional<double> stamina,
                  std::optional<double> staminaMax) {
    EarlierHeadBar& bar = headBar();
    if (!bar.headerGroup.alive() || !bar.myMoney.text.alive() || !bar.myGem.text.alive() || !bar.myStamina.text.alive())
        return;
    const double newMoney = money.value_or(0), newGem = gem.value_or(0), newStamina = stamina.value_or(0);
    // A figure that the bar has not shown yet appears as it is: a count needs a figure of the account to start from.
    const double oldMoney = bar.myMoney.shown.value_or(newMoney);
    const double oldGem = bar.myGem.shown.value_or(newGem);
    const double oldStamina = bar.myStamina.shown.value_or(newStamina);
    // A bar put up before the first status drew its gauge empty: the first figure that it shows moves the gauge too.
    const bool firstStamina = !bar.myStamina.shown;

    // The old figures are read above this point, since each replacement overwrites `shown`. Money
    // and gems first appear with the old figure and are then counted to the new one; stamina shows
    // its new value at once.
    const Text moneyText = replaceValue(bar.myMoney, number_format(oldMoney), newMoney);
    const Text gemText = replaceValue(bar.myGem, number_format(oldGem), newGem);
    replaceValue(bar.myStamina, fmt::format("{}/{}", formatNumber(newStamina), formatNumber(staminaMax.value_or(0))),
                 newStamina, staminaColor(stamina, staminaMax));
    bar.myMoneyCheckPosX();
    bar.myGemCheckPosX();
    bar.myStaminaCheckPosX();
    if ((newStamina != oldStamina || firstStamina) && bar.updateStaminaGage)
        bar.updateStaminaGage(newStamina, true, oldStamina);
    countTo(moneyText, oldMoney, newMoney, bar.myMoneyCheckPosX);
    countTo(gemText, oldGem, newGem, bar.myGemCheckPosX);
}

int countSteps(double difference) {
    const double size = std::abs(difference);
    // Large changes take fewer and faster steps: 60000 gives 25, 1000 and 50000 give 30, 999 gives
    // 35.
    if (size > 50000) return 25;
    if (size < 1000) return 35;
    return 30;
}

std::vector<double> countValues(double from, double to) {
    const double step = (to - from) / countSteps(to - from);
    std::vector<double> shown;
    for (double running = from;;) {
        const double before = running;
        running += step;
        // The test looks at the value before the step, so the last entry is the exact target and
        // not a rounded sum. From 100 to 450 the step is 10: 110, 120 and on to 450, then 450 once
        // more, 36 values in all. With equal ends the step is 0 and the target is the only value.
        if ((step >= 0 && to <= before) || (step < 0 && before <= to)) {
            shown.push_back(to);
            return shown;
        }
        shown.push_back(std::floor(running));
    }
}

void TimeFnction() {
    advanceClock();
    EarlierAccount& account = earlier();
    TickState& state = tick();
    // Without a start or a clock nothing can be due yet; and the live game never sends the earlier account's requests.
    const bool known = account.STAMINA_TIME && account.TimeMaster;
    // With a start of 1000 and an interval of 360, the request is due once the clock reaches 1360.
    if (known && gm().inEarlierGeneration() && *account.STAMINA_TIME + state.recoveryInterval <= *account.TimeMaster)
        askStamina();

    EarlierHeadBar& bar = headBar();
    // The old countdown goes before the tests below, so that none is left standing when stamina is
    // full or one of the figures is unknown.
    bar.staminaTimeObj.remove();
    if (!known || account.MAKE_MENU_CASE != "set" || !account.STAMINA || !account.STAMINA_MAX ||
        *account.STAMINA >= *account.STAMINA_MAX)
        return;
    state.inttime = *account.TimeMaster - *account.STAMINA_TIME;
    // With a start of 1000 and an interval of 360, a clock of 1300 leaves 60 seconds; once the
    // point is overdue, 0 is shown.
    const double left = state.recoveryInterval - state.inttime;
    bar.staminaTimeObj =
        newText(bar.headerGroup, "あと" + makeCountDown(std::max(left, 0.0)), {.size = countdownSize, .color = white})
            .at(countdownAt);
}

bool ticking() {
    return tick().TimeFnc.active();
}

} // namespace torva::old
