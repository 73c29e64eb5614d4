// The list of themes, the current one, and the components that follow it.
#pragma once

#include "engine/render/sprite.h"

namespace pinloop {

class ZTThemeBase;

struct ThemeInfo {
    std::string themeName;
    // Those at the same position in two themes stand for each other.
    std::vector<std::shared_ptr<const SpriteCollection>> collections;
};

// It starts from the optional resource "ZTThemeSettings", with the first theme unless that names another:
//
//     {"currentThemeName": "night",
//      "themeInfos": [{"themeName": "night", "collections": [{"tile": "ui/tile_open"}]}]}
//
// The choice is not saved.
class ZTTheme final {
public:
    static constexpr const char* themeSettingsAssetName = "ZTThemeSettings";

    static ZTTheme& Instance();

    ZTTheme();
    // Unreadable settings are logged and give no themes.
    explicit ZTTheme(std::string_view settings);

    const std::string& ThemeName() const { return currentThemeName_; }
    // Another name restyles every registered component.
    void SetThemeName(const std::string& themeName);
    bool ContainsTheme(std::string_view themeName) const;
    // The counterpart of `current` in that theme, or `current` itself when there is none.
    std::shared_ptr<const SpriteCollection> GetCollection(
        std::string_view themeName, std::shared_ptr<const SpriteCollection> current) const;

    // The component takes the current theme at once.
    void Register(ZTThemeBase& component);
    void Unregister(const ZTThemeBase& component);

    std::vector<ThemeInfo> themeInfos;

private:
    const ThemeInfo* Find(std::string_view themeName) const;

    std::string currentThemeName_;
    std::vector<Ref<ZTThemeBase>> themeItems_;
};

class ZTThemeHelper final {
public:
    static void Describe(TypeInfo& type);

    static std::string ThemeName() { return ZTTheme::Instance().ThemeName(); }
    static void SetThemeName(const std::string& themeName) { ZTTheme::Instance().SetThemeName(themeName); }
    static bool ContainsTheme(std::string_view themeName) {
        return ZTTheme::Instance().ContainsTheme(themeName);
    }
};

}  // namespace pinloop
