/*
 * Sends the request that equips or removes a piece, then brings the local tables in line with the
 * answer. The first request goes out unforced; when the reply says that somebody else wears the
 * piece, a question follows, and a yes repeats the request with `must` added. A success is
 * reported only after the reload, so the caller's callback can read the new state.
 */
#include "old/common/equipment/equip_request.hpp"

#include "core/loading_indicator.hpp"
#include "old/common/data/earlier_state.hpp"
#include "old/common/data/local_database.hpp"
#include "old/common/data/script_request.hpp"
#include "toolkit/dialog.hpp"
#include "toolkit/toast.hpp"

namespace torva::old {
namespace {

constexpr std::string_view script = "equipment.php";

// Callbacks capture this by value, so the arguments last beyond `saveSetEquip` while a request or
// question is pending.
struct Exchange {
    Owner scene;
    Record character;
    Record slotType;
    std::int64_t equipmentId = 0;
    std::function<void(const Record&)> onDone;

    [[nodiscard]] bool takingOff() const { return equipmentId <= -1; }

    // Id 57 gives `equipeq` with `equip` 57; id -1 gives `removeeq` without an `equip` item.
    [[nodiscard]] ScriptBody body(bool forced) const {
        ScriptBody body(takingOff() ? "removeeq" : "equipeq");
        body.item("char", character).item("type", slotType);
        if (!takingOff()) body.item("equip", equipmentId);
        if (forced) body.item("must", 1);
        return body;
    }

    void report(const Record& reply) const {
        if (onDone) onDone(reply);
    }
};

void forced(const Exchange& exchange) {
    retryGetDBdata(exchange.scene, script, exchange.body(true), [exchange](const Record& reply) {
        loading::stopFunc();
        if (!succeeded(reply)) {
            makeNotice("装備に失敗しました");
            return;
        }
        // The heroes are reloaded as well, since the piece has left another character; the report
        // waits for both tables.
        localDBreload(exchange.scene, "equips", [exchange, reply] {
            localDBreload(exchange.scene, "heroes", [exchange, reply] {
                loading::stopFunc();
                makeNotice("装備を変更しました");
                exchange.report(reply);
            });
        });
    });
}

void refused(const Exchange& exchange, const Record& reply) {
    loading::stopFunc();
    const Record info = reply["info"];
    if (info.is("alreadyNG")) {
        showAlert(exchange.scene, reply["messe"].text(), {"OK"});
    } else if (info.is("already")) {
        showAlert(exchange.scene, "他の人が装備しています。\n\n外して装備しますか？", {"はい", "いいえ"},
                  [exchange](int selected) {
                      // 1 is the first label, はい; any other answer leaves the piece with its
                      // wearer.
                      if (selected != 1) return;
                      loading::playFunc();
                      forced(exchange);
                  });
    } else if (const std::string text = equipRefusalText(reply, exchange.takingOff()); !text.empty()) {
        makeNotice(text);
    }
    exchange.report(reply);
}

} // namespace

// The server's text wins over the codes. `none` counts only while taking off, and an unlisted code
// gives an empty string.
std::string equipRefusalText(const Record& reply, bool takingOff) {
    if (!reply["messe"].text().empty()) return reply["messe"].text();
    const Record info = reply["info"];
    if (info.is("dontequiptype")) return "装備出来ないタイプの装備です";
    if (info.is("myequip")) return "すでに装備しています";
    if (info.is("none") && takingOff) return "なにも装備していません";
    if (info.is("equip")) return "装備データがありません";
    return {};
}

void saveSetEquip(Owner scene, const Record& character, const Record& slotType, std::int64_t equipmentId,
                  std::function<void(const Record& reply)> onDone) {
    const Exchange exchange{scene, character, slotType, equipmentId, std::move(onDone)};
    loading::playFunc();
    retryGetDBdata(scene, script, exchange.body(false), [exchange](const Record& reply) {
        if (!succeeded(reply)) return refused(exchange, reply);
        if (reply["avatar"].present()) earlier().AVATAR = reply["avatar"].text();
        localDBreload(exchange.scene, "equips", [exchange, reply] {
            loading::stopFunc();
            // The added `equipno` goes into a copy, not into the server's reply.
            Record answer = reply.clone();
            if (exchange.takingOff()) {
                makeNotice("装備を外しました");
                answer.set("equipno", 0);
            } else {
                makeNotice("装備を変更しました");
            }
            exchange.report(answer);
        });
    });
}

} // namespace torva::old
