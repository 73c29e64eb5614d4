// The four consent dialogs: what their controls do. Their looks and texts are in consent_layouts.cpp.
#pragma once

#include "engine/canvas/controls.h"
#include "platform/consent/zt_consent_setting.h"

namespace pinloop {

class ConsentDialog : public Component {
public:
    static void Describe(TypeInfo& type);

    // Once, before the first `Show`.
    void Initialize(const ZTConsentSetting& setting);
    virtual void Show();
    void Hide();

    void OnClickTermsOfSercvicesLink();
    void OnClickPrivacyPolicyLink();
    void OnClickAdvertisingNetworksAndTheirPartnersLink();

    // Their texts are formats: {0} is the company, {1} the privacy policy's page, {2} and {3} the e-mail
    // address.
    std::vector<Ref<canvas::Text>> labels;
    // Stands for the privacy policy's page in the labels while no help site is set up.
    std::string noPageText;

private:
    ZTConsentSetting setting_;
};

// A dialog that stands between the player and the game until the terms are agreed to.
class TermsDialog : public ConsentDialog {
public:
    static void Describe(TypeInfo& type);

    void Show() override;
    void CheckToggleStatus();
    void OnValueChangeTermsOfServiceToggle(bool) { CheckToggleStatus(); }
    void OnClickStartPlayingButton();

    Ref<canvas::Toggle> termsOfServiceToggle;
    Ref<canvas::Image> startButtonImage;
    // Not ready, and ready.
    std::array<PictureRef, 2> buttonSprites;
    Event<> OnDidClickStartPlaying;

private:
    virtual bool MayStart() const { return termsOfServiceToggle->isOn(); }
    virtual bool LooksReady() const { return MayStart(); }
    virtual void StoreAgreement() = 0;
};

class ConsentWorld final : public TermsDialog {
private:
    void StoreAgreement() override;
};

// Targeted ads are optional: the button works without them, although it lights up only for both.
class ConsentEU final : public TermsDialog {
public:
    void OnValueChangeTargetingAdsToggle(bool) { CheckToggleStatus(); }

    Ref<canvas::Toggle> targetingAdsToggle;

private:
    bool LooksReady() const override { return termsOfServiceToggle->isOn() && targetingAdsToggle->isOn(); }
    void StoreAgreement() override;
};

class ConsentKR final : public TermsDialog {
public:
    void OnClickTermsOfServiceToggle(bool) { CheckToggleStatus(); }
    void OnClickProtectionPolicyToggle(bool) { CheckToggleStatus(); }

    Ref<canvas::Toggle> protectionPolicyToggle;

private:
    bool MayStart() const override { return termsOfServiceToggle->isOn() && protectionPolicyToggle->isOn(); }
    void StoreAgreement() override;
};

// A change of the toggle is stored at once; the button only closes the dialog.
class ConsentTargetingAds final : public ConsentDialog {
public:
    static void Describe(TypeInfo& type);

    void Show() override;
    void OnClickHereLink() { OnClickPrivacyPolicyLink(); }
    void OnClickTargetingAdsToggle(bool on);
    void OnClickSaveButton() { OnDidClickSave.Raise(); }

    Ref<canvas::Toggle> targetingAdsToggle;
    Event<> OnDidClickSave;
};

}  // namespace pinloop
