// The settings popup: the switches, and the ways to rate the game, to write to us and to opt out of ads.
#pragma once

#include <array>

#include "engine/scene/scene_object.h"
#include "puzzle/screen_names.h"
#include "ui/scene/handlers.h"

namespace pinloop {

class SpriteUIItem;

class SettingsPopupHandler final : public Component, public IPopupWnd {
public:
    static constexpr const char* kName = screen_name::kSettingsPopup;
    enum Switch { kSound, kMusic, kNotifications };

    static void Describe(TypeInfo& type);

    // By `Switch`: the mark that strikes its icon through while it is off.
    std::array<Ref<SceneObject>, 3> strokes;
    Ref<SceneObject> btnChangeConsentStatus;

private:
    void DoDataExchange() override {}
    void OnEnterPopup(const Any&) override { InvalidateIcons(); }
    void OnLeavePopup() override {}
    void OnEscape() override;
    void OnClick(SpriteUIItem& item);

    void InvalidateIcons();
};

}  // namespace pinloop
