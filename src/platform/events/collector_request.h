// The request format of the maker's own event collector.
#pragma once

#include "platform/events/event_params.h"

namespace pinloop {

// Who sends.
struct CollectorRequest {
    // The setting that holds the collector's base address, which ends in "/".
    static constexpr const char* kUrlSetting = "host.eventLog";

    // "&e=<name>&v1=<first>…".
    static std::string EventPart(std::string_view name, const EventParams& params);
    // `identity` starts with `IdentityPart`; the time is added here.
    static std::string Url(const std::string& baseUrl, const std::string& identity, const std::string& param);

    // Takes the version, the system and the model from the running game.
    void Identify(std::string app, std::string store);
    std::string IdentityPart() const;

    std::string appID;
    std::string version;
    std::string storeType;
    // Both escaped.
    std::string OS;
    std::string deviceModel;
    // Follows both versions.
    std::string prefix;
};

}  // namespace pinloop
