// A rule that allows an interstitial on entering or leaving a screen or popup, and where the rules are kept.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace pinloop {

struct InterstitialZone {
    enum class WHEN { NONE, IN, OUT };

    bool IsStatusMatch(std::string_view name, WHEN when) const { return Name == name && When == when; }
    std::string ToString() const;

    std::string Name;
    WHEN When = WHEN::NONE;
    // More than this many seconds must have passed since the last full-screen ad closed.
    int Interval = 0;
};

std::string_view NameOf(InterstitialZone::WHEN when);

using ZoneList = std::vector<InterstitialZone>;

// Nothing for a malformed text; `error` then says why. No text and null read as an empty list.
std::optional<ZoneList> ParseZoneList(std::string_view text, std::string& error);

}  // namespace pinloop
