// The base of the level-data objects: each can carry a record of the player's progress, stored under its key.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/runtime/registry.h"

namespace pinloop {

class ContextHolderBase {
public:
    // Starts a fresh record when there is no key, and gives false too when nothing readable is stored.
    bool LoadContext();
    // Does nothing for a record that was never read, or without a key. It reaches the disk with the next save
    // of the preferences.
    void SaveContext() const;
    std::string GetKey() const { return key.value_or(""); }

    // The object's path from the root of the data, such as "packs.0.levels.3".
    std::optional<std::string> key;

protected:
    ~ContextHolderBase() = default;

    bool loaded_ = false;

private:
    virtual std::string RecordTypeName() const = 0;
    // Leaves a fresh record, and gives false, for a text that is not one.
    virtual bool ReadRecord(std::string_view json) = 0;
    virtual std::string WriteRecord() const = 0;
};

template <class T>
class ContextHolder : public ContextHolderBase {
public:
    using Record = T;

    // Loaded on first use.
    T& record() {
        if (!loaded_) LoadContext();
        return record_;
    }

protected:
    ~ContextHolder() = default;

private:
    std::string RecordTypeName() const final { return TypeName(typeid(T)); }
    bool ReadRecord(std::string_view json) final {
        const std::optional<T> stored = T::FromJson(json);
        record_ = stored.value_or(T{});
        return stored.has_value();
    }
    std::string WriteRecord() const final { return record_.ToJson(); }

    T record_;
};

}  // namespace pinloop
