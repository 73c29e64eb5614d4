// The Android side of the data that the maker's apps share on one device.
#pragma once

#include <string>

namespace pinloop {

class SharedDataPlugin;

// The plugin does not store anything yet: writes are dropped and reads give fixed answers.
class SharedDataAndroid final {
public:
    // The plugin's shared-data object, initialised on first use.
    static SharedDataPlugin& Instance();

    static void SetString(std::string_view /*key*/, std::string_view /*value*/) {}
    static void SetInt(std::string_view /*key*/, int /*value*/) {}
    static void SetFloat(std::string_view /*key*/, float /*value*/) {}
    static std::string GetString(std::string_view /*key*/) { return {}; }
    static int GetInt(std::string_view /*key*/) { return 0; }
    static float GetFloat(std::string_view /*key*/) { return 0; }
    static bool HasKey(std::string_view /*key*/) { return false; }
    static void DeleteKey(std::string_view /*key*/) {}
    static void DeleteAll() {}
    static void Save() {}
    static void Sync() {}
};

}  // namespace pinloop
