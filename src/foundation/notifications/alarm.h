// Schedules local notifications by key, and remembers them so that a later run can cancel them.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/date_time.h"

namespace pinloop {

class TypeInfo;

class Alarm final {
public:
    // Followed by a key, the preference that holds the index of that key's notification.
    static constexpr std::string_view PREFIX = "ZT_ALARM_";
    // How dates are written for the plugin, the log and the preferences.
    static constexpr std::string_view kDateText = "MM/dd/yyyy HH:mm:ss";

    struct Entry {
        // The notification's identity on the device.
        int index = 0;
        std::string title;
        std::string msg;
        // Local time.
        DateTime date;
    };

    static void Describe(TypeInfo& type);

    // Reads the stored list. One that is unreadable is logged and counts as empty.
    static void Init();
    // Both replace the key's earlier notification. A local time that is not in the future changes nothing.
    static void Register(std::string_view key, std::string title, std::string message, DateTime alarmTime,
                         bool isSoundEnabled);
    static void Register(std::string_view key, std::string title, std::string message, double intervalHours,
                         bool isSoundEnabled);
    static void Unregister(std::string_view key);
    static void AllUnregister();
    // Those that have fired count until they are cancelled.
    static int AlarmCount();
};

}  // namespace pinloop
