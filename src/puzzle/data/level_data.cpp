/*
 * Turns progress records to and from JSON, and converts levels between the stored form and the
 * form that the board uses. Records that do not parse, or have the wrong shape, come back as
 * nothing instead of a default. The two level forms hold sizes and section coordinates in opposite
 * number types, so each conversion casts one way and cuts off fractions the other way.
 */
#include "puzzle/data/level_data.h"

#include "engine/data/json.h"

namespace pinloop::Data {
namespace {

// Valid JSON that is not an object, such as "[]" or "3", gives nothing too, so callers can look up
// members at once.
std::optional<Json> ParseObject(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::optional<Json> json = ParseJson(text);
    return json && json->is_object() ? json : std::nullopt;
}

// Damaged data can hold any float, and casting one that does not fit is undefined.
int Truncated(float value) {
    // The limit lies below the largest int, 2147483647. 2.9 gives 2 and -2.9 gives -2; NaN fails
    // the comparison and gives 0, as does 1e9 itself.
    constexpr float kLimit = 1e9f;
    return std::abs(value) < kLimit ? static_cast<int>(value) : 0;
}

void CopyPath(const auto& from, auto& to) {
    to.dots = from.dots;
    to.attr = from.attr;
    to.x = from.x;
    to.y = from.y;
}

}  // namespace

std::optional<EmptyRecord> EmptyRecord::FromJson(std::string_view json) {
    if (!ParseObject(json)) return std::nullopt;
    return EmptyRecord{};
}

std::optional<LevelRecord> LevelRecord::FromJson(std::string_view json) {
    const std::optional<Json> object = ParseObject(json);
    if (!object) return std::nullopt;
    // A record without the member counts as not perfect, but one with another type there, such as
    // 1 or null, is rejected as a whole.
    const Json perfect = object->value("perfect", Json(false));
    if (!perfect.is_boolean()) return std::nullopt;
    return LevelRecord{perfect.get<bool>()};
}

std::string LevelRecord::ToJson() const { return JsonText({{"perfect", perfect}}); }

bool Pack2::AllPerfectClear() {
    // A pack without levels counts as perfectly cleared, since `all_of` is true for an empty list.
    return std::ranges::all_of(levels, [](Level2& level) { return level.record().perfect; });
}

Level Conv(const Level2& level) {
    Level converted;
    CopyPath(level, converted);
    for (const ViaColors2& section : level.viaColors2) {
        // An absent colour becomes an empty text here. `ToLevel2` stores that text as present, so
        // a round trip does not bring the absence back.
        converted.viaColors2.push_back({static_cast<float>(section.fromx), static_cast<float>(section.fromy),
                                        static_cast<float>(section.tox), static_cast<float>(section.toy),
                                        section.colorName.value_or("")});
    }
    converted.sizex = Truncated(level.sizex);
    converted.sizey = Truncated(level.sizey);
    converted.normal = Truncated(level.normal);
    converted.normalx = level.normalx;
    return converted;
}

Level2 ToLevel2(const Level& level) {
    Level2 converted;
    CopyPath(level, converted);
    // The namespace is needed: inside `Data` the bare name means the stored section with int
    // coordinates.
    for (const pinloop::ViaColors2& section : level.viaColors2) {
        ViaColors2& stored = converted.viaColors2.emplace_back();
        stored.fromx = Truncated(section.fromx);
        stored.fromy = Truncated(section.fromy);
        stored.tox = Truncated(section.tox);
        stored.toy = Truncated(section.toy);
        stored.colorName = section.colorName;
    }
    converted.sizex = static_cast<float>(level.sizex);
    converted.sizey = static_cast<float>(level.sizey);
    converted.normal = static_cast<float>(level.normal);
    converted.normalx = level.normalx;
    return converted;
}

}  // namespace pinloop::Data
