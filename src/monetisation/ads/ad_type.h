// The formats of ads.
#pragma once

#include <string_view>

namespace pinloop {

enum class AdType { NONE, INTERSTITIAL, BANNER, VIDEO };

// The member's name, as the configuration and the impression events write it.
std::string_view NameOf(AdType type);

// The ad network that the adapters speak to; it may pass a request on to others.
inline constexpr std::string_view AdNetworkId = "house";

}  // namespace pinloop
