// Loads and holds the current set of level data. The game knows it as `Root`.
#pragma once

#include <filesystem>
#include <memory>

#include "puzzle/data/level_data.h"

namespace pinloop {

class DataContainer final {
public:
    using Set = ::pinloop::Data::Root;

    static void Describe(TypeInfo& type);

    // Decoded on first use; null when that fails. A reload ends the life of all that these three gave out.
    static Set* Data();
    // Null when there is none. Both count from 0; pack -k stands for time-attack pack k - 1.
    static ::pinloop::Data::Pack2* FindPack(int pack);
    static ::pinloop::Data::Level2* FindLevel(int pack, int level);

    // Chooses the set for the next load: "" for the default one, "A" or "B".
    static void SetPostfix(const std::string& postfix);
    static std::string GetPostfix();
    static void Reload();
    // Only reports on the file, and drops the loaded set: the next `Data` decodes the resource again.
    static void LoadBinaryFromFile(const std::string& path);

    // The encoded resource. Loading logs a failure and gives null.
    static std::shared_ptr<Set> LoadBinary();
    // Writes `BinaryPath()`. Saving logs a failure and gives false.
    static bool SaveBinary(const Set& root);
    static std::filesystem::path BinaryPath();

    // The JSON authoring form, through `JsonFileSystem`. Missing files give an empty set, faulty ones null.
    static std::shared_ptr<Set> Load();
    // Also gives every object its key.
    static bool Save(Set& root);
};

using Root = DataContainer;

}  // namespace pinloop
