/*
 * Gives the consent dialogs their behaviour: filling in texts, opening links, and storing the
 * player's answers. A terms dialog redraws its button at each toggle change, and on a valid tap
 * stores the agreement before raising its event, so listeners already read the new flags. The
 * targeted ads dialog stores each change at once instead.
 */
#include "platform/consent/consent_dialogs.h"

#include <fmt/format.h>

#include "engine/data/prefs.h"
#include "platform/core/platform.h"
#include "services/stand_in/browser.h"

namespace pinloop {

void ConsentDialog::Describe(TypeInfo& type) {
    type.Method("OnClickTermsOfSercvicesLink", &ConsentDialog::OnClickTermsOfSercvicesLink)
        .Method("OnClickPrivacyPolicyLink", &ConsentDialog::OnClickPrivacyPolicyLink)
        .Method("OnClickAdvertisingNetworksAndTheirPartnersLink",
                &ConsentDialog::OnClickAdvertisingNetworksAndTheirPartnersLink);
}

void ConsentDialog::Initialize(const ZTConsentSetting& setting) {
    setting_ = setting;
    const std::string& privacyPage =
        Browser::CanOpen(setting.privacyPolicyURL) ? setting.privacyPolicyURL : noPageText;
    // Each label holds its own format and is overwritten with the result, so the placeholders are
    // gone after one pass; a second call could not put in other settings.
    for (const auto& label : labels) {
        label->text = fmt::format(fmt::runtime(label->text), setting.companyDisplayName, privacyPage,
                                  setting.emailAddressForCRM, setting.emailAddressForCRM);
    }
}

void ConsentDialog::Show() { object().SetActive(true); }

void ConsentDialog::Hide() { object().SetActive(false); }

void ConsentDialog::OnClickTermsOfSercvicesLink() { Browser::Open(setting_.termsOfServiceURL); }

void ConsentDialog::OnClickPrivacyPolicyLink() { Browser::Open(setting_.privacyPolicyURL); }

void ConsentDialog::OnClickAdvertisingNetworksAndTheirPartnersLink() {
    Browser::Open(setting_.advertisingPartnersURL);
}

void TermsDialog::Describe(TypeInfo& type) {
    ConsentDialog::Describe(type);
    type.Method("OnClickStartPlayingButton", &TermsDialog::OnClickStartPlayingButton);
}

void TermsDialog::Show() {
    // The toggles may have any state when the dialog opens, so the picture is brought in line with
    // them first.
    CheckToggleStatus();
    ConsentDialog::Show();
}

// Picture only. In the EU dialog with terms on and ads off, `LooksReady` is false and picture 0
// shows, yet `MayStart` is true and the tap counts.
void TermsDialog::CheckToggleStatus() { startButtonImage->picture = buttonSprites[LooksReady() ? 1 : 0]; }

void TermsDialog::OnClickStartPlayingButton() {
    // The button still takes taps while it looks disabled, so the check is made here.
    if (!MayStart()) return;
    StoreAgreement();
    OnDidClickStartPlaying.Raise();
}

void ConsentWorld::StoreAgreement() { Platform::SetIsTOSAgreed(true); }

void ConsentEU::StoreAgreement() {
    Platform::SetIsTOSAgreed(true);
    // An untouched or cleared toggle is stored as a refusal.
    Platform::SetIsTargetingAdsAgreed(targetingAdsToggle->isOn());
}

// Under the older key, which the next reading of the terms flag carries over.
void ConsentKR::StoreAgreement() {
    Prefs::SetIntAndSave(Platform::KeyOf(Platform::CONSENT_DEPRECATED::ZT_TermsAgree), 1);
}

void ConsentTargetingAds::Describe(TypeInfo& type) {
    ConsentDialog::Describe(type);
    type.Method("OnClickHereLink", &ConsentTargetingAds::OnClickHereLink)
        .Method("OnClickSaveButton", &ConsentTargetingAds::OnClickSaveButton);
}

void ConsentTargetingAds::Show() {
    targetingAdsToggle->SetOn(Platform::IsTargetingAdsAgreed());
    ConsentDialog::Show();
}

// `Show` moves the toggle too, and that is no new answer of the player's.
void ConsentTargetingAds::OnClickTargetingAdsToggle(bool on) {
    if (on != Platform::IsTargetingAdsAgreed()) Platform::SetIsTargetingAdsAgreed(on);
}

}  // namespace pinloop
