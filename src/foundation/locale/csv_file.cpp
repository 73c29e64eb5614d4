/*
 * Reads and writes comma-separated rows, one per line. The reader strips line framing, restores
 * line breaks and then cuts cells off the front of the text; the writer quotes, joins and escapes
 * in the opposite order.
 */
#include "foundation/locale/csv_file.h"

#include <fstream>
#include <utility>

#include "engine/core/text.h"

namespace pinloop {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Removes up to and including the next `delimiter`, or else everything, and gives what stood before it.
std::string_view TakeUntil(std::string_view& rest, char delimiter) {
    const std::string_view taken = rest.substr(0, rest.find(delimiter));
    // Without a delimiter all is taken, and `min` keeps the removal within the text.
    rest.remove_prefix(std::min(taken.size() + 1, rest.size()));
    return taken;
}

std::string TakeCell(std::string_view& rest) {
    if (!rest.starts_with('"')) return std::string(TakeUntil(rest, ','));
    std::string cell;
    // A doubled quote ends one piece and starts the next, so "a""b" is read as a, then a quote
    // mark, then b.
    for (bool first = true; rest.starts_with('"'); first = false) {
        if (!first) cell += '"';
        rest.remove_prefix(1);
        cell += TakeUntil(rest, '"');
    }
    // Skips the comma, along with any text after the closing quote.
    TakeUntil(rest, ',');
    return cell;
}

std::string Quoted(const std::string& cell) {
    // Unquoted, the reader would take these two for part of the file.
    const bool looksLikeFraming = cell.starts_with(kByteOrderMark) || cell.ends_with('\r');
    if (!looksLikeFraming && cell.find_first_of("\",") == std::string::npos) return cell;
    return '"' + ReplaceAll(cell, "\"", "\"\"") + '"';
}

}  // namespace

CsvFileReader::CsvFileReader(std::unique_ptr<std::istream> stream) : stream_(std::move(stream)) {}

// Binary mode leaves the line ends alone; `ReadRow` removes a carriage return itself.
CsvFileReader::CsvFileReader(const std::filesystem::path& path)
    : CsvFileReader(std::make_unique<std::ifstream>(path, std::ios::binary)) {}

CsvFileReader::~CsvFileReader() = default;

bool CsvFileReader::ReadRow(CsvRow& row) {
    std::string line;
    std::getline(*stream_, line);
    if (std::exchange(atStart_, false) && line.starts_with(kByteOrderMark))
        line.erase(0, kByteOrderMark.size());
    if (line.ends_with('\r')) line.pop_back();
    if (line.empty()) return false;

    row.LineText = ReplaceAll(line, "\\n", "\n");
    // Clears the cells only; `LineText` stays and backs the `rest` view below.
    row.clear();
    for (std::string_view rest = row.LineText; !rest.empty();) row.push_back(TakeCell(rest));
    return true;
}

void CsvFileWriter::WriteRow(CsvRow& row) {
    std::vector<std::string> cells;
    for (const std::string& cell : row) cells.push_back(Quoted(cell));
    // An empty last cell would not be read back.
    if (!cells.empty() && cells.back().empty()) cells.back() = "\"\"";
    row.LineText = ReplaceAll(Join(cells, ","), "\n", "\\n");
    stream_ << row.LineText << '\n';
}

}  // namespace pinloop
