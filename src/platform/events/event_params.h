// The positional parameters of a logged event: `logEvent("LevelQuality", {index, 1, 0.5f, packName})`.
#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

namespace pinloop {

// Every parameter travels as text: numbers in their shortest form, null as the empty text.
class EventParam final {
public:
    EventParam(std::nullptr_t) {}
    EventParam(std::string text) : text_(std::move(text)) {}
    EventParam(std::string_view text) : text_(text) {}
    EventParam(const char* text) : text_(text) {}
    EventParam(std::integral auto number) : text_(std::to_string(number)) {}
    EventParam(float number);
    EventParam(double number);

    const std::string& text() const { return text_; }

private:
    std::string text_;
};

using EventParams = std::vector<EventParam>;

// "<label><name> v1:<first> v2:<second>", for the log.
std::string DescribeEvent(std::string_view label, std::string_view name, const EventParams& params);

}  // namespace pinloop
