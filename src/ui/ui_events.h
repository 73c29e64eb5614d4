// What the UI framework needs of the event log.
#pragma once

#include <string>
#include <vector>

#include "engine/runtime/state.h"

namespace pinloop {

// The platform layer provides it. By default events go nowhere.
class UiEvents {
public:
    static UiEvents& Get() { return ProvidedOr<UiEvents>(); }

    virtual ~UiEvents() = default;
    virtual void LogEvent(const std::string& /*eventName*/, const std::vector<std::string>& /*parameters*/) {}
};

}  // namespace pinloop
