/*
 * Looks for a finger that goes down on the button and carries the press through to a click, a
 * slide off or a cancellation. `Update` starts `coHandleButtonPress`, and from then on only
 * watches that finger. The two meet in `press_`: `WatchFinger` writes the finger's place and state
 * there, and the routine reads them between its animations. `press_` also marks the button as
 * busy, so it must be cleared before another finger can be taken. Disabling the button ends the
 * press without any event.
 */
#include "ui/controls/sprite_button.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/runtime/log.h"
#include "engine/runtime/time.h"
#include "foundation/extensions/scene_object_ext.h"
#include "foundation/sound/audio_observer.h"

namespace pinloop {
namespace {

constexpr float kColliderDepth = 0.2f;
// Another collider must be this much nearer to block a press.
constexpr float kBlockingLead = 0.01f;

SpriteButton* ButtonOf(const RaycastHit& hit) { return hit.collider->object().GetComponent<SpriteButton>(); }

std::vector<SpriteButton*> ButtonsOf(const std::vector<RaycastHit>& hits) {
    std::vector<SpriteButton*> buttons;
    for (const RaycastHit& hit : hits) {
        if (SpriteButton* button = ButtonOf(hit)) buttons.push_back(button);
    }
    return buttons;
}

std::optional<Touch> FindTouch(int fingerId) {
    // A finger that is no longer listed gives no touch, which `WatchFinger` takes for a
    // cancellation.
    if (fingerId != SpriteButton::kPointer) {
        const auto touches = Input::Touches();
        const auto found = std::ranges::find(touches, fingerId, &Touch::fingerId);
        return found == touches.end() ? std::nullopt : std::optional(*found);
    }
    // The frame of the lift counts too; without it a release would look like a lost touch and
    // never become a click.
    if (!Input::PointerHeld() && !Input::PointerUp()) return std::nullopt;
    // The pointer is the finger that has been down longest.
    return Input::Touches().front();
}

}  // namespace

// Only the nearest collider is asked. If it has no button, the result is null even when a button
// lies behind it.
SpriteButton* SpriteButton::HitTest(const Camera& camera, Vec2 screenPosition) {
    const auto hit = Physics::Raycast(camera, screenPosition);
    return hit ? ButtonOf(*hit) : nullptr;
}

SpriteButton* SpriteButton::HitTest(const Ray& ray) {
    const auto hit = Physics::Raycast(ray);
    return hit ? ButtonOf(*hit) : nullptr;
}

std::vector<SpriteButton*> SpriteButton::HitTestAll(const Ray& ray) {
    return ButtonsOf(Physics::RaycastAll(ray));
}

std::vector<SpriteButton*> SpriteButton::HitTestAll(const Camera& camera, Vec2 screenPosition) {
    return ButtonsOf(Physics::RaycastAll(camera, screenPosition));
}

void SpriteButton::SetSpriteName(const std::string& name) {
    SetButtonDownSprite(name);
    SetButtonUpSprite(name);
    SetButtonPressedSprite(name);
    Show(upSpriteId_);
}

void SpriteButton::UpdateSpriteIds() {
    // An empty name becomes no id at all, which `Show` passes over.
    const auto idOf = [](const std::string& name) { return name.empty() ? SpriteId() : SpriteId(name); };
    downSpriteId_ = idOf(buttonDownSprite);
    upSpriteId_ = idOf(buttonUpSprite);
    pressedSpriteId_ = idOf(buttonPressedSprite);
}

void SpriteButton::Awake() { sprite_ = object().GetComponent<Sprite>(); }

void SpriteButton::Start() {
    if (!viewCamera) viewCamera = FindCamera();
    UpdateSpriteIds();
    if (!object().GetComponent<Collider>()) AddFittingCollider();
    // Without a source `PlaySound` stays silent, so a sound that is first assigned after the start
    // needs a source from elsewhere, such as `RegisterAudioObserver`.
    if (buttonDownSound || buttonUpSound || buttonPressedSound) {
        SceneObjectExt::GetOrCreateComponent<AudioSource>(object());
    }
}

void SpriteButton::Update() {
    if (press_) {
        WatchFinger();
    } else if (const std::optional<int> fingerId = FindPressingFinger()) {
        pressRoutine_ = StartRoutine(coHandleButtonPress(*fingerId));
    }
}

void SpriteButton::OnDisable() {
    // The routine is stopped first, so that it can't go on to change the scale which
    // `AbandonPress` puts back.
    pressRoutine_.Stop();
    AbandonPress();
}

void SpriteButton::OnCopied(const CopyMap& copies) {
    copies.Relink(viewCamera);
    copies.Relink(targetObject);
    copies.Relink(sprite_);
    pressRoutine_ = {};
    // A copy made during a press has the pressed scale and sprite. This comes after the relinking,
    // so that the sprite reset is the copy's own.
    AbandonPress();
}

Camera* SpriteButton::FindCamera() const {
    if (auto* above = object().GetComponentInParent<Camera>()) return above;
    auto* showing = dynamic_cast<Camera*>(View::Showing(object()));
    return showing ? showing : Camera::Main();
}

void SpriteButton::AddFittingCollider() {
    const Rect area = sprite_ ? sprite_->area() : Rect::FromSize({1, 1});
    object().AddComponent<BoxCollider>(Vec3(area.size(), kColliderDepth)).center = {area.center(), 0};
}

std::optional<int> SpriteButton::FindPressingFinger() const {
    if (!viewCamera || !viewCamera->isActiveAndEnabled()) return std::nullopt;
    if (Input::MultiTouchEnabled()) {
        for (const Touch& touch : Input::Touches()) {
            // Only a touch that begins on the button counts; a finger that slides onto it from
            // elsewhere starts no press.
            if (touch.phase == TouchPhase::Began && IsFrontmostAt(touch.position)) return touch.fingerId;
        }
    } else if (Input::PointerDown() && IsFrontmostAt(Input::PointerPosition())) {
        return kPointer;
    }
    return std::nullopt;
}

bool SpriteButton::IsFrontmostAt(Vec2 screenPosition) const {
    const std::vector<RaycastHit> hits = Physics::RaycastAll(*viewCamera, screenPosition);
    const auto own = std::ranges::find(hits, this, ButtonOf);
    // The hits come nearest first. With the front one at 5.0, a button at 5.005 still takes the
    // press, while one at 5.02 is blocked.
    return own != hits.end() && own->distance - hits.front().distance < kBlockingLead;
}

bool SpriteButton::IsUnderFinger() const {
    const auto* collider = object().GetComponent<Collider>();
    // Only the button's own collider is tested here, so something that moves in front of it during
    // a press doesn't break the press off.
    return collider && viewCamera && collider->EntryDepth(viewCamera->ScreenToWorldPoint(press_->position));
}

// The press routine looks away while the button scales, and a touch's end shows for one frame only.
void SpriteButton::WatchFinger() {
    // An end once noted is final, so a later touch with the same id can't revive the press.
    if (press_->finger != FingerState::Held) return;
    const std::optional<Touch> touch = FindTouch(press_->fingerId);
    if (!touch || touch->phase == TouchPhase::Canceled) {
        press_->finger = FingerState::Cancelled;
        return;
    }
    press_->position = touch->position;
    if (touch->lifted()) press_->finger = FingerState::Lifted;
}

// Any listener may disable the button, which clears `press_` at once but stops the routine only at its next
// wait.
Routine SpriteButton::coHandleButtonPress(int fingerId) {
    // The scale is noted before any animation, since every later scale is a factor on it and
    // `AbandonPress` returns to it.
    press_ = Press{fingerId, transform().localScale()};
    // Fills in the position at once; otherwise it would be zero until the next `Update`.
    WatchFinger();
    co_await CoGoDown();
    bool isOver = true;
    // A finger lifted while the button was still going down skips the loop, and the quick tap
    // still ends as a click.
    while (press_ && press_->finger == FingerState::Held) {
        if (IsUnderFinger() != isOver) {
            isOver = !isOver;
            Routine change = isOver ? CoGoDown() : CoGoUp();
            co_await std::move(change);
        }
        if (isOver) Announce(ButtonAutoFireEvent);
        co_await NextFrame{};
    }
    // If the finger had left the button, `CoGoUp` has already run and nothing remains to be done.
    // Otherwise a lift clicks, and a cancellation only goes up.
    if (press_ && isOver) {
        Routine ending = press_->finger == FingerState::Lifted ? CoClick() : CoGoUp();
        co_await std::move(ending);
    }
    press_.reset();
}

Routine SpriteButton::CoGoDown() {
    co_await CoScale(1, targetScale);
    PlaySound(buttonDownSound);
    Show(downSpriteId_);
    Announce(ButtonDownEvent);
}

Routine SpriteButton::CoGoUp() {
    co_await CoScale(targetScale, 1);
    PlaySound(buttonUpSound);
    Show(upSpriteId_);
    Announce(ButtonUpEvent);
}

Routine SpriteButton::CoClick() {
    co_await CoScale(targetScale, 1);
    PlaySound(buttonPressedSound);
    Show(pressedSpriteId_);
    if (targetObject && !messageName.empty()) {
        RunLogged([this] { targetObject->SendMessage(messageName, Ref<SceneObject>(object())); });
    }
    Announce(ButtonUpEvent);
    Announce(ButtonPressedEvent);
    // A listener may have just disabled the button, and then there is no press left to wait for.
    // The wait is in real time, so a paused game doesn't hold the pressed sprite.
    if (press_ && pressedWaitTime > 0) co_await RealSeconds{pressedWaitTime};
    Show(upSpriteId_);
}

Routine SpriteButton::CoScale(float startScale, float endScale) {
    // A `targetScale` of 1 takes no time at all, not even a frame.
    if (startScale == endScale) co_return;
    const Vec3 defaultScale = press_->defaultScale;
    const double start = Time::RealTime();
    for (float elapsed = 0; elapsed < scaleTime; elapsed = static_cast<float>(Time::RealTime() - start)) {
        // Going down to 0.95 in 0.03 seconds, the factor is 0.975 after 0.015 seconds.
        transform().SetLocalScale(defaultScale * Lerp(startScale, endScale, elapsed / scaleTime));
        co_await NextFrame{};
    }
    // The loop ends before it reaches the full factor, so the exact end value is set here. With a
    // `scaleTime` of zero this is the only step.
    transform().SetLocalScale(defaultScale * endScale);
}

void SpriteButton::AbandonPress() {
    if (!press_) return;
    transform().SetLocalScale(press_->defaultScale);
    Show(upSpriteId_);
    press_.reset();
}

// A listener that throws must not leave the button pressed for good.
void SpriteButton::Announce(const Event<SpriteButton&>& event) {
    RunLogged([&] { event.Raise(*this); });
}

void SpriteButton::PlaySound(const AudioClipRef& clip) const {
    auto* source = object().GetComponent<AudioSource>();
    if (source && clip) source->PlayOneShot(clip);
}

void SpriteButton::Show(const SpriteId& id) const {
    if (sprite_ && id) sprite_->SetSprite(*id);
}

AudioObserver& SpriteButtonAudioExt::RegisterAudioObserver(SpriteButton& button, AudioClipRef clip) {
    // A sound that the button already has wins over `clip`.
    if (!button.buttonPressedSound) button.buttonPressedSound = std::move(clip);
    auto& source = SceneObjectExt::GetOrCreateComponent<AudioSource>(button.object());
    return AudioObserverExt::RegisterAudioObserver(source);
}

}  // namespace pinloop
