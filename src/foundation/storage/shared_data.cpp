/*
 * Registers the store's static functions with a `TypeInfo` under fixed names. The names are plain
 * strings, so renaming a method does not change them.
 */
#include "foundation/storage/shared_data.h"

#include "engine/runtime/registry.h"

namespace pinloop {

void SharedData::Describe(TypeInfo& type) {
    type.Static("GetInt", &GetInt)
        .Static("GetFloat", &GetFloat)
        .Static("GetString", &GetString)
        .Static("SetString", &SetString)
        .Static("HasKey", &HasKey)
        .Static("DeleteKey", &DeleteKey)
        .Static("DeleteAll", &DeleteAll)
        .Static("Save", &Save)
        .Static("Sync", &Sync);
}

}  // namespace pinloop
