// Marks a sprite whose picture depends on the language. It behaves as any other sprite.
#pragma once

#include "engine/render/sprite.h"

namespace pinloop {

class LocaleSprite final : public Sprite {
public:
    using Sprite::Sprite;
};

}  // namespace pinloop
