// The SQLite file behind `Prefs`.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>

struct sqlite3;

namespace pinloop {

using PrefValue = std::variant<int, float, std::string>;
using PrefTable = std::map<std::string, PrefValue, std::less<>>;

// Every operation throws `Error`.
class PrefsFile final {
public:
    struct Error final : std::runtime_error {
        Error(const char* reason, bool contentIsBad) : std::runtime_error(reason), damaged(contentIsBad) {}
        // The file's content is at fault, not the disk or the permissions.
        bool damaged;
    };

    explicit PrefsFile(const std::filesystem::path& path);

    // Checks the file, and makes the table when the file is new.
    PrefTable Read();
    // Stores the changed keys, and deletes those that `values` lacks, all or not at all.
    void Write(const PrefTable& values, const std::set<std::string>& changed);

private:
    class Statement;

    void Execute(const char* sql);
    void FoldLogOnClose(bool fold);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
};

}  // namespace pinloop
