// The automation layer's entry point.
#pragma once

namespace pinloop {

// Call it before anything uses `Profile`, whose flag word alone decides whether the server starts.
void InstallAutomation();

}  // namespace pinloop
