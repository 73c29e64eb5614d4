// The key-value store that the maker's apps share on one device.
#pragma once

#include "services/android/shared_data_android.h"

namespace pinloop {

// Only a reference to it appears below, so this declaration is enough and the header need not
// include the registry.
class TypeInfo;

// Holds no state: each call below passes its arguments on unchanged to `SharedDataAndroid`, and
// callers stay free of the platform class.
class SharedData final {
public:
    static void Describe(TypeInfo& type);

    // There is no parameter for a default, so a caller that must tell a missing key from a stored
    // value asks `HasKey` first.
    static int GetInt(std::string_view key) { return SharedDataAndroid::GetInt(key); }
    static float GetFloat(std::string_view key) { return SharedDataAndroid::GetFloat(key); }
    static std::string GetString(std::string_view key) { return SharedDataAndroid::GetString(key); }
    static void SetInt(std::string_view key, int value) { SharedDataAndroid::SetInt(key, value); }
    static void SetFloat(std::string_view key, float value) { SharedDataAndroid::SetFloat(key, value); }
    static void SetString(std::string_view key, std::string_view value) {
        SharedDataAndroid::SetString(key, value);
    }
    static bool HasKey(std::string_view key) { return SharedDataAndroid::HasKey(key); }
    static void DeleteKey(std::string_view key) { SharedDataAndroid::DeleteKey(key); }
    static void DeleteAll() { SharedDataAndroid::DeleteAll(); }
    static void Save() { SharedDataAndroid::Save(); }
    static void Sync() { SharedDataAndroid::Sync(); }
};

}  // namespace pinloop
