// The consent gate: shows the terms dialog of the player's country, and the dialog about targeted ads.
#pragma once

#include "engine/render/screen.h"
#include "engine/scene/component.h"

namespace pinloop {

class ConsentDialog;

// The scene is locked while a dialog is up. Its controls are named "toggleTerms", "togglePolicy" (Korea),
// "toggleAds" (the EU, targeted ads), "btnStartPlaying" and "btnSave" (targeted ads).
class ZTConsent final : public Component {
public:
    static void Describe(TypeInfo& type);

    // The callback runs once, when the terms are agreed to: inside the call when they already are.
    static void Begin(Action callback);
    // The callback, which may be null, runs when the player has pressed save.
    static void ShowOptOutAdsSetting(Action callback);
    static ZTConsent& Instance();

private:
    void OnEnable() override;

    void ShowTOSKR(ScreenOrientation orientation);
    void ShowTOSEU(ScreenOrientation orientation);
    void ShowTOSWorld();
    void ShowTargetingAds();
    void ShowDialog(Ref<ConsentDialog>& dialog, const std::string& resource);
    void FinishConsent();
    void UpdateUIWithOrientation(ScreenOrientation orientation);

    Ref<ConsentDialog> consentEU_, consentKR_, consentWorld_, consentTargetingAds_;
};

}  // namespace pinloop
