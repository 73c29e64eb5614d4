/*
 * Turns numbers into text and builds the log line of an event, with the values of one event name
 * redacted.
 */
#include "platform/events/event_params.h"

#include <fmt/format.h>

#include "services/push/push_service.h"

namespace pinloop {

// The float has its own overload so that 0.1f gives "0.1" and not the digits of the widened
// double.
EventParam::EventParam(float number) : text_(fmt::to_string(number)) {}

EventParam::EventParam(double number) : text_(fmt::to_string(number)) {}

std::string DescribeEvent(std::string_view label, std::string_view name, const EventParams& params) {
    const bool secret = name == "devicetoken";
    std::string description = fmt::format("{}{}", label, name);
    for (size_t i = 0; i < params.size(); ++i) {
        const std::string& text = params[i].text();
        description += fmt::format(" v{}:{}", i + 1, secret ? PushService::Redacted(text) : text);
    }
    return description;
}

}  // namespace pinloop
