/*
 * Reads the themes from JSON settings, holds the current name and passes it on to the registered
 * components. A component gets the theme when it registers, and again whenever `SetThemeName`
 * brings a different name. Sprite collections are paired across themes purely by their position in
 * each list.
 */
#include "ui/themes/zt_theme.h"

#include "engine/data/json.h"
#include "engine/data/resources.h"
#include "engine/runtime/state.h"
#include "foundation/diagnostics/debugger.h"
#include "ui/themes/zt_theme_base.h"

namespace pinloop {
namespace {

// A theme without "themeName" throws here, and the constructor catches it; missing "collections"
// just leave the list empty.
ThemeInfo ReadTheme(const Json& json) {
    ThemeInfo theme{json.at("themeName").get<std::string>()};
    for (const Json& collection : json.value("collections", Json::array())) {
        theme.collections.push_back(std::make_shared<SpriteCollection>(collection.get<SpriteCollection>()));
    }
    return theme;
}

}  // namespace

ZTTheme& ZTTheme::Instance() { return State<ZTTheme>(); }

ZTTheme::ZTTheme() : ZTTheme(Resources::LoadText(themeSettingsAssetName).value_or("{}")) {}

ZTTheme::ZTTheme(std::string_view settings) {
    try {
        // Text that does not parse becomes a null value, on which `value` throws, so it ends in
        // the same handler as a field of the wrong type.
        const Json json = ParseJson(settings).value_or(Json());
        for (const Json& theme : json.value("themeInfos", Json::array()))
            themeInfos.push_back(ReadTheme(theme));
        currentThemeName_ = json.value("currentThemeName", "");
    } catch (const Json::exception& error) {
        Debugger::LogError(std::string("ZTTheme.Instance - The settings are unreadable : ") + error.what());
        // Drops the themes read before the error, so that one bad entry leaves no partial list.
        themeInfos.clear();
    }
    if (currentThemeName_.empty() && !themeInfos.empty()) currentThemeName_ = themeInfos.front().themeName;
}

void ZTTheme::SetThemeName(const std::string& themeName) {
    if (themeName == currentThemeName_) return;
    // Stored before the loop: a component that registers during it is not in the copy, and takes
    // the new name from `Register` instead.
    currentThemeName_ = themeName;
    // Showing an object can wake components that register themselves.
    for (const Ref<ZTThemeBase>& component : std::vector(themeItems_)) {
        if (component) component->Change(currentThemeName_);
    }
}

bool ZTTheme::ContainsTheme(std::string_view themeName) const { return Find(themeName) != nullptr; }

std::shared_ptr<const SpriteCollection> ZTTheme::GetCollection(
    std::string_view themeName, std::shared_ptr<const SpriteCollection> current) const {
    for (const ThemeInfo& theme : themeInfos) {
        // Compares pointers, not contents, so `current` must be one of the objects held in
        // `themeInfos`. If it is second in "day", the second of "night" is returned; a shorter
        // list there gives back `current` without a warning.
        const auto found = std::ranges::find(theme.collections, current);
        if (found == theme.collections.end()) continue;
        const auto position = static_cast<size_t>(found - theme.collections.begin());
        const ThemeInfo* wanted = Find(themeName);
        return wanted && position < wanted->collections.size() ? wanted->collections[position] : current;
    }
    Debugger::LogWarning(themeInfos.empty() ? "Can't find theme item." : "Can't find pair theme collection.");
    return current;
}

void ZTTheme::Register(ZTThemeBase& component) {
    const Ref<ZTThemeBase> added(component);
    // Runs again on each enabling, so a component is listed once but restyled every time.
    if (std::ranges::find(themeItems_, added) == themeItems_.end()) themeItems_.push_back(added);
    if (!currentThemeName_.empty()) component.Change(currentThemeName_);
}

void ZTTheme::Unregister(const ZTThemeBase& component) {
    // Also sweeps out references that have become empty.
    std::erase_if(themeItems_,
                  [&](const Ref<ZTThemeBase>& item) { return !item || item.get() == &component; });
}

const ThemeInfo* ZTTheme::Find(std::string_view themeName) const {
    // The first of two themes with the same name wins. The pointer is good only until `themeInfos`
    // changes.
    const auto found = std::ranges::find(themeInfos, themeName, &ThemeInfo::themeName);
    return found == themeInfos.end() ? nullptr : &*found;
}

void ZTThemeHelper::Describe(TypeInfo& type) {
    type.Static("ThemeName", &ThemeName)
        .Static("SetThemeName", &SetThemeName)
        .Static("ContainsTheme", &ContainsTheme);
}

}  // namespace pinloop
