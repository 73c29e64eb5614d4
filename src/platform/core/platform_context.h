// The component that carries the app's identity and follows the player out of the app and back.
#pragma once

#include <optional>
#include <string>

#include "engine/core/date_time.h"
#include "engine/scene/component.h"

namespace pinloop {

class PlatformContext final : public Component {
public:
    // The numbers and the names are both sent to servers.
    enum class StoreType {
        AppleStore,
        GoogleStore,
        Tstore,
        OllehStore,
        AmazonStore,
        BlackBerryStore,
        MacAppStore,
        MetroStore,
        WP8Store,
        FacebookStore
    };

    // The preference keys of two UTC times, and their form.
    static constexpr const char* kLastPlayedKey = "lastPlayed";
    static constexpr const char* kInstalledKey = "installed";
    static constexpr const char* kTimePattern = "MM/dd/yyyy HH:mm:ss";

    static void Describe(TypeInfo& type);
    static std::string_view NameOf(StoreType type);
    // Nothing unless that preference holds a time in the form above.
    static std::optional<DateTime> StoredTime(std::string_view key);
    // The module object's part: a context with the identity that the settings "app.…" give.
    static void AddTo(SceneObject& module);

    std::string appID;
    std::string appDisplayName;
    std::string revision;
    std::string sharedRevision;
    StoreType storeType = StoreType::GoogleStore;
    // The app's id in the Apple store.
    std::string storeKey;

    bool isFirstRun = false;
    // Why the app is about to be left. Every resume clears it.
    std::optional<std::string> recoverPoint;
    DateTime lastPlayed;
    DateTime installed;

private:
    void Awake() override;
    void OnApplicationPause(bool pause) override;
    void OnApplicationQuit() override;

    void ReadStoredTimes();
    void LogBanner() const;
    void OnPause();
    void OnResume();
    Routine coEchoInput();
    Routine coRecordFPS();
};

}  // namespace pinloop
