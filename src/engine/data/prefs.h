// The key-value preference store: prefs.db in the data folder. Main thread only.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pinloop {

// Changes live in memory until `Save`; pausing and quitting save too. A key that holds a value of another
// type reads as the fallback.
class Prefs final {
public:
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static std::vector<std::string> Keys();
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // One transaction, and nothing at all when nothing has changed. A failure is logged and gives false, and
    // the next save tries those changes again.
    static bool Save();
    // A setting that must outlast a crash: set, then saved at once. Gives what `Save` gives.
    static bool SetIntAndSave(std::string_view key, int value);
    static bool SetFloatAndSave(std::string_view key, float value);
    static bool SetStringAndSave(std::string_view key, std::string_view value);

    // What to tell the player when the file was found damaged at start-up and moved aside.
    static std::optional<std::string> DamageNotice();

    // The engine's own. Throws `StartupError`.
    static void Open();
};

}  // namespace pinloop
