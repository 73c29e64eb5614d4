// How the long forms of the tests are asked for.
#pragma once

#include <cstdlib>
#include <string>

namespace pinloop {

inline int NumberFromEnvironment(const char* variable, int fallback) {
    const char* text = std::getenv(variable);
    return text ? std::stoi(text) : fallback;
}

}  // namespace pinloop
