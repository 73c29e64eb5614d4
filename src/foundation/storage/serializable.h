// How a type says what there is to store of it.
//
//     struct Score {
//         static void Fields(auto& self, auto& visit) {
//             visit("player", self.player);
//             visit("points", self.points);
//         }
//         ...
//
// A field is a number, a flag, an enumeration, a string, another such type, or an optional, shared pointer,
// pair or growing container of these.
#pragma once

#include <stdexcept>

#include "engine/core/color.h"

namespace pinloop {

class SerializationError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Specialised, with the same `Fields`, for a type that does not list its own. It serves only after
// `PrefsSerializer::SetHandleNonSerializable`.
template <class T>
struct SerializationSurrogate;

template <glm::length_t Length, class Number>
struct SerializationSurrogate<glm::vec<Length, Number>> {
    static void Fields(auto& self, auto& visit) {
        constexpr const char* kAxes[] = {"x", "y", "z", "w"};
        for (glm::length_t axis = 0; axis < Length; ++axis) visit(kAxes[axis], self[axis]);
    }
};

template <>
struct SerializationSurrogate<Color> {
    static void Fields(auto& self, auto& visit) {
        visit("r", self.r);
        visit("g", self.g);
        visit("b", self.b);
        visit("a", self.a);
    }
};

}  // namespace pinloop
