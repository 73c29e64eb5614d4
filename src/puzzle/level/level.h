// A level as the board and the editor hold it: one answer path, and the colours of the finished drawing.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/level/cell.h"

namespace pinloop {

// The values of `Level::attr`. `DUAL` is only a note: a segment is double when the path crosses it twice.
enum ATTRIBUTE { NORMAL = 0, ONE_WAY = 1, DUAL = 2 };

// The colour of one segment, in the rows that the level had before `Normalize`.
struct ViaColors2 {
    float fromx = 0, fromy = 0, tox = 0, toy = 0;
    std::string colorName;

    bool operator==(const ViaColors2&) const = default;
};

struct Level {
    // The grid that levels are made on.
    static constexpr int kColumns = 9, kRows = 16;

    Level() = default;
    // A path of `size` points, all at the origin.
    Level(int width, int height, size_t size);

    // The form of the level files. Nothing for any other text; `error` then says why.
    static std::optional<Level> FromJson(std::string_view text, std::string* error = nullptr);
    std::string ToJson() const;

    // Why the level cannot be drawn. The operations below are for a level without a fault.
    std::optional<std::string> Fault() const;

    Path path() const;
    // Drops every point that repeats the one before it.
    void RemoveDupplicated();
    // Moves the path to the middle rows, and works out the shift that centres it sideways.
    void Normalize();
    // The last section that names the segment decides; "white" without one.
    std::string_view GetSectorColor(const Move& segment) const;

    bool operator==(const Level&) const = default;

    // One entry for each point of the path. `attr[i]` describes the segment from point i to the next.
    std::vector<int> dots, attr, x, y;
    std::vector<ViaColors2> viaColors2;
    int sizex = 0, sizey = 0;
    // The rows that `Normalize` added, and the columns by which the dots are drawn to the right.
    int normal = 0;
    float normalx = 0;
};

}  // namespace pinloop
