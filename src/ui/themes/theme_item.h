// How one object looks in one theme.
#pragma once

#include "engine/render/sprite.h"

namespace pinloop {

struct ThemeItem {
    virtual ~ThemeItem() = default;

    std::string themeName;
    // Off, the object is hidden in this theme.
    bool enabled = true;
    Color color = Colors::kWhite;
    Vec2 offset{0, 0};
};

struct ThemeItemColorUpDown final : ThemeItem {
    Color downColor = Colors::kWhite;
};

struct ThemeItemSprite final : ThemeItem {
    // Null keeps the sprite's collection, and an empty name its name.
    std::shared_ptr<const SpriteCollection> collection;
    std::string spriteName;
};

}  // namespace pinloop
