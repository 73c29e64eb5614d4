// Encodes and decodes the level data in the Protocol Buffers wire format.
#pragma once

#include <typeinfo>

#include "puzzle/data/schema.h"

namespace pinloop {

// What becomes of a number that is 0. Both forms decode alike.
enum class Zeros { Omit, Write };

class DataBuilder final {
public:
    // The type's place in the list of known types, or -1.
    static int GetKeyImpl(const std::type_info& type);

    template <Data::Message T>
    static std::string Serialize(const T& value, Zeros zeros = Zeros::Omit);

    // Merges into `value`: single fields are replaced and lists grow. Damaged bytes throw `std::exception`.
    template <Data::Message T>
    static void Deserialize(std::string_view bytes, T& value);
};

}  // namespace pinloop
