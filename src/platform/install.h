// Registers the platform layer's templates, facades and provided interfaces with the running engine.
#pragma once

namespace pinloop {

void InstallPlatform();

}  // namespace pinloop
