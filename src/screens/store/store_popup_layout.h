// The layout of the store popup.
#pragma once

namespace pinloop {

void AddStorePopup();

}  // namespace pinloop
