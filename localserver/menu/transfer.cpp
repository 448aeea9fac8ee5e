#include "localserver/account/device.hpp"
#include "localserver/frame/store.hpp"
#include "localserver/handler.hpp"
#include "localserver/menu/services.hpp"
#include "protocol/menu.hpp"

#include <sodium.h>

#include <algorithm>

namespace torva::server {
namespace {

using Code = protocol::menu::Code;

constexpr std::size_t longestPassword = 16;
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

void issueCode(Player& player) {
    std::string code = drawCode();
    while (holderOf(player.call(), code))
        code = drawCode();
    player.state("transfer").set("code", code);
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
    if (!isPassword(password)) return refusePassword("パスワードは16文字までの半角英数字で入力してください");
    const auto hash = hashPassword(password);
    if (!hash) return refusePassword("パスワードを保存できませんでした");
    call.player().state("transfer").set("password_hash", *hash);
    return {{"result", "ok"}};
}

Answer redeem(Call& call) {
    const std::string device = call.text("oudid");
    if (device.empty()) return Refusal::badRequest();
    Record arrival = call.store().open("transfer_arrival", deviceKey(device));
    if (arrival["time"].present() && call.now() - arrival["time"].integer64() < secondsPerDay)
        return Refusal{"24時間は同じ端末での引き継ぎはできません"};

    Player* player = holderOf(call, call.text("code"));
    if (!player || !opens(*player, call.text("pass"))) return Refusal{"引き継ぎコードまたはパスワードが違います"};
    bindDevice(*player, device);
    player->state("transfer").erase("code");
    player->state("transfer").erase("password_hash");
    arrival.set("time", call.now());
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
