/*
 * Checks a level and prepares its path for drawing. Its arrays run in parallel, one entry for each
 * point, so the operations here rely on the equal lengths that Fault tests. Normalize shifts the
 * rows and keeps the shift in `normal`, which GetSectorColor takes off again to look up colours by
 * the old rows.
 */
#include "puzzle/level/level.h"

#include <fmt/format.h>

#include "puzzle/level/palette.h"

namespace pinloop {
namespace {

// Far beyond any real level: they keep damaged data from costing time and memory.
constexpr int kMaxGridSize = 64;
constexpr size_t kMaxPoints = 1024;

bool IsGridSize(int cells) { return cells > 0 && cells <= kMaxGridSize; }

// The values must not be empty, since minmax has no result for an empty range.
int SumOfExtremes(const std::vector<int>& values) {
    const auto [least, greatest] = std::ranges::minmax(values);
    return least + greatest;
}

}  // namespace

Level::Level(int width, int height, size_t size)
    : dots(size), attr(size), x(size), y(size), sizex(width), sizey(height) {}

std::optional<std::string> Level::Fault() const {
    const size_t points = x.size();
    // The lengths are compared first because path(), used further down, reads y at the indices of
    // x.
    if (y.size() != points || attr.size() != points || dots.size() != points) {
        return "the arrays dots, attr, x and y differ in length";
    }
    if (points == 0) return "the path is empty";
    if (points > kMaxPoints) return fmt::format("the path has more than {} points", kMaxPoints);
    if (!IsGridSize(sizex) || !IsGridSize(sizey)) {
        return fmt::format("a grid cannot be {} by {} cells", sizex, sizey);
    }
    for (const Cell& point : path()) {
        if (point.x < 0 || point.x >= sizex || point.y < 0 || point.y >= sizey) {
            return fmt::format("the point {} lies outside the grid", CellName(point));
        }
    }
    return std::nullopt;
}

Path Level::path() const {
    Path points(x.size());
    for (size_t i = 0; i < points.size(); ++i) points[i] = {x[i], y[i]};
    return points;
}

void Level::RemoveDupplicated() {
    // The points are copied before the arrays are packed in place, so that all four are judged by
    // the same original points. Of the points A, A, B, the entries 0 and 2 stay in each array.
    const Path points = path();
    for (std::vector<int>* column : {&dots, &attr, &x, &y}) {
        size_t kept = 0;
        for (size_t i = 0; i < points.size(); ++i) {
            if (i == 0 || points[i] != points[i - 1]) (*column)[kept++] = (*column)[i];
        }
        column->resize(kept);
    }
}

void Level::Normalize() {
    if (x.empty()) return;
    // With 16 rows and a path in rows 2 to 5, this is 8 - 7 / 2 = 5, which moves the path to rows
    // 7 to 10. A second call would then set `normal` to 0, and the colours would no longer be
    // found. Columns stay as they are, since centring them can take half a cell: columns 1 to 3 of
    // 9 give 2.5.
    normal = sizey / 2 - SumOfExtremes(y) / 2;
    for (int& row : y) row += normal;
    normalx = static_cast<float>(sizex - SumOfExtremes(x)) * 0.5f;
}

std::string_view Level::GetSectorColor(const Move& segment) const {
    // With a `normal` of 5, a segment in row 7 is looked up in row 2.
    const Cell shift{0, normal};
    const Vec2 a(segment.from - shift), b(segment.to - shift);
    for (auto section = viaColors2.rbegin(); section != viaColors2.rend(); ++section) {
        const Vec2 from{section->fromx, section->fromy}, to{section->tox, section->toy};
        // The result points into this level's own text, so it must not outlive the section or a
        // change to it.
        if ((from == a && to == b) || (from == b && to == a)) return section->colorName;
    }
    return Palette::kDefaultName;
}

}  // namespace pinloop
