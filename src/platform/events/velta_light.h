// The light event log, for start-up and platform events that come before the module object exists.
#pragma once

#include "engine/runtime/registry.h"
#include "platform/events/event_params.h"

namespace pinloop {

class VELTALight final {
public:
    static void Describe(TypeInfo& type);

    static void logEvent(std::string_view name, const EventParams& params = {});
    static void SetPrefix(std::string prefix);
    // As `Encryptor::EncodeWithKey`, with the empty text for an empty key.
    static std::string EncodeWithKey(std::string_view text, std::string_view key);
    // The sender to the maker's own collector; the game does not call it.
    static void SendLog(const std::string& url, const std::string& param);
};

}  // namespace pinloop
