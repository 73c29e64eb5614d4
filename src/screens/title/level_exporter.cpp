/*
 * Runs as a coroutine that walks the packs, loads each level from the resources, and writes each
 * pack as one JSON file. Packs are handled one at a time, so a single Pack is held in memory, and
 * a failed write is logged without stopping the packs that follow.
 */
#include "screens/title/level_exporter.h"

#include <fmt/format.h>

#include "engine/core/text.h"
#include "engine/data/files.h"
#include "engine/data/json.h"
#include "engine/data/resources.h"
#include "engine/runtime/application.h"
#include "foundation/diagnostics/debugger.h"
#include "puzzle/editor/level_files.h"
#include "puzzle/flow/selection.h"
#include "puzzle/level/level_json.h"
#include "screens/director/director.h"
#include "screens/packs/packs.h"

namespace pinloop {
namespace {

// An upper bound only: a pack with an empty name ends the export sooner.
constexpr int kMaxPacks = 17;

struct Pack {
    int packIdx = 0;
    std::string name;
    std::array<Level, kLevelsPerPack> levels;
};

// Both indices count from 0 while the resource names count from 1, so pack 0 and level 4 load
// "pack1/level5". A missing text and one that does not parse give the same empty result and the
// same log entry.
std::optional<Level> LoadLevel(int pack, int level) {
    const std::string resource = fmt::format("pack{}/level{}", pack + 1, level + 1);
    const std::optional<std::string> text = Resources::LoadText(resource);
    std::optional<Level> loaded = text ? Level::FromJson(*text) : std::nullopt;
    if (loaded) {
        Debugger::Log(std::to_string(loaded->attr.size()));
    } else {
        Debugger::LogError(resource + "...is null");
    }
    return loaded;
}

void WritePack(const Pack& pack) {
    Json levels = Json::array();
    for (const Level& level : pack.levels) levels.push_back(LevelJson(level));
    const Json json{{"packIdx", pack.packIdx}, {"name", pack.name}, {"levels", levels}};

    const std::filesystem::path path = Application::DataFolder() / LevelFiles::kExportFolder /
                                       Director::dataPostfix() / (pack.name + "_package.txt");
    if (const std::error_code error = WriteFile(path, JsonText(json))) {
        Debugger::LogError(fmt::format("LevelExporter - {} : {}", path.string(), error.message()));
    }
}

}  // namespace

Routine LevelExporter() {
    for (int i = 0; i < kMaxPacks; ++i) {
        Pack pack{.packIdx = i, .name = ToLower(Selection::Get().packNames()[i])};
        if (pack.name.empty()) break;
        Debugger::LogError(fmt::format("{}..porintg j : {}", pack.name, i));
        for (int j = 0; j < kLevelsPerPack; ++j) {
            std::optional<Level> level = LoadLevel(i, j);
            if (!level) break;
            pack.levels[j] = std::move(*level);
            // Giving up the frame after each level keeps the application responding through a long
            // export.
            co_await NextFrame{};
        }
        WritePack(pack);
    }
}

}  // namespace pinloop
