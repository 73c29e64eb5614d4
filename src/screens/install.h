// The entry point of the screens layer.
#pragma once

namespace pinloop {

// Registers the engine scenes and the templates, and provides what the lower layers need of the screens. The
// game begins with loading `GameScenes::kBoot`.
void InstallScreens();

}  // namespace pinloop
