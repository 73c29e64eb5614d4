// Where a stand-in writes down what the real service would have been sent.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/data/files.h"

namespace pinloop {

// Named texts that keep their order.
using TextPairs = std::vector<std::pair<std::string, std::string>>;

// A bounded file in the data folder with one JSON object a line: "time", "name" and "params". The file
// appears with its first line. Not thread-safe.
class Journal final {
public:
    // `service` is the name that `StandIn::OutcomeOf` knows.
    Journal(std::string service, std::string fileName)
        : service_(std::move(service)), fileName_(std::move(fileName)) {}

    // Dropped when the service is told to fail. Being offline loses nothing: a real one queues its events.
    void Write(std::string_view name, const TextPairs& parameters);

private:
    std::string service_;
    std::string fileName_;
    std::optional<BoundedFile> file_;
};

}  // namespace pinloop
