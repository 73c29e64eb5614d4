// The entry point of the monetisation layer.
#pragma once

namespace pinloop {

// Puts the store context and the ad manager on the module object, and offers ads and the wallet to the
// layers below.
void InstallMonetisation();

}  // namespace pinloop
