/*
 * Passes reads and writes of authoring files and progress records to one installed storage object,
 * held in shared state. File names are checked before they reach the storage, while record keys go
 * through unchecked. The game's own storage, also here, reads text files below the data folder and
 * keeps records in the preferences.
 */
#include "puzzle/data/json_file_system.h"

#include "engine/data/files.h"
#include "engine/data/prefs.h"
#include "engine/runtime/application.h"
#include "engine/runtime/log.h"
#include "engine/runtime/state.h"

namespace pinloop {
namespace {

// The sub path lies beside the storage, not in it, so it can be set before a storage is installed
// and outlasts a replacement.
struct JsonStorage {
    std::unique_ptr<IJsonFileSystem> installed;
    std::string subPath;
};

IJsonFileSystem* Installed() { return State<JsonStorage>().installed.get(); }

bool CheckName(const std::string& name) {
    if (StaysInside(name)) return true;
    Log::Error("JsonFileSystem - the name leads out of the authoring folder : " + name);
    return false;
}

}  // namespace

void JsonFileSystem::Describe(TypeInfo& type) {
    type.Static("HasVaileFileSystem", &HasVaileFileSystem)
        .Static("LoadContext", &LoadContext)
        .Static("SaveContext", &SaveContext);
}

bool JsonFileSystem::HasVaileFileSystem() { return Installed() != nullptr; }

// Destroys the storage installed before, so no pointer from `Installed` may be kept across this
// call. Null uninstalls it.
void JsonFileSystem::SetFileSystem(std::unique_ptr<IJsonFileSystem> storage) {
    State<JsonStorage>().installed = std::move(storage);
}

std::optional<std::string> JsonFileSystem::Read(const std::string& name) {
    // Without a storage the name is not even checked, so nothing is logged.
    return Installed() && CheckName(name) ? Installed()->Read(name) : std::nullopt;
}

bool JsonFileSystem::Write(const std::string& name, const std::string& text) {
    return Installed() && CheckName(name) && Installed()->Write(name, text);
}

std::string JsonFileSystem::LoadContext(const std::string& key) {
    return Installed() ? Installed()->LoadContext(key) : "";
}

void JsonFileSystem::SaveContext(const std::string& key, const std::string& text) {
    if (Installed()) Installed()->SaveContext(key, text);
}

void ResourceFileSystem::SetSubPath(std::string subPath) {
    State<JsonStorage>().subPath = std::move(subPath);
}

std::filesystem::path ResourceFileSystem::PathOf(const std::string& name) {
    // An empty sub path adds no folder: "Data.Root" becomes "Data/text/Data.Root.txt", and with
    // "A" it becomes "Data/text/A/Data.Root.txt".
    return Application::DataFolder() / "Data/text" / State<JsonStorage>().subPath / (name + ".txt");
}

std::optional<std::string> ResourceFileSystem::Read(const std::string& name) {
    return ReadFile(PathOf(name));
}

bool ResourceFileSystem::Write(const std::string& name, const std::string&) {
    Log::Error("ResourceFileSystem.Write is not implemented while writing " + name);
    return false;
}

std::string ResourceFileSystem::LoadContext(const std::string& key) { return Prefs::GetString(key); }

void ResourceFileSystem::SaveContext(const std::string& key, const std::string& text) {
    Prefs::SetString(key, text);
}

}  // namespace pinloop
