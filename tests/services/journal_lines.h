// Reads back what a stand-in has written into its journal.
#pragma once

#include <string>
#include <vector>

#include "engine/core/text.h"
#include "engine/data/files.h"
#include "engine/data/json.h"

namespace pinloop {

// One text for each event whose name starts with `prefix`: the name, then " <key>=<value>" for each
// parameter.
inline std::vector<std::string> JournalLines(const std::filesystem::path& file,
                                             std::string_view prefix = "") {
    std::vector<std::string> events;
    for (const std::string& line : Split(ReadFile(file).value_or(""), '\n')) {
        if (line.empty()) continue;
        const Json json = ParseJson(line).value();
        std::string event = json.at("name");
        if (!event.starts_with(prefix)) continue;
        for (const auto& [key, value] : json.at("params").items())
            event += " " + key + "=" + value.get<std::string>();
        events.push_back(std::move(event));
    }
    return events;
}

}  // namespace pinloop
