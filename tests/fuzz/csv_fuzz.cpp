// The comma-separated tables that translators write.
#include <sstream>

#include "foundation/locale/csv_file.h"
#include "fuzz/fuzz_target.h"

namespace pinloop {
namespace {

// Collects rows until the reader reports the end. The reader owns its stream, so the text only has
// to last for this call.
std::vector<CsvRow> ReadTable(const std::string& text) {
    CsvFileReader reader(std::make_unique<std::istringstream>(text));
    std::vector<CsvRow> rows;
    for (CsvRow row; reader.ReadRow(row);) rows.push_back(row);
    return rows;
}

class Csv final : public FuzzTarget {
    Inputs Seeds() override {
        // The second seed packs in a byte order mark, a quoted cell with a comma and doubled
        // quotes, a backslash escape, both kinds of line end and empty cells.
        return {ShippedFile("StringTable.csv"), "\xEF\xBB\xBFkey,\"a,\"\"b\"\"\",c\\nd\r\nEN,,\"\"\n"};
    }

    void Run(std::string_view bytes) override {
        std::vector<CsvRow> rows = ReadTable(std::string(bytes));
        std::ostringstream written;
        CsvFileWriter writer(written);
        for (CsvRow& row : rows) {
            Require(!row.empty(), "a row has a first cell");
            writer.WriteRow(row);
        }
        // Rows are compared rather than text, because the writer may quote cells or end lines
        // differently from the input.
        Require(ReadTable(written.str()) == rows, "a table reads back as it was written");
    }
};

}  // namespace

std::unique_ptr<FuzzTarget> CsvTarget() { return std::make_unique<Csv>(); }

}  // namespace pinloop
