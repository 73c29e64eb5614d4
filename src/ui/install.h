// The UI framework's entry point.
#pragma once

namespace pinloop {

// Registers the framework's templates and facades with the running engine.
void InstallUi();

}  // namespace pinloop
