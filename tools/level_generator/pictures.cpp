/*
 * Reads the picture book line by line. A word ending in a colon names the picture to which the
 * following lines add, and a repeated name continues the earlier picture. Other lines give a
 * colour and the positions that a line joins.
 */
#include "pictures.h"

#include <sstream>

#include "symmetry.h"

namespace pinloop {
namespace {

// Each character is one coordinate, so "3a" means column 3, row 10.
Point ParsePoint(const std::string& word) {
    constexpr std::string_view kDigits = "0123456789ab";
    if (word.size() == 2) {
        const Point p{static_cast<int>(kDigits.find(word[0])), static_cast<int>(kDigits.find(word[1]))};
        if (OnBoard(p)) return p;
    }
    throw std::runtime_error(word + " is not a position on the board");
}

void DrawLine(Figure& picture, std::string colour, std::istream& positions) {
    // The star asks for the mirrored copy as well and must come off before the colour is looked
    // up.
    const bool mirrored = colour.ends_with('*');
    if (mirrored) colour.pop_back();
    Polyline line;
    for (std::string word; positions >> word;) line.push_back(ParsePoint(word));
    // Equal neighbours would make a rope of no length; coming back to a position later is allowed.
    if (std::ranges::adjacent_find(line) != line.end()) throw std::runtime_error("a line repeats a position");
    for (Segment segment : Repeat(line, mirrored ? LeftRightMirror() : Symmetry{Motion{}})) {
        picture.Draw(segment, InkNamed(colour));
    }
}

}  // namespace

Pictures ReadPictures(std::istream& book) {
    Pictures pictures;
    std::string name;
    for (std::string line; std::getline(book, line);) {
        std::istringstream words(line);
        std::string first;
        if (!(words >> first) || first.starts_with('#')) continue;
        if (first.ends_with(':')) {
            name = first.substr(0, first.size() - 1);
            continue;
        }
        try {
            DrawLine(pictures[name], first, words);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error("picture " + name + ": " + error.what());
        }
    }
    return pictures;
}

}  // namespace pinloop
