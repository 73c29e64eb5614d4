// The sizes of banner that the ad network offers.
#pragma once

namespace pinloop {

// A smart banner spans the screen, and its height depends on the screen's.
enum class AdSize { Banner, SmartBanner };

}  // namespace pinloop
