/*
 * Reads and writes simple tables and whole files of the resource folder. Text is cut into lines
 * and the lines into fields, either as plain rows or as records keyed by the header line. Fields
 * remain texts throughout.
 */
#include "core/csv.hpp"

#include "base/strings.hpp"
#include "core/saved_files.hpp"

#include <algorithm>

namespace torva {
namespace {

std::vector<std::string> linesOf(std::string_view text) {
    // The pair must be replaced first; otherwise "\r\n" would become two line ends and leave an
    // empty line between.
    return explode("\n", replaceAll(replaceAll(text, "\r\n", "\n"), "\r", "\n"));
}

std::optional<std::string> loadLevelTable(std::string_view name) {
    if (name == "herolv") return dataLoadSys("csv/heroexptable");
    if (name == "teamlv") return dataLoadSys("csv/lvexptable");
    if (name == "skillcost") return dataLoadSys("csv/skillcosttable");
    return std::nullopt;
}

} // namespace

CsvRows csv_to_array(std::string_view text, std::string_view separator) {
    CsvRows rows;
    for (const std::string& line : linesOf(text))
        if (!line.empty()) rows.push_back(explode(separator, line));
    return rows;
}

Record csv_to_keyedArray(std::string_view name, std::string_view separator) {
    const auto text = loadLevelTable(name);
    if (!text || text->empty()) return {};
    const auto lines = linesOf(*text);
    // Cutting gives at least one piece, so there is a first line and a first column to read.
    const auto columns = explode(separator, lines.front());
    Record rows = Record::list();
    for (std::size_t line = 1; line < lines.size(); ++line) {
        const auto fields = explode(separator, lines[line]);
        // An empty first field ends the table: an empty line, such as the one after a final line
        // break, drops everything below it.
        if (fields.front().empty()) break;
        Record row = Record::map();
        // A short row lacks its last columns, and fields beyond the header are dropped.
        for (std::size_t column = 0; column < std::min(columns.size(), fields.size()); ++column)
            row.set(columns[column], fields[column]);
        rows.push(row);
    }
    return rows;
}

std::optional<CsvRows> csvLoad(std::string_view name) {
    const auto text = dataLoad(name);
    return text ? std::optional(csv_to_array(*text)) : std::nullopt;
}

void csvSave(std::string_view name, const CsvRows& rows) {
    std::vector<std::string> lines;
    for (const auto& row : rows)
        lines.push_back(join(row, ","));
    // Nothing is escaped: a field that contains a comma is read back as two. The last row gets no
    // line break.
    dataSave(name, join(lines, "\n"));
}

std::optional<std::string> dataLoad(std::string_view name) {
    if (files::exists(name, Folder::Resources)) return files::read(name, Folder::Resources);
    // Where this write succeeds, the next call finds the file and returns an empty text instead of
    // nothing.
    dataSave(name, "");
    return std::nullopt;
}

void dataSave(std::string_view name, std::string_view text) {
    files::write(name, Folder::Resources, text);
}

std::string subString(std::string_view text, std::string_view startMark, std::string_view endMark, std::size_t from) {
    const std::size_t mark = text.find(startMark, from);
    if (mark == std::string_view::npos) return std::string(text);
    // The end mark is sought only behind the start mark, so both may be the same: "|x|" gives "x".
    const std::size_t start = mark + startMark.size();
    const std::size_t end = text.find(endMark, start);
    return std::string(end == std::string_view::npos ? text : text.substr(start, end - start));
}

} // namespace torva
