/*
 * Loads and stores the progress record of one level-data object under its key.
 */
#include "puzzle/data/context_holder.h"

#include "engine/runtime/log.h"
#include "puzzle/data/json_file_system.h"

namespace pinloop {

bool ContextHolderBase::LoadContext() {
    // Set even when reading fails, so that record() does not load again over later changes.
    loaded_ = true;
    if (GetKey().empty()) {
        Log::Warning("ContextHolder key is null for Type : " + RecordTypeName());
        ReadRecord("");
        return true;
    }
    return ReadRecord(JsonFileSystem::LoadContext(*key));
}

void ContextHolderBase::SaveContext() const {
    if (loaded_ && !GetKey().empty()) JsonFileSystem::SaveContext(*key, WriteRecord());
}

}  // namespace pinloop
