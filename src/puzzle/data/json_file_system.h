// Where progress records and the JSON authoring files are kept.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/runtime/registry.h"

namespace pinloop {

class IJsonFileSystem {
public:
    virtual ~IJsonFileSystem() = default;

    // An authoring file; nothing when it is missing.
    virtual std::optional<std::string> Read(const std::string& name) = 0;
    // False, after logging why, when the file was not written.
    virtual bool Write(const std::string& name, const std::string& text) = 0;
    // Empty when nothing is stored.
    virtual std::string LoadContext(const std::string& key) = 0;
    virtual void SaveContext(const std::string& key, const std::string& text) = 0;
};

// Forwards to the installed storage. Without one, nothing is found and nothing is written.
class JsonFileSystem final {
public:
    static void Describe(TypeInfo& type);

    static bool HasVaileFileSystem();
    static void SetFileSystem(std::unique_ptr<IJsonFileSystem> storage);

    // A name that would lead out of the authoring folder is refused.
    static std::optional<std::string> Read(const std::string& name);
    static bool Write(const std::string& name, const std::string& text);
    static std::string LoadContext(const std::string& key);
    static void SaveContext(const std::string& key, const std::string& text);
};

// The game's storage: records in the preferences, and authoring files that it reads but never writes.
class ResourceFileSystem : public IJsonFileSystem {
public:
    // The folder of one data set, below the authoring folder.
    static void SetSubPath(std::string subPath);

    std::optional<std::string> Read(const std::string& name) override;
    bool Write(const std::string& name, const std::string& text) override;
    std::string LoadContext(const std::string& key) override;
    void SaveContext(const std::string& key, const std::string& text) override;

protected:
    static std::filesystem::path PathOf(const std::string& name);
};

}  // namespace pinloop
