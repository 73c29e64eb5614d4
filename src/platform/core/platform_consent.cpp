// The part of `Platform` that keeps the consent flags and knows where they are needed.
#include <atomic>

#include "engine/data/prefs.h"
#include "engine/runtime/state.h"
#include "engine/runtime/threads.h"
#include "platform/attribution/attribution_manager.h"
#include "platform/consent/gdpr_agree_advertisement.h"
#include "platform/core/context.h"
#include "platform/core/platform.h"
#include "platform/events/velta_light.h"
#include "platform/native/native_interface.h"

namespace pinloop {
namespace {

// The array size must equal the number of codes. A spare slot would hold an empty text, which an
// empty locale ID would match.
constexpr std::array<std::string_view, 28> kEUCountries = {
    "BE", "FR", "IT", "LU", "NL", "DE", "DK", "IE", "GB", "GR", "PT", "ES", "AT", "FI",
    "SE", "HU", "CY", "CZ", "EE", "LV", "LT", "MT", "PL", "SK", "SI", "BG", "RO", "HR"};

constexpr const char* kAgreed = "yes";
constexpr const char* kRefused = "no";

// The last answer of ConsentAllows, kept for threads other than the main one. It starts closed, so
// another thread is refused until the main thread has asked once.
struct ConsentGate {
    std::atomic<bool> open = false;
};

// Every log line asks for consent, so this saves only when it has something to carry over.
void MigrateOlderKeys() {
    const char* gdprKey = Platform::KeyOf(Platform::CONSENT_DEPRECATED::GDPR_Agreed);
    const char* termsKey = Platform::KeyOf(Platform::CONSENT_DEPRECATED::ZT_TermsAgree);
    const bool gdpr = Prefs::GetInt(gdprKey) == 1;
    const bool terms = Prefs::GetInt(termsKey) == 1;
    if (!gdpr && !terms) return;
    if (gdpr && terms && Platform::GetConsentAgree(Platform::CONSENT::TOS_Agreed)) return;

    Prefs::SetString(Platform::KeyOf(Platform::CONSENT::TOS_Agreed), kAgreed);
    Prefs::SetInt(gdprKey, 1);
    Prefs::SetInt(termsKey, 1);
    Prefs::Save();
}

}  // namespace

bool Platform::IsEU() {
    // The match is exact and case-sensitive: "FR" counts as EU, while "fr" or a longer ID
    // containing it does not.
    return std::ranges::find(kEUCountries, NativeInterface::GetCurrentLocaleID()) != kEUCountries.end();
}

// The main thread works the answer out afresh and stores it, while other threads get the stored
// one without touching the preferences. A change of consent therefore reaches them after the next
// call on the main thread.
bool Platform::ConsentAllows() {
    std::atomic<bool>& open = State<ConsentGate>().open;
    // With locale "US" the first half is already true and the terms are not looked up. With "FR"
    // the result is whatever IsTOSAgreed returns.
    if (Threads::IsMainThread()) open = !IsEU() || IsTOSAgreed();
    return open;
}

bool Platform::IsTOSAgreed() {
    MigrateOlderKeys();
    return GetConsentAgree(CONSENT::TOS_Agreed);
}

void Platform::SetIsTOSAgreed(bool agreed) { SetConsentAgree(CONSENT::TOS_Agreed, agreed); }

bool Platform::IsTargetingAdsAgreed() { return GetConsentAgree(CONSENT::Targeting_Ads_Agreed); }

void Platform::SetIsTargetingAdsAgreed(bool agreed) {
    SetConsentAgree(CONSENT::Targeting_Ads_Agreed, agreed);
}

// Anything but the exact text "yes" counts as not agreed, including a missing answer.
bool Platform::GetConsentAgree(CONSENT type) { return Prefs::GetString(KeyOf(type)) == kAgreed; }

void Platform::SetConsentAgree(CONSENT type, bool isAgree) {
    PlatformModulesGDPRStateChange(isAgree);
    Prefs::SetStringAndSave(KeyOf(type), isAgree ? kAgreed : kRefused);
    VELTALight::logEvent(KeyOf(type), {isAgree ? 1 : 0});
    GDPRAgreeAdvertisement::ConsentAgree(isAgree);
}

void Platform::PlatformModulesGDPRStateChange(bool isAgreed) {
    Log::Info("Platform::PlatformModulesGDPRStateChange");
    // The flag is passed inverted, so agreement calls TrackingONOFF(false). Without an attribution
    // helper the change is logged and goes no further.
    if (const auto attribution = Context::AttributionHelper()) attribution->TrackingONOFF(!isAgreed);
}

void Platform::InitConsent() {
    GDPRAgreeAdvertisement::ConsentAgree(IsTOSAgreed());
    // In the EU the answer on targeting is reported after the one on the terms, so it is the last
    // that the advertisement code hears. Elsewhere the terms answer stands alone.
    if (IsEU()) GDPRAgreeAdvertisement::ConsentAgree(IsTargetingAdsAgreed());
}

// Every value other than TOS_Agreed gets the targeting key, so a new enumerator needs a branch
// here or it will share that entry. SetConsentAgree also uses the key as the event name.
const char* Platform::KeyOf(CONSENT type) {
    return type == CONSENT::TOS_Agreed ? "TOS_Agreed" : "Targeting_Ads_Agreed";
}

const char* Platform::KeyOf(CONSENT_DEPRECATED type) {
    return type == CONSENT_DEPRECATED::GDPR_Agreed ? "GDPR_Agreed" : "ZT_TermsAgree";
}

}  // namespace pinloop
