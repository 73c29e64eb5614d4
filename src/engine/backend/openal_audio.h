// The sound card, through OpenAL.
#pragma once

#include <memory>

#include "engine/backend/backend.h"

namespace pinloop {

// The silent device when there is no sound card.
std::unique_ptr<AudioDevice> OpenSoundCard();

}  // namespace pinloop
