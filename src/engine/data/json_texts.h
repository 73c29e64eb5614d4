// Reads the members of a JSON object from outside as texts, whatever they really are.
#pragma once

#include <map>

#include "engine/data/json.h"

namespace pinloop {

// A text stays as it is, null is left out, and any other value becomes its JSON. Empty for a non-object.
std::map<std::string, std::string, std::less<>> MemberTexts(const Json& object);

// Null when there is no such member, or `object` is none.
Json MemberOf(const Json& object, std::string_view name);

// Empty unless there is such a member and it is a text.
std::string TextMemberOf(const Json& object, std::string_view name);

}  // namespace pinloop
