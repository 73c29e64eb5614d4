// Holds work back until the dependency check of the analytics back-end has ended.
#pragma once

#include <string>

#include "engine/core/ref.h"

namespace pinloop {

// Runs `action` on the main thread once the check has succeeded, which may be inside the call. When the
// check fails, a log line names the `purpose` that goes without.
void WhenBackendIsReady(std::string purpose, Action action);

}  // namespace pinloop
