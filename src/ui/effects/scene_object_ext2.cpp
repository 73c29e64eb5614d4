#include "ui/effects/scene_object_ext2.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/text_mesh.h"
#include "engine/runtime/log.h"

namespace pinloop {
namespace {

constexpr float kFullTurn = 360;
constexpr float kShakeAmplitude = 0.1f, kShakePeriod = 0.15f;
constexpr float kPopScale = 1.2f, kPopSeconds = 0.2f, kPopTurnSeconds = 1, kPopReturnsAt = 1.3f;
constexpr float kBurstScale = 2;
constexpr float kBounceOvershoot = 10;

// The object's transform, with the tweens that ran on it completed.
Transform& Settled(const SceneObject& go) {
    Tweens::Complete(go.transform());
    return go.transform();
}

Tween SpinBy(const SceneObject& go, Vec3 degrees, float dur) {
    return Tweens::LocalRotate(Settled(go), degrees, dur, RotateMode::Beyond360)
        .SetEase(Ease::Linear)
        .SetRelative();
}

// Its id is the object's name, and it takes over from the last one of that name.
Sequence NamedSequence(const SceneObject& go) {
    Tweens::Complete(TweenId(go.name()));
    Sequence sequence(go);
    sequence.SetId(go.name());
    return sequence;
}

// The object, active or not, and its active descendants.
std::vector<SceneObject*> Family(SceneObject& go) {
    std::vector<SceneObject*> family = go.Subtree();
    if (family.empty()) family.push_back(&go);
    return family;
}

Action Deactivation(SceneObject& go, bool autoDestruct, Action onComplete = {}) {
    return [&go, autoDestruct, onComplete = std::move(onComplete)] {
        SceneObjectExt2::Deactivate(&go, autoDestruct, onComplete);
    };
}

Tween Pulse(SceneObject& go, float halfPeriod, float alphaMax, int halves) {
    if (const Renderer* colored = SceneObjectExt2::FindColoredObject(go)) Tweens::Kill(*colored);
    return SceneObjectExt2::FadeIn(go, halfPeriod, alphaMax).SetLoops(halves, LoopType::Yoyo);
}

Tween SlideAxisTo(SceneObject& go, int axis, float place, float dur, Ease ease, float easeParam) {
    Vec3 end = Settled(go).localPosition();
    end[axis] = place;
    return SceneObjectExt2::SlideLocalAbs(go, end, dur, ease, easeParam);
}

}  // namespace

Tween SceneObjectExt2::Round(SceneObject& go, int count, float dur, bool clockwise) {
    Transform& transform = Settled(go);
    // The whole turns of an earlier spin would leave this one nowhere to go.
    const Vec3 angles = transform.localEulerAngles();
    transform.SetLocalEulerAngles({angles.x, angles.y, std::fmod(angles.z, kFullTurn)});
    const float end = static_cast<float>(clockwise ? -count : count) * kFullTurn;
    return Tweens::LocalRotate(transform, {0, 0, end}, dur, RotateMode::Beyond360).SetEase(Ease::Linear);
}

Tween SceneObjectExt2::RoundX(SceneObject& go, float angle, float dur, bool) {
    return SpinBy(go, {angle, 0, 0}, dur);
}

Tween SceneObjectExt2::RoundY(SceneObject& go, float angle, float dur, bool) {
    return SpinBy(go, {0, angle, 0}, dur);
}

Tween SceneObjectExt2::ShakeRot(SceneObject& go, float dur, float angle) {
    return Tweens::LocalRotate(Settled(go), {0, 0, angle}, dur)
        .SetEase(Ease::OutElastic, kShakeAmplitude, kShakePeriod)
        .From();
}

Tween SceneObjectExt2::Shake(SceneObject& go, float dur, Vec2 offset) {
    return Tweens::LocalRotate(Settled(go), {offset, 0}, dur)
        .SetEase(Ease::OutElastic, kShakeAmplitude, kShakePeriod)
        .SetRelative()
        .From();
}

Tween SceneObjectExt2::Rotate(SceneObject& go, float eulerZ, float dur) {
    return Tweens::LocalRotate(Settled(go), {0, 0, eulerZ}, dur).SetRelative();
}

Tween SceneObjectExt2::RotateY(SceneObject& go, float eulerY, float dur) {
    return Tweens::LocalRotate(Settled(go), {0, eulerY, 0}, dur).SetRelative();
}

void SceneObjectExt2::PopRotate(SceneObject& go) {
    const Sequence sequence = NamedSequence(go);
    const Vec3 scale = go.transform().localScale();
    sequence.Append(Tweens::Scale(go.transform(), scale * kPopScale, kPopSeconds));
    sequence.Append(Round(go, 1, kPopTurnSeconds, true));
    sequence.Insert(kPopReturnsAt, Tweens::Scale(go.transform(), scale, kPopSeconds));
}

Tween SceneObjectExt2::ChangeColor(SceneObject& go, Renderer& colored, Color targetColor, float duration,
                                   Action onComplete) {
    return Tweens::Tint(colored, targetColor, duration)
        .OnStart([object = Ref<SceneObject>(go)] { Activate(object.get()); })
        .OnComplete(std::move(onComplete));
}

Tween SceneObjectExt2::ChangeColor(SceneObject& go, float duration, Color targetColor, Action onComplete) {
    Tweens::Complete(go);
    Renderer* colored = FindColoredObject(go);
    return colored ? ChangeColor(go, *colored, targetColor, duration, std::move(onComplete)) : Tween();
}

Tween SceneObjectExt2::FadeIn(SceneObject& go, float duration, float targetAlpha, Action onComplete) {
    Renderer* colored = FindColoredObject(go);
    if (!colored) return {};
    colored->color.a = 0;
    return ChangeColor(go, *colored, colored->color.WithAlpha(targetAlpha), duration, std::move(onComplete));
}

Sequence SceneObjectExt2::FadeInRecursively(SceneObject& go, float duration, float targetAlpha,
                                            Action onComplete) {
    Sequence sequence = NamedSequence(go);
    for (SceneObject* member : Family(go)) sequence.Insert(0, FadeIn(*member, duration, targetAlpha));
    sequence.OnComplete(std::move(onComplete));
    return sequence;
}

Tween SceneObjectExt2::FadeOut(SceneObject& go, float duration, bool deActivate, Action onComplete) {
    Tweens::Complete(go);
    Renderer* colored = FindColoredObject(go);
    if (!colored) return {};
    return ChangeColor(go, *colored, colored->color.WithAlpha(0), duration,
                       Deactivation(go, deActivate, std::move(onComplete)));
}

Sequence SceneObjectExt2::FadeOutRecursively(SceneObject& go, float duration, bool deActivate,
                                             Action onComplete) {
    Sequence sequence = NamedSequence(go);
    for (SceneObject* member : Family(go)) {
        if (FindColoredObject(*member)) sequence.Insert(0, FadeOut(*member, duration, deActivate));
    }
    sequence.OnComplete(Deactivation(go, deActivate, std::move(onComplete)));
    return sequence;
}

Tween SceneObjectExt2::Blink(SceneObject& go, float freq) { return Pulse(go, freq, 1, Tween::kForever); }

Tween SceneObjectExt2::Blink2(SceneObject& go, int count, float period, float alphaMax) {
    return Pulse(go, period / 2, alphaMax, 2 * count);
}

bool SceneObjectExt2::StopBlink(SceneObject& go) {
    Renderer* colored = FindColoredObject(go);
    if (!colored) return false;
    Tweens::Kill(*colored);
    colored->color = Colors::kWhite;
    return true;
}

Renderer* SceneObjectExt2::FindColoredObject(const SceneObject& go) {
    if (auto* sprite = go.GetComponent<Sprite>()) return sprite;
    if (auto* text = go.GetComponent<TextMesh>()) return text;
    return go.GetComponent<Renderer>();
}

Tween SceneObjectExt2::Popup(SceneObject& go, float dur) {
    return Tweens::Scale(Settled(go), Vec3(1), dur).SetEase(Ease::OutBack).OnStart([&go] { Activate(&go); });
}

Tween SceneObjectExt2::Popout(SceneObject& go, float dur, bool autoDestruct) {
    return Tweens::Scale(Settled(go), Vec3(0), dur)
        .SetEase(Ease::InQuad)
        .OnComplete(Deactivation(go, autoDestruct));
}

Tween SceneObjectExt2::PopupFadeOut(SceneObject& go, float dur, bool autoDestruct) {
    Transform& transform = Settled(go);
    FadeOut(go, dur, autoDestruct);
    return Tweens::Scale(transform, Vec3(kBurstScale), dur);
}

Tween SceneObjectExt2::PopupFadeIn(SceneObject& go, float dur) {
    Transform& transform = Settled(go);
    FadeIn(go, dur, 1);
    return Tweens::Scale(transform, Vec3(kBurstScale), dur).From();
}

Tween SceneObjectExt2::Bounce(SceneObject& go, float offsetY, int count, float period,
                              const std::string& tweenId) {
    Transform& transform = Settled(go);
    const Vec3 rest = transform.position();
    const Tween bounce = Tweens::Path(transform, {rest, rest + Vec3(0, offsetY, 0), rest}, period)
                             .SetEase(Ease::OutBounce, kBounceOvershoot)
                             .SetLoops(count);
    return tweenId.empty() ? bounce : bounce.SetId(tweenId);
}

Tween SceneObjectExt2::Slide(SceneObject& go, Vec3 offset, float dur, Ease ease, float easeParam) {
    return Tweens::Move(Settled(go), offset, dur).SetEase(ease, easeParam).SetRelative();
}

Tween SceneObjectExt2::Slide2(SceneObject& go, Vec2 offset, float dur, Ease ease, float easeParam) {
    return Slide(go, {offset, 0}, dur, ease, easeParam);
}

Tween SceneObjectExt2::SlideLocal(SceneObject& go, Vec3 offset, float dur, Ease ease, float easeParam) {
    return SlideLocalAbs(go, offset, dur, ease, easeParam).SetRelative();
}

Tween SceneObjectExt2::SlideLocal2(SceneObject& go, Vec2 offset, float dur, Ease ease, float easeParam) {
    return SlideLocal(go, {offset, 0}, dur, ease, easeParam);
}

Tween SceneObjectExt2::SlideLocalAbs(SceneObject& go, Vec3 offset, float dur, Ease ease, float easeParam) {
    return Tweens::LocalMove(Settled(go), offset, dur).SetEase(ease, easeParam);
}

Tween SceneObjectExt2::SlideX(SceneObject& go, float xPos, float dur, Ease ease, float easeParam) {
    return SlideLocal(go, {xPos, 0, 0}, dur, ease, easeParam);
}

Tween SceneObjectExt2::SlideY(SceneObject& go, float yPos, float dur, Ease ease, float easeParam) {
    return SlideLocal(go, {0, yPos, 0}, dur, ease, easeParam);
}

Tween SceneObjectExt2::SlideXAbs(SceneObject& go, float xPos, float dur, Ease ease, float easeParam) {
    return SlideAxisTo(go, 0, xPos, dur, ease, easeParam);
}

Tween SceneObjectExt2::SlideYAbs(SceneObject& go, float yPos, float dur, Ease ease, float easeParam) {
    return SlideAxisTo(go, 1, yPos, dur, ease, easeParam);
}

Tween SceneObjectExt2::SlideXYElastic(SceneObject& go, float xPos, float yPos, float dur, float amplitude,
                                      float period) {
    return Tweens::LocalMove(Settled(go), {xPos, yPos, 0}, dur)
        .SetEase(Ease::OutElastic, amplitude, period)
        .SetRelative();
}

void SceneObjectExt2::Activate(SceneObject* go) {
    if (!go) return;
    if (Renderer* renderer = FindColoredObject(*go)) renderer->SetEnabled(true);
    go->SetActive(true);
}

void SceneObjectExt2::Deactivate(SceneObject* go, bool autoDestruct, const Action& onComplete) {
    if (!go) return;
    if (autoDestruct) {
        go->SetActive(false);
    } else if (Renderer* renderer = FindColoredObject(*go)) {
        renderer->SetEnabled(false);
    } else {
        Log::Warning("SceneObjectExt2.Deactivate : An empty object was asked to deactivate - " + go->name());
    }
    if (onComplete) onComplete();
}

void SceneObjectExt2::PositionFromBottom(SceneObject& go, float pixelOffset) {
    const Camera* camera = Camera::Main();
    if (!camera) return Log::Error("SceneObjectExt2.PositionFromBottom : There is no main camera.");
    const Renderer* renderer = FindColoredObject(go);
    const float halfHeight = renderer ? renderer->bounds().extents().y : 0;
    const float viewHeight = camera->screenExtents().height();
    Vec3 position = go.transform().localPosition();
    position.y = pixelOffset * viewHeight / Screen::Size().y + halfHeight - viewHeight / 2;
    go.transform().SetLocalPosition(position);
}

}  // namespace pinloop
