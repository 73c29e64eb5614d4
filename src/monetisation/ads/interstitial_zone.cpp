/*
 * Turns the JSON text of a zone list into rules and gives their directions names. ParseZoneList
 * reads each element through ReadZone and catches what it throws, so a single wrong rule rejects
 * the whole list.
 */
#include "monetisation/ads/interstitial_zone.h"

#include <fmt/format.h>

#include <array>

#include "engine/core/text.h"
#include "engine/data/json.h"
#include "monetisation/enum_names.h"

namespace pinloop {
namespace {

using WHEN = InterstitialZone::WHEN;

// A member's name or its number; a number that is no member's never matches.
WHEN ReadDirection(const Json& value) {
    if (!value.is_number_integer()) return MemberNamed(value, WHEN::OUT);
    // 1 reads as IN and 2 as OUT, while 3 or -1 gives NONE.
    return value >= 0 && value <= static_cast<int>(WHEN::OUT) ? value.get<WHEN>() : WHEN::NONE;
}

InterstitialZone ReadZone(const Json& json) {
    const double interval = json.value("Interval", 0.0);
    // Checked before the cast below, because converting a double beyond the range of int is
    // undefined. The cast drops the fraction, so 30.9 becomes 30.
    if (std::abs(interval) > std::numeric_limits<int>::max())
        throw std::out_of_range("Interval is out of range");
    return {json.value("Name", ""), ReadDirection(json.value("When", Json(0))), static_cast<int>(interval)};
}

}  // namespace

std::string InterstitialZone::ToString() const {
    return fmt::format("Zone ({}) When ({}) Interval ({})", Name, NameOf(When), Interval);
}

std::string_view NameOf(WHEN when) {
    constexpr std::array kNames{"NONE", "IN", "OUT"};
    return kNames.at(static_cast<size_t>(when));
}

std::optional<ZoneList> ParseZoneList(std::string_view text, std::string& error) try {
    // Blank text becomes a null value, which the loop below walks as an empty list.
    const std::optional<Json> list = Trim(text).empty() ? std::optional(Json()) : ParseJson(text, &error);
    if (!list) return std::nullopt;
    if (!list->is_array() && !list->is_null()) throw std::invalid_argument("a zone list must be an array");

    ZoneList zones;
    for (const Json& zone : *list) zones.push_back(ReadZone(zone));
    return zones;
} catch (const std::exception& fault) {
    error = fault.what();
    return std::nullopt;
}

}  // namespace pinloop
