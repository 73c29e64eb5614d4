// Fetches the interstitial zones from the remote configuration, for the next start.
#pragma once

#include <string_view>

#include "engine/runtime/routine.h"

namespace pinloop {

// The preference that holds the zone list's JSON text.
inline constexpr std::string_view kZoneListKey = "InterstitialZone";

// Waits for the back-end first. Only a valid, non-empty list replaces the stored one.
Routine UpdateZoneListByRemoteConfig();

}  // namespace pinloop
