/*
 * Picks an unused name beside a broken file and renames the file to it, logging a warning whether
 * or not the rename succeeds.
 */
#include "engine/data/damaged_files.h"

#include <fmt/format.h>

#include "engine/runtime/log.h"

namespace pinloop {

namespace fs = std::filesystem;

fs::path FreeNameForDamaged(const fs::path& path) {
    fs::path aside = fs::path(path) += ".damaged";
    std::error_code unreadable;
    // Tries ".damaged", ".damaged2", ".damaged3" and so on. A check that itself fails reads as
    // "does not exist" and ends the search.
    for (int copy = 2; fs::exists(aside, unreadable); ++copy) {
        aside = fs::path(path) += fmt::format(".damaged{}", copy);
    }
    return aside;
}

void SetDamagedFileAside(const fs::path& path) {
    const fs::path aside = FreeNameForDamaged(path);
    std::error_code error;
    fs::rename(path, aside, error);
    Log::Warning(path.string() + (error ? " is damaged and cannot be moved: " + error.message()
                                        : " is damaged and has been moved to " + aside.filename().string()));
}

}  // namespace pinloop
