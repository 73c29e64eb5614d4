// The level data as a tree of JSON files, read and written through `JsonFileSystem`.
#pragma once

#include <stdexcept>

#include "puzzle/data/level_data.h"

namespace pinloop {

class MissingAuthoringFile final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class AuthoringJson final {
public:
    // Starts at the named file and follows its links. Throws `MissingAuthoringFile`, or for a faulty file a
    // `std::runtime_error` that names it.
    static Data::Root Read(const std::string& name);
    // Sets every key first. False when a file could not be written.
    static bool Write(const std::string& name, Data::Root& root);

    // One level, as it stands in its pack's file.
    static std::string ToText(const Data::Level2& level);
};

}  // namespace pinloop
