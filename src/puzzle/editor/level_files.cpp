/*
 * Reads and writes single levels by resource name, lists the level folders, and exports the loaded
 * packs as one text file for each level. Read passes a text through Level::FromJson and then
 * Level::Fault before handing out the level. Write parses its text only as a test and stores it as
 * it was given. Write and the export both end in WriteInside, which guards the target folder and
 * logs a failure.
 */
#include "puzzle/editor/level_files.h"

#include <fmt/format.h>

#include "engine/data/files.h"
#include "engine/data/resources.h"
#include "engine/runtime/application.h"
#include "engine/runtime/log.h"
#include "puzzle/data/authoring_json.h"
#include "puzzle/data/data_container.h"
#include "puzzle/flow/selection.h"

namespace pinloop {
namespace {

namespace fs = std::filesystem;

// The name is tested before the disk is touched. A refused name becomes an ordinary error code, so
// it is logged in the same way as a failed write.
bool WriteInside(const fs::path& folder, const std::string& name, const std::string& text) {
    const std::error_code error = StaysInside(name) ? WriteFile(folder / name, text)
                                                    : std::make_error_code(std::errc::invalid_argument);
    if (error) Log::Error(fmt::format("{} was not written: {}", (folder / name).string(), error.message()));
    return !error;
}

// Without a "/", the name stays one folder whatever else it holds.
std::string ExportFolderName(size_t position, std::string packName) {
    // Position 3 and the name "Big Loop_1" give "003_BigLoop1". The number keeps folders apart
    // whose names become equal.
    std::erase_if(packName, [](char letter) { return letter == '_' || letter == ' ' || letter == '/'; });
    return fmt::format("{:03}_{}", position, packName);
}

// Files are numbered from 1 in the order of the levels. The first failure ends the export, and the
// files written before it stay.
bool ExportPack(Data::Pack2& pack, const std::string& folder) {
    int number = 0;
    return std::ranges::all_of(pack.levels, [&](Data::Level2& level) {
        // This fills in the loaded data itself, not a copy, so the author stays "unknown" after
        // the export.
        if (level.author.value_or("").empty()) level.author = "unknown";
        return WriteInside(Application::DataFolder() / LevelFiles::kExportFolder,
                           fmt::format("{}/{}.txt", folder, ++number), AuthoringJson::ToText(level));
    });
}

}  // namespace

std::vector<std::string> LevelFiles::PackFolders() {
    std::vector<std::string> folders;
    for (int number = 1; number <= Selection::Get().PackCount(); ++number)
        folders.push_back(fmt::format("pack{}", number));
    // Nothing stores the number of time-attack folders, so the first one without files ends the
    // list. With timeattack1 and timeattack3 alone, only the first is found.
    for (int number = 1;; ++number) {
        std::string folder = fmt::format("timeattack{}", number);
        if (Resources::List(folder).empty()) return folders;
        folders.push_back(std::move(folder));
    }
}

bool LevelFiles::Exists(const std::string& resource) { return Resources::LoadText(resource).has_value(); }

std::optional<Level> LevelFiles::Read(const std::string& resource) {
    const std::optional<std::string> text = Resources::LoadText(resource);
    if (!text) return std::nullopt;
    std::string error;
    std::optional<Level> level = Level::FromJson(*text, &error);
    // A text that does not parse leaves its reason in `error`; a parsed level is asked for its own
    // fault. Either way an empty optional means that the level can be used.
    const std::optional<std::string> fault = level ? level->Fault() : error;
    if (!fault) return level;
    Log::Error(fmt::format("{}.txt cannot be read: {}", resource, *fault));
    return std::nullopt;
}

bool LevelFiles::Write(const std::string& resource, const std::string& text) {
    const std::optional<Level> level = Level::FromJson(text);
    if (!level || level->dots.empty()) {
        Log::Error("save fail null data" + text);
        return false;
    }
    return WriteInside(Resources::SourceFolder(), resource + ".txt", text);
}

bool LevelFiles::ExportAll() {
    Data::Root* root = Root::Data();
    if (!root) return false;
    const std::string tag = Root::GetPostfix().empty() ? "MASTER" : Root::GetPostfix();
    for (size_t i = 0; i < root->packs.size(); ++i) {
        Data::Pack2& pack = root->packs[i];
        // Without a postfix, a first pack called "Big Loop" has its first level in
        // MASTER/000_NORMAL/000_BigLoop/1.txt below the export folder.
        if (!ExportPack(pack, tag + "/000_NORMAL/" + ExportFolderName(i, pack.name.value_or(""))))
            return false;
    }
    return true;
}

}  // namespace pinloop
