/*
 * Keeps the preferences in a table in memory, which `Prefs::Open` fills from a database file.
 * Getters and setters touch only that table; changes and deletions note their key in `changed`,
 * and `Prefs::Save` passes both to the file. `Open` must come before a `Save` that has changes,
 * since it creates the `PrefsFile`. A damaged database is moved aside and an empty start made,
 * with a notice kept for the player.
 */
#include "engine/data/prefs.h"

#include <fmt/format.h>

#include "engine/data/damaged_files.h"
#include "engine/data/prefs_file.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/state.h"

namespace pinloop {
namespace {

namespace fs = std::filesystem;

struct Store {
    fs::path path = Application::DataFolder() / "prefs.db";
    std::optional<PrefsFile> file;
    PrefTable values;
    // Keys set or deleted since the last successful save. One that is listed here but missing from
    // `values` has been deleted.
    std::set<std::string> changed;
    std::optional<std::string> damageNotice;

    void Load() { values = file.emplace(path).Read(); }
};

fs::path MoveAside(const fs::path& path) {
    fs::path aside = FreeNameForDamaged(path);
    // SQLite keeps recent writes in "-wal" and its index in "-shm", so they move along under
    // matching names. The main file goes last: if an earlier rename throws, it is still in its
    // place.
    for (const char* suffix : {"-wal", "-shm", ""}) {
        const fs::path part = fs::path(path) += suffix;
        if (fs::exists(part)) fs::rename(part, fs::path(aside) += suffix);
    }
    return aside;
}

void LoadOrStartAnew(Store& store) {
    try {
        store.Load();
    } catch (const PrefsFile::Error& error) {
        // Other errors do not show that the content is bad, so the file stays where it is.
        if (!error.damaged) throw;
        // Drops the handle before the files move; it is still set when `Read` was what failed.
        store.file.reset();
        const fs::path aside = MoveAside(store.path);
        Log::Error(fmt::format("{} is damaged ({}) and has been moved to {}", store.path.string(),
                               error.what(), aside.filename().string()));
        store.damageNotice = fmt::format(
            "Your saved game could not be read, so the game starts anew. The old file is kept as {} in the "
            "data folder.",
            aside.filename().string());
        store.Load();
    }
}

template <class T>
T Get(std::string_view key, T fallback) {
    const PrefTable& values = State<Store>().values;
    const auto found = values.find(key);
    // A value of another type counts as missing: `GetInt` on a stored float gives the fallback,
    // not a converted number.
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

void Set(std::string_view key, PrefValue value) {
    auto& store = State<Store>();
    const auto [entry, added] = store.values.try_emplace(std::string(key));
    // A new key holds a default value at this point. Without the test of `added`, setting it to
    // that same value would pass for no change and never be saved.
    if (!added && entry->second == value) return;
    entry->second = std::move(value);
    store.changed.emplace(key);
}

}  // namespace

void Prefs::Open() {
    auto& store = State<Store>();
    try {
        LoadOrStartAnew(store);
    } catch (const std::runtime_error& error) {
        throw StartupError(fmt::format("cannot open {}: {}", store.path.string(), error.what()));
    }
}

int Prefs::GetInt(std::string_view key, int fallback) { return Get(key, fallback); }
float Prefs::GetFloat(std::string_view key, float fallback) { return Get(key, fallback); }
std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
    return Get(key, std::string(fallback));
}
void Prefs::SetInt(std::string_view key, int value) { Set(key, value); }
void Prefs::SetFloat(std::string_view key, float value) { Set(key, value); }
void Prefs::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool Prefs::HasKey(std::string_view key) { return State<Store>().values.contains(key); }

std::vector<std::string> Prefs::Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, value] : State<Store>().values) keys.push_back(key);
    return keys;
}

void Prefs::DeleteKey(std::string_view key) {
    auto& store = State<Store>();
    if (store.values.erase(std::string(key)) > 0) store.changed.emplace(key);
}

void Prefs::DeleteAll() {
    // `Keys` returns a copy, so erasing from the table does not disturb the loop.
    for (const std::string& key : Keys()) DeleteKey(key);
}

bool Prefs::Save() {
    auto& store = State<Store>();
    if (store.changed.empty()) return true;
    try {
        store.file->Write(store.values, store.changed);
    } catch (const PrefsFile::Error& error) {
        Log::Error(fmt::format("Cannot save {}: {}", store.path.string(), error.what()));
        // `changed` is left as it was, so the next save tries the same keys again.
        return false;
    }
    store.changed.clear();
    return true;
}

std::optional<std::string> Prefs::DamageNotice() { return State<Store>().damageNotice; }

bool Prefs::SetIntAndSave(std::string_view key, int value) {
    SetInt(key, value);
    return Save();
}

bool Prefs::SetFloatAndSave(std::string_view key, float value) {
    SetFloat(key, value);
    return Save();
}

bool Prefs::SetStringAndSave(std::string_view key, std::string_view value) {
    SetString(key, value);
    return Save();
}

}  // namespace pinloop
