/*
 * Answers the home windows' questions from the arguments alone: text, numbers and records go in;
 * captions, verdicts and sorted copies come out. A chat message goes through `messageFits`, which
 * strips it first and then has `lineCount` and `characterCount` measure what is left.
 * `followsNewRows` takes an end such as `newestEndOffset` gives. Presents and notices are copied
 * out of their record and sorted there, so the record keeps its own order.
 */
#include "old/home/rules/home_windows.hpp"

#include "characters/characters.hpp"

#include <algorithm>

namespace torva::old::home {

std::string withoutCarriageReturns(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    for (const char c : text)
        if (c != '\r') kept += c;
    return kept;
}

int lineCount(std::string_view text) {
    return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

int characterCount(std::string_view text) {
    return characters::count(text);
}

// Both counts need the stripped copy: four "\r\n" line ends make five lines and cost four
// characters, not eight.
bool messageFits(std::string_view text) {
    const std::string plain = withoutCarriageReturns(text);
    return lineCount(plain) <= mostMessageLines && characterCount(plain) <= mostMessageCharacters;
}

int secretaryNumber(const Record& no) {
    const int number = no.integer();
    return number > 0 ? number : 16;
}

std::string secretaryIcon(const Record& no) {
    return fmt::format("image/document/icon/R{:03}_Icon.png", secretaryNumber(no));
}

// Minutes count the one under way: 59 seconds give "1分以内", 60 give "2分前", 3599 give "60分前". Hours
// and days are cut down, so 24 hours still read as hours and 25 read "1日前". A logout later than
// `now` gives "1分以内".
std::string sinceLogout(Timestamp logout, Timestamp now) {
    const Timestamp elapsed = now - logout;
    if (elapsed < 3600) {
        const Timestamp minutes = elapsed / 60 + 1;
        return minutes <= 1 ? "1分以内" : fmt::format("{}分前", minutes);
    }
    const Timestamp hours = elapsed / 3600;
    if (hours <= 24) return fmt::format("{}時間前", hours);
    const Timestamp days = hours / 24;
    return days > 365 ? "1年以上" : fmt::format("{}日前", days);
}

std::string unionStyleName(int style) {
    static const char* const names[] = {"まったり", "普通", "1日1回", "1日頻繁"};
    return style >= 1 && style <= 4 ? names[style - 1] : "";
}

// Content of 1000 in an area of 400 gives 1000 - 380 = 620.
double newestEndOffset(double contentHeight, double areaHeight) {
    return contentHeight > areaHeight ? contentHeight - 0.95 * areaHeight : 0;
}

bool followsNewRows(double offset, double newestEnd, double lastRowHeight) {
    return offset <= newestEnd + lastRowHeight;
}

std::vector<Record> sortedPresents(const Record& presents) {
    std::vector<Record> gifts;
    for (const Record& gift : presents.values())
        if (gift.isMap()) gifts.push_back(gift);
    std::stable_sort(gifts.begin(), gifts.end(),
                     [](const Record& a, const Record& b) { return a["id"].number() < b["id"].number(); });
    return gifts;
}

std::string currencyName(int no) {
    switch (no) {
    case 10001: return "コイン";
    case 10002: return "ジェイル";
    case 10003: return "エネルギー";
    case 10004: return "メダル";
    default: return {};
    }
}

std::string presentDeadline(std::string_view viewlimit) {
    if (viewlimit.empty() || viewlimit == "0000-00-00 00:00:00") return "期限なし";
    return std::string(viewlimit) + "まで";
}

const std::vector<NewsTab>& newsTabs() {
    static const std::vector<NewsTab> tabs = {{1, "ALL"}, {2, "イベント"}, {3, "メンテナンス"}, {4, "不具合"}};
    return tabs;
}

// A mail's type is one below its tab's number, so tab 3 takes type 2; tab 1 skips the test. Equal
// `sort` values keep the record's order.
std::vector<Record> noticesOfTab(const Record& mails, int tab) {
    std::vector<Record> notices;
    for (const Record& mail : mails.values())
        if (mail.isMap() && (tab == 1 || mail["type"].is(tab - 1))) notices.push_back(mail);
    std::stable_sort(notices.begin(), notices.end(),
                     [](const Record& a, const Record& b) { return a["sort"].number() > b["sort"].number(); });
    return notices;
}

bool closesNotice(std::string_view url) {
    return url.starts_with("kelvra:close");
}

} // namespace torva::old::home
