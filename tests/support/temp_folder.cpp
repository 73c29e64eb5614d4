/*
 * Makes a uniquely named folder with mkdtemp, which writes the name over the X's in `pattern`, and
 * later removes it, ignoring errors because a destructor must not throw.
 */
#include "support/temp_folder.h"

#include <cstdlib>

namespace pinloop {

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "pinloop-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a temporary folder.");
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace pinloop
