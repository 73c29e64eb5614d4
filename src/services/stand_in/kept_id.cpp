/*
 * Returns the id stored under a file name, or makes and stores a new one when the file is missing
 * or has another length.
 */
#include "services/stand_in/kept_id.h"

#include "engine/core/text.h"
#include "engine/data/files.h"
#include "engine/runtime/application.h"
#include "engine/runtime/log.h"
#include "engine/runtime/random.h"

namespace pinloop {

std::string KeptId(const std::string& fileName, size_t length) {
    const std::filesystem::path path = Application::DataFolder() / fileName;
    if (const auto kept = ReadFile(path); kept && kept->size() == length) return *kept;

    // A GUID without hyphens gives 32 digits, so a length of 40 takes two of them and drops the
    // last 24.
    std::string id;
    while (id.size() < length) id += ReplaceAll(Random::Guid(), "-", "");
    id.resize(length);
    if (const auto error = WriteFile(path, id))
        Log::Warning("Cannot write " + fileName + ": " + error.message());
    return id;
}

}  // namespace pinloop
