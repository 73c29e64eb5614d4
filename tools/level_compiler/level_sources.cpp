/*
 * Turns text lists and JSON levels from the resources into one data set, or into one exception.
 * ReadAll goes from the pack lists to the folders to the single levels, and a step that fails
 * calls Refuse and lets the others carry on. The faults pile up in faults_ and are thrown together
 * at the end, so one run reports them all and no partial set gets out.
 */
#include "level_sources.h"

#include <fmt/format.h>

#include "engine/core/text.h"
#include "engine/data/resources.h"
#include "puzzle/rules/level_check.h"

namespace pinloop {
namespace {

constexpr const char* kAuthor = "Pinloop";

class SourceReader final {
public:
    Data::Root ReadAll() {
        Data::Root root;
        root.gameData.emplace();
        for (const std::string& name : ReadList("packlist")) AddPack(root.packs, "pack", name);
        // Numbering stops at the first folder that lists nothing: with timeattack1 and
        // timeattack3, only the first is read.
        for (int number = 1; !Resources::List(fmt::format("timeattack{}", number)).empty(); ++number) {
            AddPack(root.timeattackPacks, "timeattack", fmt::format("TimeAttack{}", number));
        }
        if (!faults_.empty()) throw std::runtime_error(Join(faults_, "\n"));
        return root;
    }

private:
    void Refuse(const std::string& resource, const std::string& reason) {
        faults_.push_back(fmt::format("{}.txt: {}", resource, reason));
    }

    std::vector<std::string> ReadList(const std::string& resource) {
        std::vector<std::string> names = Split(Resources::LoadText(resource).value_or(""), '\n');
        std::erase(names, "");
        if (names.empty()) Refuse(resource, "the list is missing or empty");
        return names;
    }

    void AddPack(std::vector<Data::Pack2>& packs, std::string_view folderStem, const std::string& name) {
        Data::Pack2& pack = packs.emplace_back();
        // Taken after the pack is added, so numbers start at 1. They choose the folder too: the
        // second line of packlist is read from pack2/, whatever name it gives.
        pack.packIdx = static_cast<int>(packs.size());
        pack.name = name;
        const std::string folder = fmt::format("{}{}/", folderStem, pack.packIdx);
        for (const std::string& level : ReadList(folder + "filelist")) AddLevel(pack, folder + level);
    }

    void AddLevel(Data::Pack2& pack, const std::string& resource) {
        const std::optional<std::string> text = Resources::LoadText(resource);
        if (!text) return Refuse(resource, "the file is missing");
        std::string error;
        const std::optional<Level> level = Level::FromJson(*text, &error);
        if (!level) return Refuse(resource, error);
        if (const std::optional<std::string> fault = FindFault(*level)) return Refuse(resource, *fault);
        pack.levels.emplace_back(Data::ToLevel2(*level)).author = kAuthor;
    }

    std::vector<std::string> faults_;
};

}  // namespace

Data::Root ReadLevelSources() { return SourceReader().ReadAll(); }

}  // namespace pinloop
