// The theme components for plain objects, texts, sprites and tinted buttons.
#pragma once

#include "engine/render/text_mesh.h"
#include "ui/themes/zt_theme_base.h"

namespace pinloop {

// Only shows, hides and moves its object.
class ZTThemeDefault final : public ZTThemeOf<ThemeItem> {};

class ZTThemeText final : public ZTThemeTinting<ThemeItem, TextMesh> {};
// The sprite toolkit's text is the engine's.
using ZTThemeSpriteText = ZTThemeText;

class ZTThemeSprite final : public ZTThemeTinting<ThemeItemSprite, Sprite> {
public:
    bool Change(const std::string& themeName) override;

    bool dontChangeSprite = false;
};

// Sets the two colours of the `SpriteColorUpDown` on its object.
class ZTThemeColorUpDown final : public ZTThemeOf<ThemeItemColorUpDown> {
public:
    bool Change(const std::string& themeName) override;
};

}  // namespace pinloop
