// The consent gate: shows the terms dialog of the player's country, and the dialog about targeted ads.
#pragma once

#include "engine/core/event.h"
#include "engine/render/screen.h"
#include "engine/scene/component.h"

namespace pinloop {

class ConsentTargetingAds;
class TermsDialog;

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
    // Makes the dialog on first use. Its event `finished` closes the gate.
    template <class Dialog>
    void ShowDialog(Ref<Dialog>& dialog, const std::string& resource, Event<> Dialog::*finished);
    void FinishConsent();
    void UpdateUIWithOrientation(ScreenOrientation orientation);

    Ref<TermsDialog> consentEU_, consentKR_, consentWorld_;
    Ref<ConsentTargetingAds> consentTargetingAds_;
};

}  // namespace pinloop
