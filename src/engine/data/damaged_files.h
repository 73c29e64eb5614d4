// A file that cannot be read is kept under another name, never overwritten.
#pragma once

#include <filesystem>

namespace pinloop {

// "<name>.damaged", with a number after it when that is taken.
std::filesystem::path FreeNameForDamaged(const std::filesystem::path& path);

// Renames the file so, with a warning in the log.
void SetDamagedFileAside(const std::filesystem::path& path);

}  // namespace pinloop
