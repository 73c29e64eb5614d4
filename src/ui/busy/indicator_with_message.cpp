/*
 * Builds and drives one busy overlay that is shared through `Slot`. `BuildTemplate` lays out its
 * parts, and `Initialize` instantiates the template called `kTemplateName` and keeps the result.
 * `Show` and `Hide` both begin with `Initialize`, so callers need no set-up, and both do nothing
 * when no instance could be made.
 */
#include "ui/busy/indicator_with_message.h"

#include <fmt/format.h>

#include "engine/canvas/canvas.h"
#include "engine/data/resources.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/runtime/state.h"
#include "engine/runtime/time.h"
#include "foundation/diagnostics/debugger.h"
#include "ui/layout/look.h"

namespace pinloop {
namespace {

constexpr int kOverOtherCanvases = 100;
constexpr float kTextSize = 52;
constexpr Vec3 kBlockingBoxSize{100, 100, 1};
// The box starts in front of the camera, where its rays meet it.
constexpr Vec3 kBlockingBoxCenter{0, 0, 1};

struct Slot {
    Ref<IndicatorWithMessage> instance;
};

// Runs on unscaled time, so it keeps turning while the game's clock is stopped. At 300 degrees a
// second a full turn takes 1.2 seconds.
class Spinner final : public Component {
    static constexpr float kDegreesPerSecond = -300;

    void Update() override {
        const float angle = transform().localEulerAngles().z + kDegreesPerSecond * Time::UnscaledDeltaTime();
        // Keeps the angle from growing without end; `fmod` keeps the sign, so -380 becomes -20.
        transform().SetLocalAngle(std::fmod(angle, 360.0f));
    }
};

}  // namespace

void IndicatorWithMessage::Describe(TypeInfo& type) {
    type.Property("Text", &IndicatorWithMessage::Text, &IndicatorWithMessage::SetText)
        .Static("Show", &Show)
        .Static("Hide", &Hide)
        .Static("Initialize", &Initialize);
}

void IndicatorWithMessage::BuildTemplate(SceneObject& root) {
    SceneObject& face = root.AddChild("canvas");
    Canvas::AddTo(face, kOverOtherCanvases);
    RectTransform::AddFilling(face, "dimmer").object().AddComponent<canvas::Image>(look::kDimmer);
    SceneObject& spinner = RectTransform::Add(face, "spinner", {0, 60}, {160, 160}).object();
    spinner.AddComponent<canvas::Image>("ui/spinner", look::kGold);
    spinner.AddComponent<Spinner>();
    SceneObject& label = RectTransform::Add(face, "message", {0, -190}, {820, 260}).object();

    // The canvas covers what is drawn on other canvases; this box is for objects in the scene,
    // which are hit by rays from the camera.
    SceneObject& blocker = root.AddChild("boxCollider");
    blocker.AddComponent<BoxCollider>(kBlockingBoxSize).center = kBlockingBoxCenter;

    auto& indicator = root.AddComponent<IndicatorWithMessage>();
    indicator.message = label.AddComponent<canvas::Text>("", kTextSize, look::kText, Pivot::kTop);
    indicator.boxCollider = blocker.transform();
}

void IndicatorWithMessage::Initialize() {
    Ref<IndicatorWithMessage>& instance = State<Slot>().instance;
    // An attempt that made nothing leaves the slot empty, so the next call tries again.
    if (instance) return;
    if (const SceneObject* made = Resources::Instantiate(kTemplateName)) {
        instance = made->GetComponent<IndicatorWithMessage>();
    }
}

void IndicatorWithMessage::Show(const std::string& message) {
    Initialize();
    IndicatorWithMessage* indicator = State<Slot>().instance.get();
    if (!indicator) return;
    Log::Info(fmt::format("IndicatorWithMessage.Show: {} ({})", indicator->name(), indicator->type().name()));
    indicator->object().SetActive(true);
    indicator->SetText(message);
    // The indicator outlives scenes, so the main camera may be another one, or elsewhere, since
    // the last call. The box moves here and not between calls; without a main camera it stays
    // where it was.
    if (const Camera* camera = Camera::Main())
        indicator->boxCollider->SetPosition(camera->transform().position());
}

void IndicatorWithMessage::Hide() {
    // When nothing has been shown yet, this makes the indicator and the next line switches it off
    // at once.
    Initialize();
    if (const auto& indicator = State<Slot>().instance) indicator->object().SetActive(false);
}

// Reading without a label gives an empty text, while `SetText` reports it through the assertion
// and changes nothing.
std::string IndicatorWithMessage::Text() const { return message ? message->text : std::string(); }

void IndicatorWithMessage::SetText(const std::string& text) {
    if (Debugger::Assert(message.get(), "IndicatorWithMessage.Text : Message is null.")) message->text = text;
}

void IndicatorWithMessage::Awake() { object().KeepAcrossScenes(); }

}  // namespace pinloop
