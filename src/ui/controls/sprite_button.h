// A push button that finds its own touches, apart from the UI items, and shows them with three sprites.
#pragma once

#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/scene/scene_object.h"

namespace pinloop {

class AudioObserver;
class Camera;
class Sprite;
struct Ray;

// It follows one finger at a time, in real time. At its start it adds the collider and the audio source that
// it lacks. A cancelled touch leaves the button like one that slides off it.
class SpriteButton final : public Component {
public:
    // In place of a finger's id: the pointer.
    static constexpr int kPointer = -1;

    // The button on the nearest collider under the point, or null.
    static SpriteButton* HitTest(const Camera& camera, Vec2 screenPosition);
    static SpriteButton* HitTest(const Ray& ray);
    // Nearest first.
    static std::vector<SpriteButton*> HitTestAll(const Ray& ray);
    static std::vector<SpriteButton*> HitTestAll(const Camera& camera, Vec2 screenPosition);

    const std::string& ButtonDownSprite() const { return buttonDownSprite; }
    const std::string& ButtonUpSprite() const { return buttonUpSprite; }
    const std::string& ButtonPressedSprite() const { return buttonPressedSprite; }
    void SetButtonDownSprite(const std::string& name) { downSpriteId_ = buttonDownSprite = name; }
    void SetButtonUpSprite(const std::string& name) { upSpriteId_ = buttonUpSprite = name; }
    void SetButtonPressedSprite(const std::string& name) { pressedSpriteId_ = buttonPressedSprite = name; }
    // Shows that sprite now and in every state.
    void SetSpriteName(const std::string& name);
    // Takes up the three name fields, as the button does at its start.
    void UpdateSpriteIds();

    // A whole press, to the end of the pressed sprite's time.
    Routine coHandleButtonPress(int fingerId);

    // Down also when the finger comes back; up when it leaves, and before pressed, which is the click.
    Event<SpriteButton&> ButtonDownEvent, ButtonUpEvent, ButtonPressedEvent;
    // Every frame in which the finger is on the button.
    Event<SpriteButton&> ButtonAutoFireEvent;

    // When null: a camera on this object or above it, else the one that shows it, else the main one.
    Ref<Camera> viewCamera;
    // Names in the collection of the object's sprite. An empty one leaves the sprite as it is.
    std::string buttonDownSprite, buttonUpSprite, buttonPressedSprite;
    AudioClipRef buttonDownSound, buttonUpSound, buttonPressedSound;
    // A click's message carries the button's object.
    Ref<SceneObject> targetObject;
    std::string messageName;
    // A factor on the resting scale while the button is held.
    float targetScale = 0.95f;
    float scaleTime = 0.03f;
    float pressedWaitTime = 0.3f;

private:
    // The sprite toolkit knows a sprite by its name; none stands for "no change".
    using SpriteId = std::optional<std::string>;

    enum class FingerState { Held, Lifted, Cancelled };

    struct Press {
        int fingerId;
        Vec3 defaultScale;
        Vec2 position{0, 0};
        FingerState finger = FingerState::Held;
    };

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnCopied(const CopyMap& copies) override;

    Camera* FindCamera() const;
    void AddFittingCollider();
    std::optional<int> FindPressingFinger() const;
    bool IsFrontmostAt(Vec2 screenPosition) const;
    bool IsUnderFinger() const;
    void WatchFinger();

    Routine CoGoDown();
    Routine CoGoUp();
    Routine CoClick();
    Routine CoScale(float startScale, float endScale);
    void AbandonPress();
    void Announce(const Event<SpriteButton&>& event);
    void PlaySound(const AudioClipRef& clip) const;
    void Show(const SpriteId& id) const;

    Ref<Sprite> sprite_;
    SpriteId downSpriteId_, upSpriteId_, pressedSpriteId_;
    std::optional<Press> press_;
    RoutineHandle pressRoutine_;
};

class SpriteButtonAudioExt final {
public:
    // Makes the button's sounds follow the audio observer. `clip` becomes its click's sound if it has none.
    static AudioObserver& RegisterAudioObserver(SpriteButton& button, AudioClipRef clip = nullptr);
};

}  // namespace pinloop
