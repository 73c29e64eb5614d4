// A developer's tool that gathers each pack's level files into one JSON file.
#pragma once

#include "engine/runtime/routine.h"

namespace pinloop {

// Writes Assets/Data/text/MASTER/[<data set>/]<pack>_package.txt in the data folder, a level a frame.
Routine LevelExporter();

}  // namespace pinloop
