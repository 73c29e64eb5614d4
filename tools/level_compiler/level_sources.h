// Gathers the designers' level files into a data set.
#pragma once

#include "puzzle/data/level_data.h"

namespace pinloop {

// Reads "packlist", the folders "pack1", "pack2"... that it names, and every folder "timeattack1",
// "timeattack2"... from the resources. Throws with a line for each faulty file.
Data::Root ReadLevelSources();

}  // namespace pinloop
