// The layout of the settings popup.
#pragma once

namespace pinloop {

void AddSettingsPopup();

}  // namespace pinloop
