#pragma once

#include "base/record.hpp"

/// Comma-separated tables without quoting or trimming, and whole text files of the resource folder.
namespace torva {

using CsvRows = std::vector<std::vector<std::string>>;

/// Without the empty lines.
[[nodiscard]] CsvRows csv_to_array(std::string_view text, std::string_view separator = ",");
/// The downloaded table "herolv", "teamlv" or "skillcost" as a list of rows by column name; absent when it is missing.
[[nodiscard]] Record csv_to_keyedArray(std::string_view name, std::string_view separator = ",");

[[nodiscard]] std::optional<CsvRows> csvLoad(std::string_view name);
void csvSave(std::string_view name, const CsvRows& rows);

/// A missing file gives nothing, and is created empty where the folder allows it.
[[nodiscard]] std::optional<std::string> dataLoad(std::string_view name);
void dataSave(std::string_view name, std::string_view text);

/// What stands between the two marks, looked for from that byte on; the whole text when either is missing.
[[nodiscard]] std::string subString(std::string_view text, std::string_view startMark, std::string_view endMark,
                                    std::size_t from = 0);

} // namespace torva
