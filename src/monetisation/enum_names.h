// Reads the enumerations that data files name.
#pragma once

#include <stdexcept>
#include <string>

namespace pinloop {

// The member, from 0 up to `last`, whose `NameOf` is `name`. Throws `std::invalid_argument`.
template <class Enum>
Enum MemberNamed(const std::string& name, Enum last) {
    for (int value = 0; value <= static_cast<int>(last); ++value) {
        if (NameOf(static_cast<Enum>(value)) == name) return static_cast<Enum>(value);
    }
    throw std::invalid_argument("unknown name \"" + name + "\"");
}

}  // namespace pinloop
