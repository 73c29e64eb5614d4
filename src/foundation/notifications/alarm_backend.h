// What hands `Alarm`'s notifications to the device.
#pragma once

#include <span>

#include "foundation/notifications/alarm.h"

namespace pinloop {

class AlarmBackend {
public:
    // The one for this device.
    static AlarmBackend& Get();

    virtual ~AlarmBackend() = default;
    virtual void Register(const Alarm::Entry& entry, bool isSoundEnabled) = 0;
    virtual void Unregister(std::span<const Alarm::Entry> entries) = 0;
    virtual void AllUnregister(std::span<const Alarm::Entry> entries) = 0;
};

}  // namespace pinloop
