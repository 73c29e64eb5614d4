// Events without parameters that wait for the back-end, among them the retention events.
#pragma once

#include <string>
#include <vector>

#include "engine/runtime/registry.h"

namespace pinloop {

class AnalyticsEvent final {
public:
    static void Describe(TypeInfo& type);

    static void LogEvent(const std::string& eventName);
    // Reports, once, that the player is back exactly that many days after the install.
    static void RetentionEvent(const std::vector<int>& daysToCheck);
};

}  // namespace pinloop
