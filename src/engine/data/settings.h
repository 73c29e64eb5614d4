// The values of resources/settings.json, with the overrides of --settings. Safe on any of the engine's
// threads.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "engine/runtime/engine.h"

namespace pinloop {

class SettingsError final : public StartupError {
public:
    using StartupError::StartupError;
};

// The file is one flat object of flags, numbers and texts. It declares every setting with its default, so
// asking for another key, or for another type, is a programming error and throws.
class Settings final {
public:
    using Value = std::variant<bool, double, std::string>;

    static bool GetBool(std::string_view key);
    static double GetNumber(std::string_view key);
    static std::string GetString(std::string_view key);
    // For the rest of this run. Throws `SettingsError` for an unknown key or a value of another type.
    static void Set(std::string_view key, Value value);

    // The engine's own. Throws `SettingsError`.
    static void Load(const std::filesystem::path& overrides);
};

}  // namespace pinloop
