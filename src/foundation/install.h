// The foundation layer's entry point.
#pragma once

namespace pinloop {

// Registers the layer's templates and facades.
void InstallFoundation();

}  // namespace pinloop
