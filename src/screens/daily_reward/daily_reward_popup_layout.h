// The layout of the daily-reward popup.
#pragma once

namespace pinloop {

void AddDailyRewardPopup();

}  // namespace pinloop
