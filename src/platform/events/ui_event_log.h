// Hands the UI framework's events to the event log.
#pragma once

#include "platform/events/velta_helper.h"
#include "ui/ui_events.h"

namespace pinloop {

class UiEventLog final : public UiEvents {
public:
    void LogEvent(const std::string& eventName, const std::vector<std::string>& parameters) override {
        VELTAHelper::logEvent(eventName, EventParams(parameters.begin(), parameters.end()));
    }
};

}  // namespace pinloop
