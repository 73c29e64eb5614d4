/*
 * Serves downloads from a local folder as if it were a remote store. GetFile moves the work to
 * another thread, where Download checks the address, then the configured outcome, and only then
 * lets Copy transfer the file in blocks. Failures come back as a TaskResult, which is handed to
 * the done callback after the last progress call.
 */
#include "services/file_storage/file_storage.h"

#include <fstream>

#include "engine/data/files.h"
#include "engine/runtime/application.h"
#include "engine/runtime/state.h"
#include "services/stand_in/stand_in.h"

namespace pinloop {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kScheme = "storage://";
constexpr size_t kBlockBytes = 256 << 10;
constexpr int kHttpNotFound = 404;
constexpr int kHttpServerError = 500;

TaskResult Fault(std::string text, StorageError error) {
    return {.error = std::move(text), .storageError = error};
}

TaskResult Copy(const fs::path& source, const fs::path& destination, const FileStorage::Progress& progress) {
    std::error_code missing;
    const uintmax_t total = fs::file_size(source, missing);
    // Every error in reading the size counts as a missing object.
    if (missing) return Fault("The object does not exist.", {StorageError::kObjectNotFound, kHttpNotFound});

    std::ifstream in(source, std::ios::binary);
    std::ofstream out(destination, std::ios::binary);
    std::string block(kBlockBytes, '\0');
    uintmax_t transferred = 0;
    // The last read usually comes up short and fails the stream, so the loop tests the byte count
    // instead. A file of 600 KiB goes in blocks of 256, 256 and 88; an empty one makes no progress
    // call.
    while (in.read(block.data(), std::ssize(block)).gcount() > 0 && out.write(block.data(), in.gcount())) {
        transferred += static_cast<uintmax_t>(in.gcount());
        progress(transferred, total);
    }
    // Closing flushes what is still buffered, so a full disk may show only now.
    out.close();
    if (!out || transferred != total) return {.error = "Cannot download to " + destination.string() + "."};
    return {};
}

TaskResult Download(std::string_view address, const fs::path& destination,
                    const FileStorage::Progress& progress) {
    // The scheme is tested first, because substr would throw on an address shorter than it.
    if (!address.starts_with(kScheme) || !StaysInside(address.substr(kScheme.size()))) {
        return Fault("The address is not one of the file storage.", {StorageError::kInvalidAddress});
    }
    switch (StandIn::OutcomeOf("fileStorage")) {
        case StandIn::Outcome::Cancel: return {.canceled = true};
        case StandIn::Outcome::Fail:
            return Fault("The file storage failed.", {StorageError::kUnknown, kHttpServerError});
        case StandIn::Outcome::Offline:
            return Fault("The file storage cannot be reached.",
                         {.code = StorageError::kRetryLimitExceeded, .recoverable = true});
        case StandIn::Outcome::Succeed: break;
    }
    const fs::path served = Application::DataFolder() / LocalFileStorage::kFolderName;
    return Copy(served / address.substr(kScheme.size()), destination, progress);
}

}  // namespace

FileStorage& FileStorage::Get() { return ProvidedOr<FileStorage, LocalFileStorage>(); }

void LocalFileStorage::GetFile(const std::string& address, const fs::path& destination, Progress progress,
                               Done done) {
    StandIn::AnswerOnAnotherThread([=] { done(Download(address, destination, progress)); });
}

}  // namespace pinloop
