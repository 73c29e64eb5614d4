/*
 * Gives the fuzz targets their way to report a broken promise and to load real resources as seeds.
 */
#include "fuzz/fuzz_target.h"

#include <fmt/format.h>

#include <cstdlib>

#include "engine/data/files.h"
#include "engine/runtime/engine.h"

namespace pinloop {

void Require(bool holds, std::string_view promise) {
    if (holds) return;
    fmt::print(stderr, "ERROR: it does not hold that {}\n", promise);
    // libFuzzer treats an abort as a crash and keeps the input.
    std::abort();
}

std::string ShippedFile(const std::string& name) {
    // The first folder that has the file wins.
    for (const std::filesystem::path& folder : EngineConfig::ResourcesBesideProgram()) {
        if (const auto bytes = ReadFile(folder / name)) return *bytes;
    }
    throw std::invalid_argument("There is no resource called " + name);
}

}  // namespace pinloop
