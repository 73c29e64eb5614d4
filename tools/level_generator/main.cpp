// The level designer's tool: writes level files from a pack's plan, or shows what a recipe's seeds give.
#include <fmt/format.h>

#include <filesystem>
#include <fstream>

#include "contact_sheet.h"
#include "level_text.h"
#include "recipe.h"

namespace pinloop {
namespace {

namespace fs = std::filesystem;

constexpr int kSeedsPerSheet = 30;
constexpr int kUsageStatus = 2;
constexpr std::string_view kUsage =
    "usage: level_generator write PICTURES RESOURCES PLAN...  writes RESOURCES/<plan's name>/level<N>.txt\n"
    "       level_generator try PICTURES RECIPE               prints an SVG of 30 seeds from the recipe's "
    "on\n";

// Throws here because an unopened stream would otherwise read like an empty file.
std::ifstream Open(const fs::path& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    return file;
}

// Binary mode keeps each line feed a single byte on every platform. Flushing inside the test
// brings out a write error that the stream's destructor would swallow.
void Save(const fs::path& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary);
    if (!(file << text << std::flush)) throw std::runtime_error("cannot write " + path.string());
}

// Gives one level per recipe line, in the plan's order, which later becomes the level number. An
// error is thrown again with the plan and the line in front, since the inner message knows
// neither.
std::vector<std::string> CookPlan(const fs::path& plan, const Pictures& pictures) {
    std::vector<std::string> levels;
    std::ifstream file = Open(plan);
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line.starts_with('#')) continue;
        try {
            levels.push_back(LevelText(Cook(ParseRecipe(line), pictures)));
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("{}: {}: {}", plan.string(), line, error.what()));
        }
    }
    return levels;
}

void WritePack(const std::vector<std::string>& levels, const fs::path& folder) {
    fs::create_directories(folder);
    std::vector<std::string> names;
    for (const std::string& level : levels) {
        // The size is read before the name is added, so numbering starts at 1.
        names.push_back(fmt::format("level{}", names.size() + 1));
        Save(folder / (names.back() + ".txt"), level);
    }
    // No final line feed: the game would count the empty line after it as one more level.
    Save(folder / "filelist.txt", fmt::format("{}", fmt::join(names, "\n")));
}

// Works on its own copy of the recipe, whose seed it advances: seed=5 covers 5 to 34. Failing
// seeds are reported on stderr, which keeps them out of the SVG on stdout.
std::vector<Proof> TrySeeds(Recipe recipe, const Pictures& pictures) {
    std::vector<Proof> proofs;
    for (int tried = 0; tried < kSeedsPerSheet; ++tried, ++recipe.seed) {
        try {
            proofs.push_back({fmt::format("seed={}", recipe.seed), Cook(recipe, pictures)});
        } catch (const std::runtime_error& error) {
            fmt::print(stderr, "seed={}: {}\n", recipe.seed, error.what());
        }
    }
    if (proofs.empty()) throw std::runtime_error("no seed gave a level");
    return proofs;
}

int Run(const std::vector<std::string>& arguments) {
    const bool writing = arguments.size() >= 4 && arguments[0] == "write";
    const bool trying = arguments.size() == 3 && arguments[0] == "try";
    if (!writing && !trying) {
        fmt::print(stderr, "{}", kUsage);
        return kUsageStatus;
    }
    std::ifstream book = Open(arguments[1]);
    const Pictures pictures = ReadPictures(book);
    if (trying) fmt::print("{}", ContactSheet(TrySeeds(ParseRecipe(arguments[2]), pictures)));
    // With "try" there are exactly three arguments, so this loop does nothing.
    for (size_t i = 3; i < arguments.size(); ++i) {
        const fs::path plan = arguments[i];
        // The whole plan is cooked before its folder is touched, so a bad line writes nothing for
        // that plan, though packs of earlier plans are already saved. The folder takes the plan's
        // file name without extension, so two plans of the same name share one.
        WritePack(CookPlan(plan, pictures), arguments[2] / plan.stem());
    }
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace pinloop

int main(int argc, char** argv) {
    try {
        return pinloop::Run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        fmt::print(stderr, "level_generator: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
