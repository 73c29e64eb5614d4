/*
 * Builds the consent object and its dialogs as templates, which `ZTConsent` later instantiates by
 * name. Each dialog builder adds its component first, then fills a `ConsentPage` from top to
 * bottom, so the order of the calls is the order on screen. Controls are tied to the dialog's
 * methods on the way, and texts with placeholders go into `labels`, where
 * `ConsentDialog::Initialize` fills them in.
 */
#include "platform/consent/consent_layouts.h"

#include "engine/canvas/canvas.h"
#include "engine/data/resources.h"
#include "platform/consent/consent_dialogs.h"
#include "platform/consent/consent_page.h"
#include "platform/consent/zt_consent.h"

namespace pinloop {
namespace {

// In front of the game's own canvases.
constexpr int kSortingOrder = 100;

// These texts must stay true to what the stand-ins do.
constexpr const char* kTermsText =
    "Pinloop is made by {0}. Your progress and play statistics are kept on this device, and nothing is sent "
    "anywhere unless you set up a server. Ads and purchases are only tests: no money is charged.";
constexpr const char* kPersonalText =
    "With your permission, {0} may ask for ads that match your interests. You can change this later in the "
    "settings.";
constexpr const char* kAdChoicesText =
    "With your permission, {0} may ask for ads that match your interests. The ads in this game are only "
    "tests, so nothing about you leaves this device either way.";
// Uses all four placeholders. {2} and {3} both become the e-mail address, once for questions and
// once for withdrawing consent.
constexpr const char* kKoreanTermsText =
    "Pinloop는 {0}에서 만든 게임입니다. 광고와 결제는 테스트용이며 요금이 청구되지 않습니다.\n"
    "\n"
    "수집 항목: 진행 상황, 이용 기록, 기기 식별자\n"
    "이용 목적: 게임 저장, 이용 통계, 오류 분석\n"
    "보관 기간: 게임 데이터를 삭제할 때까지\n"
    "\n"
    "모든 정보는 이 기기에만 저장되며, 서버를 직접 설정하지 않는 한 외부로 전송되지 않습니다.\n"
    "\n"
    "개인정보 처리방침: {1}\n"
    "문의: {2}\n"
    "동의 철회: {3}";
// Takes the place of {1} when the privacy policy's address cannot be opened. The English texts
// have no {1}, so only the Korean dialog sets it.
constexpr const char* kKoreanNoPageText = "연결된 웹사이트 없음";

void AddPartnersLink(ConsentPage& page, ConsentDialog& dialog) {
    page.AddLink("linkPartners", "Ad partners")
        .onClick.Add(&dialog, &ConsentDialog::OnClickAdvertisingNetworksAndTheirPartnersLink);
}

// The part that the world and EU dialogs share. The three links are added without anything between
// them, which keeps them in one row.
void AddEnglishTerms(ConsentPage& page, TermsDialog& dialog) {
    dialog.labels.emplace_back(page.AddText(kTermsText, 6, 34));
    page.AddLink("linkTerms", "Terms of Service")
        .onClick.Add(&dialog, &ConsentDialog::OnClickTermsOfSercvicesLink);
    page.AddLink("linkPrivacy", "Privacy Policy")
        .onClick.Add(&dialog, &ConsentDialog::OnClickPrivacyPolicyLink);
    AddPartnersLink(page, dialog);
    dialog.termsOfServiceToggle =
        page.AddToggle("toggleTerms", "I agree to the Terms of Service", "and have read the Privacy Policy");
    dialog.termsOfServiceToggle->onValueChanged.Add(&dialog, &TermsDialog::OnValueChangeTermsOfServiceToggle);
}

void AddStartButton(ConsentPage& page, TermsDialog& dialog, const std::string& text) {
    canvas::Button& button = page.AddButton("btnStartPlaying", text);
    button.onClick.Add(&dialog, &TermsDialog::OnClickStartPlayingButton);
    // `AddButton` puts the picture and the button on the same object, so the image is found there.
    dialog.startButtonImage = button.object().GetComponent<canvas::Image>();
    // Index 0 is not ready and 1 is ready, as `CheckToggleStatus` expects. The ready picture is
    // the one the button was made with, so it is read here, before any check can swap it.
    dialog.buttonSprites = {Resources::LoadPicture("ui/button_disabled"), dialog.startButtonImage->picture};
}

void BuildConsent(SceneObject& root) {
    // The canvas goes first because `ZTConsent` reads the object's `CanvasScaler` when it is
    // enabled.
    Canvas::AddTo(root, kSortingOrder);
    root.AddComponent<ZTConsent>();
}

void BuildWorld(SceneObject& root) {
    auto& dialog = root.AddComponent<ConsentWorld>();
    ConsentPage page(root, ConsentPage::Backdrop::Sky, "Welcome!");
    page.AddIllustration();
    AddEnglishTerms(page, dialog);
    AddStartButton(page, dialog, "Start playing");
}

void BuildEU(SceneObject& root) {
    auto& dialog = root.AddComponent<ConsentEU>();
    ConsentPage page(root, ConsentPage::Backdrop::Sky, "Welcome!");
    AddEnglishTerms(page, dialog);
    dialog.labels.emplace_back(page.AddText(kPersonalText, 4, 34));
    dialog.targetingAdsToggle =
        page.AddToggle("toggleAds", "Allow personalised ads", "Optional: you can start without this");
    // This handler only redraws the start button. The answer is stored when the player starts,
    // unlike in the ad choices dialog, where the toggle stores it at once.
    dialog.targetingAdsToggle->onValueChanged.Add(&dialog, &ConsentEU::OnValueChangeTargetingAdsToggle);
    AddStartButton(page, dialog, "Start playing");
}

void BuildKorean(SceneObject& root) {
    auto& dialog = root.AddComponent<ConsentKR>();
    // Set while the template is built, so it is there when `Initialize` fills in the labels.
    dialog.noPageText = kKoreanNoPageText;
    ConsentPage page(root, ConsentPage::Backdrop::Sky, "환영합니다!");
    // The text has 11 lines as written, blank ones included; room for 14 leaves three for lines
    // that wrap.
    dialog.labels.emplace_back(page.AddText(kKoreanTermsText, 14, 31, Pivot::kLeft));
    dialog.termsOfServiceToggle = page.AddToggle("toggleTerms", "이용약관에 동의합니다 (필수)");
    dialog.protectionPolicyToggle = page.AddToggle("togglePolicy", "개인정보 수집·이용에 동의합니다 (필수)");
    dialog.termsOfServiceToggle->onValueChanged.Add(&dialog, &ConsentKR::OnClickTermsOfServiceToggle);
    dialog.protectionPolicyToggle->onValueChanged.Add(&dialog, &ConsentKR::OnClickProtectionPolicyToggle);
    AddStartButton(page, dialog, "게임 시작");
}

void BuildTargetingAds(SceneObject& root) {
    auto& dialog = root.AddComponent<ConsentTargetingAds>();
    // The curtain only dims what is behind it, since this dialog can be opened from a running
    // game.
    ConsentPage page(root, ConsentPage::Backdrop::Curtain, "Ad choices");
    page.AddIllustration();
    dialog.labels.emplace_back(page.AddText(kAdChoicesText, 5, 34));
    page.AddLink("linkPrivacy", "Privacy Policy").onClick.Add(&dialog, &ConsentTargetingAds::OnClickHereLink);
    AddPartnersLink(page, dialog);
    dialog.targetingAdsToggle = page.AddToggle("toggleAds", "Allow personalised ads");
    dialog.targetingAdsToggle->onValueChanged.Add(&dialog, &ConsentTargetingAds::OnClickTargetingAdsToggle);
    page.AddButton("btnSave", "Save").onClick.Add(&dialog, &ConsentTargetingAds::OnClickSaveButton);
}

}  // namespace

void AddConsentTemplates() {
    Resources::AddTemplate("ZTConsent", BuildConsent);
    Resources::AddTemplate("ConsentWorld", BuildWorld);
    Resources::AddTemplate("ConsentTargetingAds", BuildTargetingAds);
    // A page fits itself into the canvas, so one layout serves both ways of holding the phone.
    for (const std::string layout : {"Portrait", "Landscape"}) {
        // The names must match those that `ZTConsent` puts together from the prefix and
        // `LayoutFor`, such as "ConsentEU_Portrait".
        Resources::AddTemplate("ConsentEU_" + layout, BuildEU);
        Resources::AddTemplate("ConsentKR_" + layout, BuildKorean);
    }
}

}  // namespace pinloop
