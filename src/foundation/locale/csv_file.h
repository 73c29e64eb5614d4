// Comma-separated UTF-8 tables with one row to a line; a line break inside a cell is written as \n.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace pinloop {

struct CsvRow : std::vector<std::string> {
    using vector::vector;

    std::string LineText;
};

class CsvFileReader final {
public:
    explicit CsvFileReader(std::unique_ptr<std::istream> stream);
    // A file that cannot be opened has no rows.
    explicit CsvFileReader(const std::filesystem::path& path);
    ~CsvFileReader();

    // False, with `row` untouched, at an empty line or the end. A comma that ends the line starts no cell.
    bool ReadRow(CsvRow& row);

private:
    std::unique_ptr<std::istream> stream_;
    bool atStart_ = true;
};

class CsvFileWriter final {
public:
    explicit CsvFileWriter(std::ostream& stream) : stream_(stream) {}

    // Also sets the row's `LineText`.
    void WriteRow(CsvRow& row);

private:
    std::ostream& stream_;
};

}  // namespace pinloop
