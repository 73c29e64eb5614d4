#include "engine/data/settings.h"

#include <fmt/format.h>

#include "engine/data/files.h"
#include "engine/data/json.h"
#include "engine/data/resources.h"
#include "engine/runtime/state.h"

namespace pinloop {
namespace {

using Table = std::map<std::string, Settings::Value, std::less<>>;

struct Values {
    std::mutex mutex;
    Table table;
};

Settings::Value ValueOf(const std::string& key, const Json& json) {
    if (json.is_boolean()) return json.get<bool>();
    if (json.is_number()) return json.get<double>();
    if (json.is_string()) return json.get<std::string>();
    throw SettingsError(fmt::format("the setting \"{}\" is not a flag, a number or a text", key));
}

Table Parse(const std::optional<std::string>& text) {
    if (!text) throw SettingsError("the file cannot be read");
    std::string error = "it is not a JSON object";
    const std::optional<Json> json = ParseJson(*text, &error);
    if (!json || !json->is_object()) throw SettingsError(error);
    Table table;
    for (const auto& [key, value] : json->items()) table[key] = ValueOf(key, value);
    return table;
}

Settings::Value& Declared(Table& table, std::string_view key) {
    const auto found = table.find(key);
    if (found == table.end()) throw SettingsError(fmt::format("there is no setting \"{}\"", key));
    return found->second;
}

template <class T>
T Get(std::string_view key) {
    auto& values = State<Values>();
    const std::scoped_lock lock(values.mutex);
    return std::get<T>(Declared(values.table, key));
}

}  // namespace

bool Settings::GetBool(std::string_view key) { return Get<bool>(key); }
double Settings::GetNumber(std::string_view key) { return Get<double>(key); }
std::string Settings::GetString(std::string_view key) { return Get<std::string>(key); }

void Settings::Set(std::string_view key, Value value) {
    auto& values = State<Values>();
    const std::scoped_lock lock(values.mutex);
    Value& declared = Declared(values.table, key);
    if (declared.index() != value.index()) {
        constexpr std::string_view kKinds[] = {"true or false", "a number", "a text"};
        throw SettingsError(fmt::format("the setting \"{}\" must be {}", key, kKinds[declared.index()]));
    }
    declared = std::move(value);
}

void Settings::Load(const std::filesystem::path& overrides) {
    std::filesystem::path reading = Resources::SourceFolder() / "settings.json";
    try {
        State<Values>().table = Parse(Resources::LoadText("settings"));
        if (overrides.empty()) return;
        reading = overrides;
        for (auto& [key, value] : Parse(ReadFile(overrides))) Set(key, std::move(value));
    } catch (const SettingsError& error) {
        throw SettingsError(fmt::format("{}: {}", reading.string(), error.what()));
    }
}

}  // namespace pinloop
