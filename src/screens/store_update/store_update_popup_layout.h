// The layout of the store-update prompt.
#pragma once

namespace pinloop {

void AddStoreUpdatePopup();

}  // namespace pinloop
