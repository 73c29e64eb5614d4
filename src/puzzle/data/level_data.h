// The shipped levels, as one read-only tree. A text that the data does not hold is absent, not empty.
#pragma once

#include <vector>

#include "puzzle/data/context_holder.h"
#include "puzzle/level/level.h"

namespace pinloop::Data {

struct EmptyRecord {
    static std::optional<EmptyRecord> FromJson(std::string_view json);
    std::string ToJson() const { return "{}"; }
};

struct LevelRecord {
    static std::optional<LevelRecord> FromJson(std::string_view json);
    std::string ToJson() const;

    // The level was cleared without an undo.
    bool perfect = false;
};

struct GameData final : ContextHolder<EmptyRecord> {
    std::optional<std::string> dataString;
    int dataInt = 0;
};

struct ViaColors2 final : ContextHolder<EmptyRecord> {
    int fromx = 0, fromy = 0, tox = 0, toy = 0;
    std::optional<std::string> colorName;
};

struct Level2 final : ContextHolder<LevelRecord> {
    std::optional<std::string> author;
    std::vector<int> dots, attr, x, y;
    std::vector<ViaColors2> viaColors2;
    float normalx = 0, normal = 0, sizex = 0, sizey = 0;
};

struct Pack2 final : ContextHolder<EmptyRecord> {
    bool AllPerfectClear();

    int packIdx = 0;
    std::optional<std::string> name;
    std::vector<Level2> levels;
};

struct Root final {
    std::optional<GameData> gameData;
    std::vector<Pack2> packs;
    std::vector<Pack2> timeattackPacks;
};

// The level in the form that the board draws.
Level Conv(const Level2& level);
// The other way, without a key or an author.
Level2 ToLevel2(const Level& level);

}  // namespace pinloop::Data
