// Compiles the level files into the three data sets that the game loads.
#include <cstdlib>
#include <iostream>

#include "engine/backend/headless_backend.h"
#include "engine/data/files.h"
#include "engine/runtime/engine.h"
#include "level_sources.h"
#include "puzzle/data/data_container.h"
#include "puzzle/data/json_file_system.h"

namespace pinloop {
namespace {

namespace fs = std::filesystem;

constexpr int kUsageError = 2;

struct DataSet {
    const char* postfix;
    // Each run of this many levels is reversed: another order that keeps the curve of difficulty.
    ptrdiff_t runLength;
};
constexpr DataSet kDataSets[] = {{"", 1}, {"A", 2}, {"B", 4}};

// The game's storage, but it also writes the authoring files.
class AuthoringFileSystem final : public ResourceFileSystem {
public:
    bool Write(const std::string& name, const std::string& text) override {
        const std::error_code error = WriteFile(PathOf(name), text);
        if (error) Log::Error(PathOf(name).string() + ": " + error.message());
        return !error;
    }
};

// The first level teaches and the last one is the pack's own sign, so both keep their places.
void Reorder(std::vector<Data::Pack2>& packs, ptrdiff_t runLength) {
    for (Data::Pack2& pack : packs) {
        for (ptrdiff_t first = 1; first + runLength < std::ssize(pack.levels); first += runLength) {
            std::ranges::reverse(std::span(pack.levels).subspan(first, runLength));
        }
    }
}

void WriteSet(Data::Root root, const DataSet& set, const fs::path& output) {
    Reorder(root.packs, set.runLength);
    Reorder(root.timeattackPacks, set.runLength);
    Root::SetPostfix(set.postfix);
    if (!Root::Save(root) || !Root::SaveBinary(root))
        throw std::runtime_error("The levels were not written.");
    const fs::path written = Root::BinaryPath();
    fs::copy_file(written, output / written.filename(), fs::copy_options::overwrite_existing);
}

void PrintErrors(const LogEntry& entry) {
    if (entry.type >= LogType::Error) std::cerr << entry.message << '\n';
}

void Compile(const fs::path& resources, const fs::path& work, const fs::path& output) {
    const Engine engine({.dataFolder = work, .resourceFolders = {resources}, .logEcho = PrintErrors},
                        std::make_unique<HeadlessBackend>());
    JsonFileSystem::SetFileSystem(std::make_unique<AuthoringFileSystem>());
    const Data::Root root = ReadLevelSources();
    fs::create_directories(output);
    for (const DataSet& set : kDataSets) WriteSet(root, set, output);
}

}  // namespace
}  // namespace pinloop

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: level_compiler RESOURCE_FOLDER WORK_FOLDER OUTPUT_FOLDER\n";
        return pinloop::kUsageError;
    }
    try {
        pinloop::Compile(argv[1], argv[2], argv[3]);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
