#pragma once

#include "base/color.hpp"
#include "base/record.hpp"

#include <string>
#include <vector>

/// The client's configuration: its servers, its version, its links and its language.
namespace torva {

inline constexpr int REQ_CODE_GET_MASTER = 100;

inline constexpr int ITEM_NO_COIN = 10000;
inline constexpr int ITEM_NO_DIA_FREE = 10001;
inline constexpr int ITEM_NO_DIA = 10002;
inline constexpr int ITEM_STAMINA = 10003;
inline constexpr int ITEM_USER_EXP = 10004;

/// The standard outline of texts.
inline constexpr Color fontColor = rgb(28, 163, 213);
inline constexpr Color fontColorOMFM = rgb(53, 13, 13);
inline constexpr Color fontColorUser = rgb(246, 221, 182);
inline constexpr Color fontColorY = rgb(219, 216, 6);
inline constexpr Color fontColorUp = rgb(10, 10, 220);
inline constexpr Color fontColorDown = rgb(220, 10, 10);

inline constexpr const char* displayName = "トルヴァ";
inline constexpr const char* releaseVersion = "1.0.6";
inline constexpr const char* sandboxVersion = "0.5.0.0";

struct ServerEntry {
    std::string name;
    std::string url; ///< The base address, ending in "/".
};

struct Settings {
    std::string APP_TITLE = "TITLE";
    bool sandbox = false; ///< A developer build.
    bool ipaTest = false; ///< The shop grants through test purchases instead of the store.
    std::vector<ServerEntry> SERVER_LISTS{{"本番"}, {"ステージング"}, {"サンドボックス"}};
    std::string AppVersion = releaseVersion;
    /// The start of every store product's identifier.
    std::string packageId = "com.example.torva";

    std::string originURL = "https://torva.example/origin";
    std::string officialURL = "https://torva.example/";
    std::string officialTwitterURL = "https://torva.example/social";
    std::string appRuleURL = "https://torva.example/terms";
    std::string tokushohoURL = "https://torva.example/commercial-transactions";
    std::string kessaiURL = "https://torva.example/payment-services";
    std::string supurl = "https://torva.example/support";
    std::string comurl = "https://torva.example/community";
    std::string enqurl = "https://torva.example/report";

    std::string appFontName = "mplus-2p-heavy";
    std::string language = "jp";        ///< Or "tw".
    std::string deviceCase = "android"; ///< Or "ios".
    int equipSaleMax = 10;
    bool iapDataCheckFlag = false; ///< Keeps pending store transactions in a file.
    /// The device identifier; empty until the title has read it.
    std::string oudid;

    /// The earlier generation's base address, before a script's name; the selected server's base when empty.
    std::string url_php;
    /// The heights of the earlier head bar and bottom menu on the portrait screen.
    double HEADER_HEIGHT = 40;
    double FOOTER_HEIGHT = 72;
    /// The columns of the earlier local table of equipment, in order; it must hold `id` and `viewflag`.
    std::vector<std::string> equipskey{
        "id",           "mid",      "no",       "heroNo",  "lv",          "exp",           "power",     "star",
        "color",        "maxhp",    "STR",      "AGI",     "INT",         "atk",           "matk",      "def",
        "mr",           "eva",      "ac",       "acBreak", "atkCritical", "magicCritical", "hpRecover", "energyRecover",
        "hpAbsorption", "passAtk",  "passMatk", "luck",    "slot1no",     "slot2no",       "slot3no",   "slot4no",
        "slot5no",      "slot6no",  "slot1lv",  "slot2lv", "slot3lv",     "slot4lv",       "slot5lv",   "slot6lv",
        "skill1lv",     "skill2lv", "skill3lv", "viewflag"};
    /// The same names joined by commas: the column list of an inserted equipment row.
    [[nodiscard]] std::string equipsFields() const;
    /// The earlier purchase menu shows one offer-wall row in place of its price list; `debug` turns the wall off.
    bool otherStore = false;
    bool debug = false;
    /// The hit points that one point of an earlier hero's `sizukuMAXHP` adds to its `maxhp`.
    double SIZUKU_POWER = 10;

    /// The identifiers and keys of the earlier generation's outside services, as the deployment gives them.
    Record define = Record::map({{"app_No", 22}});

    /// The base address of the selected server, and the one endpoint under it.
    [[nodiscard]] std::string baseUrl() const;
    [[nodiscard]] std::string get_phpurl() const;
};

[[nodiscard]] Settings& setting();

/// The selected entry of `SERVER_LISTS`, counted from 1.
[[nodiscard]] int& SERVER_NO();

/// Makes these the run's settings, completed by what follows from the kind of build and of device.
void applySettings(Settings settings);

/// Whether this is the desktop simulator, with its developer conveniences.
[[nodiscard]] bool isSimulator();
/// The developer display switch.
[[nodiscard]] bool& F12_DEBUG();

/// The language of the master texts.
inline constexpr std::string_view LangMaster = "ja";

} // namespace torva
