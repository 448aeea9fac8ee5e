#pragma once

#include "base/calendar.hpp"
#include "base/record.hpp"

#include <string>
#include <vector>

/// What the home's windows decide without the display: the chat's limits and its board's scrolling, the user card's
/// times, the order of presents and of notices.
namespace torva::old::home {

/// A message is sent with at most this many lines and characters, counted after its carriage returns are gone.
inline constexpr int mostMessageLines = 5;
inline constexpr int mostMessageCharacters = 256;

[[nodiscard]] std::string withoutCarriageReturns(std::string_view text);
/// The pieces between line feeds: a trailing line feed makes one more, empty, line.
[[nodiscard]] int lineCount(std::string_view text);
/// As a reader sees them, and the server counts them: a flag or a joined emoji is one.
[[nodiscard]] int characterCount(std::string_view text);
/// Whether the text, its carriage returns gone, stays within the limits.
[[nodiscard]] bool messageFits(std::string_view text);

/// The picture of a secretary: "image/document/icon/R016_Icon.png" for a missing number or 0.
[[nodiscard]] int secretaryNumber(const Record& no);
[[nodiscard]] std::string secretaryIcon(const Record& no);

/// "1分以内", "12分前", "3時間前", "2日前" or "1年以上": the time since a logout, by the device's clock.
[[nodiscard]] std::string sinceLogout(Timestamp logout, Timestamp now);

/// The activity style of a union, 1 to 4; empty for any other.
[[nodiscard]] std::string unionStyleName(int style);

/// The chat board's list: the area it shows and where its content stands.
inline constexpr double boardArea = 400;
/// How far the list moves up so that its newest row shows whole, its time too: the end of the range that a scroll view
/// gives content of that height in an area of that height, and nothing while it fits.
[[nodiscard]] double newestEndOffset(double contentHeight, double areaHeight);
/// Whether rows that a poll adds carry the view with them: the player reads at the newest end, or within one row.
[[nodiscard]] bool followsNewRows(double offset, double newestEnd, double lastRowHeight);

/// The gifts by ascending `id`.
[[nodiscard]] std::vector<Record> sortedPresents(const Record& presents);
/// The earlier currencies by their item numbers: coin, gems, energy and medals; empty for any other.
[[nodiscard]] std::string currencyName(int no);
/// "期限なし", or the deadline and "まで".
[[nodiscard]] std::string presentDeadline(std::string_view viewlimit);

/// The news tabs: 1 all, 2 events (type 1), 3 maintenance (type 2), 4 faults (type 3).
struct NewsTab {
    int number;
    std::string label;
};
[[nodiscard]] const std::vector<NewsTab>& newsTabs();
/// The notices of a tab, highest `sort` first.
[[nodiscard]] std::vector<Record> noticesOfTab(const Record& mails, int tab);
/// Whether the page asks the notice to close: an address that begins with "kelvra:close".
[[nodiscard]] bool closesNotice(std::string_view url);

} // namespace torva::old::home
