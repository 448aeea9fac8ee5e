#include "localserver/account/device.hpp"
#include "localserver/frame/store.hpp"
#include "localserver/handler.hpp"
#include "localserver/menu/services.hpp"
#include "protocol/menu.hpp"

#include <fmt/format.h>
#include <sodium.h>

#include <algorithm>

namespace torva::server {
namespace {

using Code = protocol::menu::Code;

constexpr std::size_t longestPassword = 16;
/// A player types the password unseen, one mark a character, and may miss it a few times; a guesser at a known code
/// gets five tries each quarter of an hour, which leaves a password of six letters and digits unguessed for years,
/// and one of a single letter for hours.
constexpr std::size_t shortestPassword = 6;
constexpr int mostMisses = 5;
constexpr Timestamp closedSeconds = 15 * secondsPerMinute;
constexpr const char* wrongCodeOrPassword = "引き継ぎコードまたはパスワードが違います";
constexpr int codeLength = 10;
/// Without the letters and digits that are taken for one another.
constexpr std::string_view codeAlphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";

/// A code is half of the key to an account, so it does not come from the game's seeded chance.
std::string drawCode() {
    std::string code;
    while (code.size() < codeLength)
        code += codeAlphabet[randombytes_uniform(codeAlphabet.size())];
    return code;
}

/// By the database's index of the codes, which reads no other account.
Player* holderOf(Call& call, const std::string& code) {
    const std::vector<Player*> holders = call.playersWhere("transfer_code", code);
    return holders.empty() ? nullptr : holders.front();
}

/// A new code is open to guesses again.
void issueCode(Player& player) {
    std::string code = drawCode();
    while (holderOf(player.call(), code))
        code = drawCode();
    Record transfer = player.state("transfer");
    transfer.set("code", code);
    transfer.erase("misses");
    transfer.erase("closed_until");
}

bool isPassword(std::string_view text) {
    const auto allowed = [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    };
    return !text.empty() && text.size() <= longestPassword && std::ranges::all_of(text, allowed);
}

std::optional<std::string> hashPassword(const std::string& password) {
    char hash[crypto_pwhash_STRBYTES];
    if (sodium_init() < 0 ||
        crypto_pwhash_str(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return std::nullopt;
    return hash;
}

bool opens(Player& player, const std::string& password) {
    const Record hash = player.state("transfer")["password_hash"];
    return hash.present() && sodium_init() >= 0 &&
           crypto_pwhash_str_verify(hash.text().c_str(), password.data(), password.size()) == 0;
}

/// Why a code takes no guess now, the right password included; nothing while it takes them. A code closed while the
/// clock stood ahead would stay closed until the clock came back to that time: it opens a quarter of an hour from now
/// at the latest, which is written.
std::optional<Refusal> closedCode(Call& call, Record transfer) {
    Timestamp left = transfer["closed_until"].integer64() - call.now();
    if (left <= 0) return std::nullopt;
    const bool clockWentBack = left > closedSeconds;
    if (clockWentBack) {
        left = closedSeconds;
        transfer.set("closed_until", call.now() + closedSeconds);
    }
    const Timestamp minutes = (left + secondsPerMinute - 1) / secondsPerMinute;
    return Refusal{.text = fmt::format(fmt::runtime(call.words(
                                           "パスワードを続けて間違えたため\nこの引き継ぎコードはあと{}分使えません")),
                                       minutes),
                   .keepsChanges = clockWentBack};
}

/// Counts a wrong password against the code, and closes it to guesses at the last one allowed. The count is
/// written though the request is refused, and starts again once the code opens.
Refusal missedPassword(Call& call, Record transfer) {
    const int misses = transfer["misses"].integer() + 1;
    if (misses < mostMisses) {
        transfer.set("misses", misses);
        return {.text = wrongCodeOrPassword, .keepsChanges = true};
    }
    transfer.erase("misses");
    transfer.set("closed_until", call.now() + closedSeconds);
    Refusal closed = *closedCode(call, transfer);
    closed.keepsChanges = true;
    return closed;
}

Answer showCode(Call& call) {
    const Record transfer = call.player().state("transfer");
    if (transfer["code"].absent()) issueCode(call.player());
    return {{"inheritingCode", transfer["code"]}};
}

Answer renewCode(Call& call) {
    issueCode(call.player());
    return {};
}

Refusal refusePassword(const std::string& reason) {
    return {.text = reason, .fields = Record::map({{"result", "error"}, {"messe", reason}})};
}

Answer setPassword(Call& call) {
    const std::string password = call.text("pass");
    if (!isPassword(password))
        return refusePassword(call.words("パスワードは16文字までの半角英数字で入力してください"));
    if (password.size() < shortestPassword)
        return refusePassword(call.words("パスワードは6文字以上で入力してください"));
    const auto hash = hashPassword(password);
    if (!hash) return refusePassword(call.words("パスワードを保存できませんでした"));
    call.player().state("transfer").set("password_hash", *hash);
    return {{"result", "ok"}};
}

Answer redeem(Call& call) {
    const std::string device = call.text("oudid");
    if (device.empty()) return Refusal::badRequest();
    const Record arrival = call.store().find("transfer_arrival", deviceKey(device));
    if (arrival["time"].present() && call.now() - arrival["time"].integer64() < secondsPerDay)
        return Refusal{"24時間は同じ端末での引き継ぎはできません"};

    Player* player = holderOf(call, call.text("code"));
    if (!player) return Refusal{wrongCodeOrPassword};
    Record transfer = player->state("transfer");
    if (auto closed = closedCode(call, transfer)) return *closed;
    if (!opens(*player, call.text("pass"))) return missedPassword(call, transfer);
    bindDevice(*player, device);
    for (const char* field : {"code", "password_hash", "misses", "closed_until"})
        transfer.erase(field);
    call.store().open("transfer_arrival", deviceKey(device)).set("time", call.now());
    return {{"result", 1}, {"newUid", player->uid()}};
}

} // namespace

void installTransfer(Registry& registry) {
    registry.handle(Code::TransferSetUp, showCode, {.key = "type", .value = "check"});
    registry.handle(Code::TransferSetUp, renewCode, {.key = "type", .value = "refresh"});
    registry.handle(Code::TransferSetUp, setPassword, {.key = "type", .value = "setpass"});
    registry.handle(Code::TransferRedeem, redeem, {.anonymous = true});
}

} // namespace torva::server
