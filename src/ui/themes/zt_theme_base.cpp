/*
 * Ties a component to the theme list and applies the part of an entry that all kinds share:
 * visibility, then colour, then offset.
 */
#include "ui/themes/zt_theme_base.h"

#include "foundation/diagnostics/debugger.h"
#include "ui/themes/zt_theme.h"

namespace pinloop {

void ZTThemeBase::Awake() { orgPos_ = transform().localPosition(); }

void ZTThemeBase::OnEnable() { ZTTheme::Instance().Register(*this); }

void ZTThemeBase::OnDestroy() { ZTTheme::Instance().Unregister(*this); }

bool ZTThemeBase::Change(const std::string& themeName) {
    // Kept even when no entry matches, so that `ResetTheme` can try the same name again later.
    themeName_ = themeName;
    const ThemeItem* item = FindItem(themeName);
    if (!item) return false;
    object().SetActive(item->enabled);
    if (!object().activeSelf()) return false;
    SetColor(item->color);
    // Counted from the waking position, so repeated changes do not add up: an offset of 5 applied
    // twice still moves the object by 5.
    if (useOffset) transform().SetLocalPosition(orgPos_ + Vec3(item->offset, 0));
    return true;
}

void ZTThemeBase::ResetTheme() {
    if (themeName_.empty()) return Debugger::Log("ThemeName is null.");
    Change(themeName_);
}

const ThemeItem* ZTThemeBase::FindItem(std::string_view themeName) const {
    for (const ThemeItem* item : ThemeItems()) {
        if (item && item->themeName == themeName) return item;
    }
    return nullptr;
}

}  // namespace pinloop
