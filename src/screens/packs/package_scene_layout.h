// The layout of the pack screen.
#pragma once

namespace pinloop {

void AddPackageScene();

}  // namespace pinloop
