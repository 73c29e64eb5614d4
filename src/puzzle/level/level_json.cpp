// The text form of a level: what the editor writes and the level compiler reads.
#include "puzzle/level/json_members.h"
#include "puzzle/level/level.h"

namespace pinloop {
namespace {

constexpr int kIndent = 2;

template <class T>
void ReadMember(const Json& object, const char* name, T& into) {
    if (const Json* member = FindMember(object, name)) ReadValue(*member, name, into);
}

ViaColors2 ReadSection(const Json& object) {
    ExpectJson(object.is_object(), "viaColors2", "made of objects");
    ViaColors2 section;
    ReadMember(object, "fromx", section.fromx);
    ReadMember(object, "fromy", section.fromy);
    ReadMember(object, "tox", section.tox);
    ReadMember(object, "toy", section.toy);
    ReadMember(object, "colorName", section.colorName);
    return section;
}

Level ReadLevel(const Json& object) {
    ExpectJson(object.is_object(), "level", "an object");
    Level level;
    ReadMember(object, "dots", level.dots);
    ReadMember(object, "attr", level.attr);
    ReadMember(object, "x", level.x);
    ReadMember(object, "y", level.y);
    if (const Json* sections = FindMember(object, "viaColors2")) {
        ExpectJson(sections->is_array(), "viaColors2", "an array");
        for (const Json& section : *sections) level.viaColors2.push_back(ReadSection(section));
    }
    ReadMember(object, "sizex", level.sizex);
    ReadMember(object, "sizey", level.sizey);
    ReadMember(object, "normal", level.normal);
    ReadMember(object, "normalx", level.normalx);
    return level;
}

}  // namespace

std::optional<Level> Level::FromJson(std::string_view text, std::string* error) {
    const std::optional<Json> json = ParseJson(text, error);
    if (!json) return std::nullopt;
    try {
        return ReadLevel(*json);
    } catch (const JsonShapeError& fault) {
        if (error) *error = fault.what();
        return std::nullopt;
    }
}

std::string Level::ToJson() const {
    Json sections;
    for (const ViaColors2& section : viaColors2) {
        sections.push_back({{"fromx", section.fromx},
                            {"fromy", section.fromy},
                            {"tox", section.tox},
                            {"toy", section.toy},
                            {"colorName", section.colorName}});
    }
    const Json level{{"dots", dots},   {"attr", attr},           {"x", x},
                     {"y", y},         {"viaColors2", sections}, {"sizex", sizex},
                     {"sizey", sizey}, {"normal", normal},       {"normalx", normalx}};
    return JsonText(level, kIndent);
}

}  // namespace pinloop
