// The menus' music: a lullaby for music box, harp and pad that loops without a seam.
#pragma once

#include "track.h"

namespace pinloop {

Track RenderMenuMusic();

}  // namespace pinloop
