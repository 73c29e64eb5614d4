// The families of generated figures. A family, a seed and a size always give the same ornament.
#pragma once

#include <string_view>
#include <vector>

#include "figure.h"

namespace pinloop {

// An ornament of about `size` ropes, painted from the middle outwards. Throws if the seed gives none.
Figure MakeOrnament(std::string_view family, int seed, int size, const std::vector<Ink>& colours);

}  // namespace pinloop
