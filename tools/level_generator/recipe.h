// One line of a pack's plan: which figure a level shows and how it is made into a puzzle.
#pragma once

#include <string>
#include <vector>

#include "pictures.h"
#include "puzzle.h"

namespace pinloop {

struct Recipe {
    // The name of a picture or of a family of ornaments.
    std::string subject;
    int seed = 0;
    int size = 24;
    std::vector<Ink> colours{InkNamed("yellow"), InkNamed("sky"), InkNamed("white")};
    int doubles = 0;
    int arrows = 0;
};

// Reads a line such as "bloom seed=7 size=24 colours=yellow,sky doubles=2 arrows=4".
Recipe ParseRecipe(const std::string& line);
Puzzle Cook(const Recipe& recipe, const Pictures& pictures);

}  // namespace pinloop
