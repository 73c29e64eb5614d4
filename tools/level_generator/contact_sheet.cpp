/*
 * Lays the proofs out in rows of six and returns the whole SVG as text. ContactSheet gives each
 * proof the corner of its frame, in cells; from there Draw turns grid positions into pixels and
 * paints the caption, the ropes and then the pins, so that pins lie on top.
 */
#include "contact_sheet.h"

#include <fmt/format.h>

namespace pinloop {
namespace {

constexpr int kProofsPerRow = 6;
constexpr int kPixelsPerCell = 20;
constexpr Point kFrame{kColumns + 2, kRows + 3};

std::string Draw(const Proof& proof, Point corner) {
    const auto place = [corner](Point p) {
        // SVG counts downwards and the board upwards, hence the flip: in the first frame (0, 0)
        // lands on cell (1, 13), which is pixel (20, 260).
        return (corner + Point{p.x + 1, kRows + 1 - p.y}) * kPixelsPerCell;
    };
    const Point label = place({0, kRows});
    std::string svg =
        fmt::format(R"(<text x="{}" y="{}" fill="#99a">{}</text>)", label.x, label.y, proof.caption);
    for (const Rope& rope : proof.puzzle.figure.Ropes()) {
        const Point from = place(rope.segment.a);
        const Point to = place(rope.segment.b);
        svg += fmt::format(R"(<path d="M{} {}L{} {}" stroke="{}" stroke-width="{}" stroke-dasharray="{}"/>)",
                           from.x, from.y, to.x, to.y, kPalette[rope.ink].shade, 3 * rope.crossings,
                           proof.puzzle.oneWays.contains(rope.segment) ? "4" : "none");
    }
    for (Point pin : proof.puzzle.figure.Pins()) {
        svg += fmt::format(R"(<circle cx="{}" cy="{}" r="4" fill="#fff"/>)", place(pin).x, place(pin).y);
    }
    return svg + "\n";
}

}  // namespace

std::string ContactSheet(const std::vector<Proof>& proofs) {
    std::string drawings;
    int count = 0;
    for (const Proof& proof : proofs) {
        drawings += Draw(proof, {count % kProofsPerRow * kFrame.x, count / kProofsPerRow * kFrame.y});
        ++count;
    }
    // Rounds up: seven proofs give 12 / 6 = 2 rows.
    const int rows = (count + kProofsPerRow - 1) / kProofsPerRow;
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">)"
                       R"(<rect width="100%" height="100%" fill="#1b2140"/>{}</svg>)"
                       "\n",
                       kProofsPerRow * kFrame.x * kPixelsPerCell, rows * kFrame.y * kPixelsPerCell, drawings);
}

}  // namespace pinloop
