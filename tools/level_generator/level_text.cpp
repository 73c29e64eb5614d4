/*
 * Turns a puzzle into one line of JSON. The answer becomes parallel lists with one entry per
 * position, and the ropes become a list of coloured sections. Both get the same lift, without
 * which the answer would no longer lie on its ropes.
 */
#include "level_text.h"

#include <fmt/format.h>

namespace pinloop {
namespace {

constexpr int kEditorRows = 16;
constexpr int kPlain = 0;
constexpr int kOneWay = 1;

std::string SectionText(const Rope& rope, int lift) {
    const auto& [from, to] = rope.segment;
    return fmt::format(R"({{"fromx":{},"fromy":{},"tox":{},"toy":{},"colorName":"{}"}})", from.x,
                       from.y + lift, to.x, to.y + lift, kPalette[rope.ink].name);
}

}  // namespace

// Rows 0 to 9 give a lift of 8 - 5 = 3 and land on rows 3 to 12, with three of the sixteen rows
// free on either side.
std::string LevelText(const Puzzle& puzzle) {
    const Bounds bounds = puzzle.figure.Extent();
    // The editor shows the rows as they are stored, so the figure is stored in the middle of its grid.
    const int lift = kEditorRows / 2 - (bounds.low.y + bounds.high.y + 1) / 2;
    const Polyline& answer = puzzle.answer;
    std::vector<int> attributes, columns, rows;
    for (size_t i = 0; i < answer.size(); ++i) {
        // The mark sits on the position a step leaves from. The last position starts no step, so
        // the bound is tested before i + 1 is read.
        const bool oneWay = i + 1 < answer.size() && puzzle.oneWays.contains({answer[i], answer[i + 1]});
        attributes.push_back(oneWay ? kOneWay : kPlain);
        columns.push_back(answer[i].x);
        rows.push_back(answer[i].y + lift);
    }
    std::vector<std::string> sections;
    for (const Rope& rope : puzzle.figure.Ropes()) sections.push_back(SectionText(rope, lift));
    return fmt::format(R"({{"dots":[{}],"attr":[{}],"x":[{}],"y":[{}],"viaColors2":[{}],)"
                       R"("sizex":{},"sizey":{},"normal":0,"normalx":0}})"
                       "\n",
                       fmt::join(std::vector<int>(answer.size()), ","), fmt::join(attributes, ","),
                       fmt::join(columns, ","), fmt::join(rows, ","), fmt::join(sections, ","), kColumns,
                       kEditorRows);
}

}  // namespace pinloop
