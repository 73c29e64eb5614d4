// Counts the program's calls of `operator new`.
#pragma once

#include <cstdint>

namespace pinloop {

int64_t AllocationCount();

}  // namespace pinloop
