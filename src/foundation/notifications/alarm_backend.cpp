/*
 * Passes alarms to the notification plugin on Android and merely logs the calls on other
 * platforms. The plugin's refusals end in the log: no method returns them, so `Alarm` keeps or
 * drops its entries whatever the device answered.
 */
#include "foundation/notifications/alarm_backend.h"

#include <fmt/format.h>

#include "engine/runtime/application.h"
#include "engine/runtime/log.h"
#include "engine/runtime/state.h"
#include "services/notifications/notification_plugin.h"

namespace pinloop {
namespace {

using Entries = std::span<const Alarm::Entry>;

class AlarmAndroid final : public AlarmBackend {
public:
    void Register(const Alarm::Entry& entry, bool isSoundEnabled) override {
        // The plugin takes the date as text, in the entry's local time.
        const std::string date = entry.date.Format(Alarm::kDateText);
        NotificationPlugin& plugin = NotificationPlugin::instance();
        if (!plugin.registNotification(entry.msg, entry.title, date, isSoundEnabled, entry.index)) {
            Log::Info("AlarmRegister Fail");
        }
    }
    void Unregister(Entries entries) override { Cancel(entries, "AlarmUnregister"); }
    void AllUnregister(Entries entries) override { Cancel(entries, "AllUnregister"); }

private:
    // A refusal does not stop the loop, so the remaining entries are still cancelled. Two refusals
    // out of five give one line, such as "AlarmUnregister failCnt : 2".
    static void Cancel(Entries entries, std::string_view operation) {
        int refused = 0;
        for (const Alarm::Entry& entry : entries) {
            if (!NotificationPlugin::instance().unregistNotification(entry.index)) ++refused;
        }
        if (refused > 0) Log::Info(fmt::format("{} failCnt : {}", operation, refused));
    }
};

// For platforms without local notifications.
class AlarmDummy final : public AlarmBackend {
public:
    void Register(const Alarm::Entry&, bool) override { Log::Info("Zentro.Alarm - Register"); }
    void Unregister(Entries) override { Log::Info("Zentro.Alarm - Unregister"); }
    void AllUnregister(Entries) override { Log::Info("Zentro.Alarm - AllUnregister"); }
};

}  // namespace

AlarmBackend& AlarmBackend::Get() {
    // Chosen anew on each call, from the platform that the device reports then.
    if (Application::Device().platform == RuntimePlatform::Android) return State<AlarmAndroid>();
    return State<AlarmDummy>();
}

}  // namespace pinloop
