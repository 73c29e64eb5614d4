/*
 * Copies members out of a JSON value, giving an empty result where one is absent or of the wrong
 * kind.
 */
#include "engine/data/json_texts.h"

namespace pinloop {

std::map<std::string, std::string, std::less<>> MemberTexts(const Json& object) {
    std::map<std::string, std::string, std::less<>> texts;
    if (!object.is_object()) return texts;
    for (const auto& [name, value] : object.items()) {
        // Strings bypass `JsonText`, which would add quotes: {"a":"x","b":1,"c":null} gives a = x
        // and b = 1.
        if (!value.is_null()) texts[name] = value.is_string() ? value.get<std::string>() : JsonText(value);
    }
    return texts;
}

Json MemberOf(const Json& object, std::string_view name) {
    const auto found = object.find(name);
    return found == object.end() ? Json() : *found;
}

std::string TextMemberOf(const Json& object, std::string_view name) {
    const Json member = MemberOf(object, name);
    return member.is_string() ? member.get<std::string>() : "";
}

}  // namespace pinloop
