/*
 * Holds the game behind the consent dialogs. `Begin` and `ShowOptOutAdsSetting` lock the scene,
 * keep the callback and show a dialog; its finishing event hides it and leads to `FinishConsent`,
 * which unlocks the scene and runs the callback. The callback, the settings and the consent object
 * are shared through `State`.
 */
#include "platform/consent/zt_consent.h"

#include "engine/canvas/canvas.h"
#include "engine/core/text.h"
#include "engine/data/resources.h"
#include "engine/runtime/state.h"
#include "engine/scene/world.h"
#include "foundation/diagnostics/debugger.h"
#include "platform/consent/consent_dialogs.h"
#include "platform/core/platform.h"
#include "platform/native/native_interface.h"
#include "ui/scene/scene.h"

namespace pinloop {
namespace {

constexpr Vec2 kPortraitResolution{640, 1136}, kLandscapeResolution{1136, 640};

// One gate for the whole game, with room for a single waiting callback.
struct Gate {
    Ref<ZTConsent> instance;
    std::optional<ZTConsentSetting> setting;
    Action callback;
};

void OpenGate(Action callback) {
    Scene::Lock();
    State<Gate>().callback = std::move(callback);
}

std::string LayoutFor(ScreenOrientation orientation) {
    const bool landscape =
        orientation == ScreenOrientation::LandscapeLeft || orientation == ScreenOrientation::LandscapeRight;
    return landscape ? "Landscape" : "Portrait";
}

}  // namespace

void ZTConsent::Describe(TypeInfo& type) {
    type.Method("ShowTOSWorld", &ZTConsent::ShowTOSWorld)
        .Method("ShowTargetingAds", &ZTConsent::ShowTargetingAds);
}

void ZTConsent::Begin(Action callback) {
    OpenGate(std::move(callback));
    // Earlier agreement passes straight through without a dialog. The Korean locale, such as
    // "ko_KR", is tested before the EU, so it wins if both apply.
    if (Platform::IsTOSAgreed()) {
        Instance().FinishConsent();
    } else if (Contains(NativeInterface::GetCurrentLocaleID(), "KR")) {
        Instance().ShowTOSKR(Screen::Orientation());
    } else if (Platform::IsEU()) {
        Instance().ShowTOSEU(Screen::Orientation());
    } else {
        Instance().ShowTOSWorld();
    }
}

void ZTConsent::ShowOptOutAdsSetting(Action callback) {
    OpenGate(std::move(callback));
    Instance().ShowTargetingAds();
}

ZTConsent& ZTConsent::Instance() {
    Gate& gate = State<Gate>();
    // An object already in the world is preferred over a new one from the template.
    if (!gate.instance) gate.instance = World::FindComponent<ZTConsent>();
    if (!gate.instance)
        gate.instance = Ref<SceneObject>(Resources::Instantiate("ZTConsent"))->GetComponent<ZTConsent>();
    // Loaded once and before any dialog is shown from here, because `ShowDialog` takes it with
    // `value()`, which throws when it is empty.
    if (!gate.setting) {
        gate.setting = ZTConsentSetting::Load();
        Debugger::Assert(gate.setting->DidFillEverything(), "ZTConsent : Fill everything!");
    }
    return *gate.instance;
}

// A page reads this resolution while it is being built, so it is set as soon as the object is
// enabled.
void ZTConsent::OnEnable() { UpdateUIWithOrientation(Screen::Orientation()); }

void ZTConsent::ShowTOSKR(ScreenOrientation orientation) {
    ShowDialog(consentKR_, "ConsentKR_" + LayoutFor(orientation), &TermsDialog::OnDidClickStartPlaying);
}

void ZTConsent::ShowTOSEU(ScreenOrientation orientation) {
    ShowDialog(consentEU_, "ConsentEU_" + LayoutFor(orientation), &TermsDialog::OnDidClickStartPlaying);
}

void ZTConsent::ShowTOSWorld() {
    ShowDialog(consentWorld_, "ConsentWorld", &TermsDialog::OnDidClickStartPlaying);
}

void ZTConsent::ShowTargetingAds() {
    ShowDialog(consentTargetingAds_, "ConsentTargetingAds", &ConsentTargetingAds::OnDidClickSave);
}

template <class Dialog>
void ZTConsent::ShowDialog(Ref<Dialog>& dialog, const std::string& resource, Event<> Dialog::*finished) {
    // The dialog is built on first use and reused afterwards. Filling in the labels and
    // subscribing belong to that first time only: a second subscription would run `FinishConsent`
    // twice for one tap.
    if (!dialog) {
        dialog = Ref<SceneObject>(Resources::Instantiate(resource, &object()))->GetComponent<Dialog>();
        dialog->Initialize(State<Gate>().setting.value());
        ((*dialog).*finished).Add(this, [this, dialog] {
            dialog->Hide();
            FinishConsent();
        });
    }
    dialog->Show();
}

// The scene is unlocked first and the slot emptied before the call, so a callback that opens the
// gate again keeps its own lock and its own new callback.
void ZTConsent::FinishConsent() {
    Scene::Unlock();
    Platform::SafeCallback(std::exchange(State<Gate>().callback, nullptr));
}

void ZTConsent::UpdateUIWithOrientation(ScreenOrientation orientation) {
    object().GetComponent<CanvasScaler>()->referenceResolution =
        orientation == ScreenOrientation::LandscapeLeft ? kLandscapeResolution : kPortraitResolution;
}

}  // namespace pinloop
