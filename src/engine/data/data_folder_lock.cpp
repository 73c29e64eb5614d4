/*
 * Creates and opens the data folder, then holds an exclusive `flock` on its descriptor until the
 * destructor closes it.
 */
#include "engine/data/data_folder_lock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/runtime/engine.h"

namespace pinloop {
namespace {

int OpenWritableFolder(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (!error) {
        // Opening a folder for reading succeeds without write permission, so that is tested
        // separately.
        const bool writable = access(path.c_str(), W_OK) == 0;
        const int folder = writable ? open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
        if (folder >= 0) return folder;
        error = {errno, std::generic_category()};
    }
    throw StartupError(fmt::format("cannot write to the data folder {}: {}", path.string(), error.message()));
}

}  // namespace

DataFolderLock::DataFolderLock() : folder_(OpenWritableFolder(Application::DataFolder())) {
    // `LOCK_NB` fails at once instead of waiting. The destructor does not run when a constructor
    // throws, so the descriptor is closed by hand.
    if (flock(folder_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(folder_);
        throw StartupError("another game is using the data folder " + Application::DataFolder().string());
    }
}

DataFolderLock::~DataFolderLock() { close(folder_); }

}  // namespace pinloop
