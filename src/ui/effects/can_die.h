// A marker for objects that may be removed; it does nothing itself.
#pragma once

#include "engine/scene/component.h"

namespace pinloop {

class CanDie final : public Component {};

}  // namespace pinloop
