/*
 * Restyles sprites and two-coloured buttons for a theme. Both overrides first let the base class
 * handle visibility, tint and offset, and stop when it returns false.
 */
#include "ui/themes/theme_components.h"

#include "ui/items/sprite_color_up_down.h"

namespace pinloop {

bool ZTThemeSprite::Change(const std::string& themeName) {
    if (!ZTThemeBase::Change(themeName)) return false;
    Sprite* sprite = target();
    const ThemeItemSprite* item = ItemFor(themeName);
    if (!sprite || !item) return false;
    if (dontChangeSprite) return true;

    if (item->collection) sprite->SetCollection(item->collection);
    // Without a name in the entry, the sprite's present name is set again, now after any change of
    // collection.
    const std::string spriteName = item->spriteName.empty() ? sprite->spriteName() : item->spriteName;
    if (!spriteName.empty()) sprite->SetSprite(spriteName);
    return true;
}

bool ZTThemeColorUpDown::Change(const std::string& themeName) {
    if (!ZTThemeBase::Change(themeName)) return false;
    auto* control = object().GetComponent<SpriteColorUpDown>();
    const ThemeItemColorUpDown* item = ItemFor(themeName);
    if (!control || !item) return false;

    control->upColor = item->color;
    control->downColor = item->downColor;
    // Sent after both colours are stored, so a listener reads the new ones.
    object().SendMessage("OnChangeTheme", {}, Receiver::Optional);
    return true;
}

}  // namespace pinloop
