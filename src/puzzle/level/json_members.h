// Reads the members of a JSON object strictly. For source files only, like the JSON library itself.
#pragma once

#include <limits>
#include <stdexcept>

#include "engine/data/json.h"

namespace pinloop {

// The text is JSON, but not of the expected shape.
class JsonShapeError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline void ExpectJson(bool holds, std::string_view name, std::string_view expected) {
    if (!holds) throw JsonShapeError('"' + std::string(name) + "\" is not " + std::string(expected));
}

// Null for a member that is missing or null.
inline const Json* FindMember(const Json& object, const char* name) {
    const auto member = object.find(name);
    return member == object.end() || member->is_null() ? nullptr : &*member;
}

template <class T>
bool FitsInto(const Json& value) {
    return value.is_number() && std::abs(value.get<double>()) <= std::numeric_limits<T>::max();
}

inline void ReadValue(const Json& value, const char* name, int& into) {
    ExpectJson(value.is_number_integer() && FitsInto<int>(value), name, "an integer");
    into = value.get<int>();
}

inline void ReadValue(const Json& value, const char* name, float& into) {
    ExpectJson(FitsInto<float>(value), name, "a number");
    into = value.get<float>();
}

inline void ReadValue(const Json& value, const char* name, std::string& into) {
    ExpectJson(value.is_string(), name, "a text");
    into = value.get<std::string>();
}

inline void ReadValue(const Json& value, const char* name, std::vector<int>& into) {
    ExpectJson(value.is_array(), name, "an array");
    for (const Json& element : value) ReadValue(element, name, into.emplace_back());
}

}  // namespace pinloop
