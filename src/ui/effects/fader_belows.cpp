/*
 * Moves one fade value towards a goal and applies it to all targets as an upper limit on their
 * remembered alphas. `SetColorsAlphaTo` only stores the goal; `Update` does the steps and runs the
 * action on arrival. `targets` and `initColors_` are matched by index, so a changed list needs
 * `RememberColors` again.
 */
#include "ui/effects/fader_belows.h"

#include "engine/render/text_mesh.h"
#include "engine/runtime/time.h"
#include "engine/scene/world.h"
#include "foundation/diagnostics/debugger.h"

namespace pinloop {
namespace {

Renderer* RendererOf(const SceneObject* target) {
    if (!target) return nullptr;
    auto* text = target->GetComponent<TextMesh>();
    return text ? text : target->GetComponent<Renderer>();
}

// Unlike `Clamp01`, it lets no NaN through, at which a fade would never arrive.
float FadeValue(float t) { return t > 0 ? std::min(t, 1.0f) : 0; }

}  // namespace

bool FaderBelows::OnWork() {
    // A disabled fader may still hold a fade, but it isn't moving and doesn't count.
    return std::ranges::any_of(World::FindComponents<FaderBelows>(),
                               [](const FaderBelows* fader) { return fader->enabled() && fader->fade_; });
}

void FaderBelows::SetColorsAlphaTo(float t, Action action) { fade_ = Fade{FadeValue(t), std::move(action)}; }

void FaderBelows::SetColorsAlphaNow(float t) {
    fade_.reset();
    nowAlpha_ = FadeValue(t);
    AllSetAlpha(nowAlpha_);
}

void FaderBelows::RememberColors() {
    initColors_.clear();
    // A null target still gets an entry, white, so that the indices of those after it stay right.
    for (const Ref<SceneObject>& target : targets) initColors_.push_back(GetColor(target.get()));
}

void FaderBelows::AllSetAlpha(float t) {
    for (size_t i = 0; i < std::min(targets.size(), initColors_.size()); ++i) {
        // A target remembered at alpha 0.4 stays at 0.4 for a fade value of 0.7 and drops to 0.2
        // at 0.2, so a fade never makes it more opaque than it was.
        SetColor(targets[i].get(), initColors_[i].WithAlpha(std::min(t, initColors_[i].a)));
    }
}

Color FaderBelows::GetColor(const SceneObject* target) const {
    if (!target) Debugger::LogError("on target is null!" + name());
    const Renderer* renderer = RendererOf(target);
    return renderer ? renderer->color : Colors::kWhite;
}

void FaderBelows::SetColor(const SceneObject* target, Color color) {
    if (Renderer* renderer = RendererOf(target)) renderer->color = color;
}

void FaderBelows::Update() {
    if (!fade_ || !StepTowards(fade_->targetAlpha)) return;
    // The fade is over before its action runs, because that may start the next.
    const Fade arrived = *std::exchange(fade_, std::nullopt);
    nowAlpha_ = arrived.targetAlpha;
    if (arrived.action) arrived.action();
}

bool FaderBelows::StepTowards(float targetAlpha) {
    if (nowAlpha_ == targetAlpha) return true;
    const bool below = targetAlpha < nowAlpha_;
    // A frame of 0.1 seconds moves the value by 0.2, so a full fade takes half a second.
    nowAlpha_ = Clamp01(nowAlpha_ + (below ? -SPEED : SPEED) * Time::DeltaTime());
    AllSetAlpha(nowAlpha_);
    return below ? nowAlpha_ <= targetAlpha : nowAlpha_ >= targetAlpha;
}

void FaderBelows::OnCopied(const CopyMap& copies) {
    for (Ref<SceneObject>& target : targets) copies.Relink(target);
    // The action of a running fade stays with the original and isn't run a second time by the
    // copy.
    fade_.reset();
}

}  // namespace pinloop
