// The text form of a level: what the editor writes and the level compiler reads.
#include "puzzle/level/level_json.h"

#include <concepts>

#include "puzzle/level/json_members.h"

namespace pinloop {
namespace {

constexpr int kIndent = 2;

// Matches the type whether or not it is const.
template <class T, class Type>
concept Is = std::same_as<std::remove_const_t<T>, Type>;

// Each calls `visit(name, value)` for the members in the order of the text form; the reader and the writer
// both follow it.
void ForEachMember(Is<ViaColors2> auto& section, auto&& visit) {
    visit("fromx", section.fromx);
    visit("fromy", section.fromy);
    visit("tox", section.tox);
    visit("toy", section.toy);
    visit("colorName", section.colorName);
}

void ForEachMember(Is<Level> auto& level, auto&& visit) {
    visit("dots", level.dots);
    visit("attr", level.attr);
    visit("x", level.x);
    visit("y", level.y);
    visit("viaColors2", level.viaColors2);
    visit("sizex", level.sizex);
    visit("sizey", level.sizey);
    visit("normal", level.normal);
    visit("normalx", level.normalx);
}

// One more reader beside those of every level member.
using pinloop::ReadValue;
void ReadValue(const Json& value, const char* name, std::vector<ViaColors2>& into);

// A missing or null member keeps its default.
template <class T>
void ReadObject(const Json& object, const char* name, std::string_view expected, T& into) {
    ExpectJson(object.is_object(), name, expected);
    ForEachMember(into, [&](const char* member, auto& value) {
        if (const Json* found = FindMember(object, member)) ReadValue(*found, member, value);
    });
}

void ReadValue(const Json& value, const char* name, std::vector<ViaColors2>& into) {
    ExpectJson(value.is_array(), name, "an array");
    for (const Json& section : value) ReadObject(section, name, "made of objects", into.emplace_back());
}

template <class T>
Json WriteObject(const T& object) {
    Json json = Json::object();
    ForEachMember(object, [&]<class Value>(const char* name, const Value& value) {
        if constexpr (std::same_as<Value, std::vector<ViaColors2>>) {
            // Null, not an empty array, when there are none: the files have always been written so.
            Json sections;
            for (const ViaColors2& section : value) sections.push_back(WriteObject(section));
            json[name] = std::move(sections);
        } else {
            json[name] = value;
        }
    });
    return json;
}

}  // namespace

Json LevelJson(const Level& level) { return WriteObject(level); }

std::optional<Level> Level::FromJson(std::string_view text, std::string* error) {
    const std::optional<Json> json = ParseJson(text, error);
    if (!json) return std::nullopt;
    try {
        Level level;
        ReadObject(*json, "level", "an object", level);
        return level;
    } catch (const JsonShapeError& fault) {
        if (error) *error = fault.what();
        return std::nullopt;
    }
}

std::string Level::ToJson() const { return JsonText(LevelJson(*this), kIndent); }

}  // namespace pinloop
