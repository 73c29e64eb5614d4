/*
 * Turns a journal of JSON lines into short texts that a test can compare. Lines that do not parse
 * or have another name are skipped, and a missing journal gives no events.
 */
#include "monetisation/monetisation_test.h"

#include "engine/core/text.h"
#include "engine/data/json.h"

namespace pinloop {

std::vector<std::string> MonetisationTest::Events(std::string_view name, const char* journal) const {
    std::vector<std::string> events;
    for (const std::string& line : Split(ReadFile(dataFolder() / journal).value_or(""), '\n')) {
        const std::optional<Json> event = ParseJson(line);
        if (!event || event->at("name") != name) continue;
        std::vector<std::string> values;
        for (const Json& value : event->at("params")) values.push_back(value);
        events.push_back(Join(values, "|"));
    }
    return events;
}

}  // namespace pinloop
