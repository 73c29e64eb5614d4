// What makes an object with a box collider a button: it follows a press and reports it by event and by
// message.
#pragma once

#include "engine/core/event.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"

namespace pinloop {

// A press runs down, up, click, release. Sliding off the item gives the up early and no click; the release
// always comes. A message carries the item, so its receiver is written `void OnClick(SpriteUIItem& item)`.
class SpriteUIItem final : public Component {
public:
    // Seconds that a finger must rest on an item inside a list before the item goes down.
    static constexpr float DELAYED_PRESS_THRESHOLD = 0.05f;

    static void Describe(TypeInfo& type);

    // True while some item's message is being handled, which for a "CoOn..." routine lasts until it ends or
    // is stopped. Meanwhile no item sends messages.
    static bool IsExcuteButton();

    bool IsPressed() const { return isPressed_; }
    // The last touch that reached the item.
    const pinloop::Touch& Touch() const { return touch_; }
    // A whole click without a finger.
    void SimulateClick();

    SpriteUIItem* ParentUIItem() const { return parentUIItem_.get(); }
    void ManuallySetParent(SpriteUIItem* parent) { parentUIItem_ = parent; }
    void RemoveParent() { parentUIItem_ = nullptr; }
    // True for this item and for those that have it among their parents.
    bool Encloses(const SpriteUIItem* item) const;

    // The collider's size while the item is held; its resting size otherwise.
    Vec3 downColliderSize() const { return colliderDownSize_; }
    void SetColliderSize(float rate);
    // Call it after changing the collider of an item that has woken.
    void UpdateDefaultColliderSize();

    // The rest of the operations are the UI manager's. Each passes on to the parents.
    bool Press(const pinloop::Touch& touch, const SpriteUIItem* sentFromChild = nullptr);
    void UpdateTouch(const pinloop::Touch& touch);
    // Gives the innermost item, from this one up, that follows the finger off and back on; or null.
    SpriteUIItem* CurrentOverUIItem(const SpriteUIItem* overItem);
    bool HoverOver(const SpriteUIItem* item);
    void HoverOut(const SpriteUIItem* item);
    void Release();
    void Exit() { UpUIItem(); }

    // These two concern this item alone. A cancelled press gives the up and the release, and no click.
    void CancelPress();
    bool wasDisabledSincePress() const { return wasDisabledSincePress_; }

    Event<> OnDown, OnUp, OnClick, OnRelease, OnHoverOver, OnHoverOut;
    Event<SpriteUIItem&> OnDownUIItem, OnUpUIItem, OnClickUIItem, OnReleaseUIItem, OnHoverOverUIItem,
        OnHoverOutUIItem;
    // The mouse wheel turned, by so many notches away from the user, over this item or one that it encloses.
    Event<float> OnWheel;

    Ref<SceneObject> sendMessageTarget;
    // Where a message whose name starts with "CoOn" is started as a routine.
    Ref<Component> sendMessageTargetComponent;
    std::string SendMessageOnDownMethodName;
    std::string SendMessageOnUpMethodName;
    std::string SendMessageOnClickMethodName;
    std::string SendMessageOnReleaseMethodName;

    // The item sits inside another, such as the background of a list, which is the nearest item above it.
    bool isChildOfAnotherUIItem = false;
    // A press on a child presses this item at once; a list's background needs it.
    bool registerPressFromChildren = false;
    // The item goes down at once, grows its touch area while held, and goes down again when the finger comes
    // back. Buttons inside a list turn it off.
    bool isHoverEnabled = true;

private:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnCopied(const CopyMap& copies) override;

    void FindParent();
    void AdvanceDelayedPress(const pinloop::Touch& touch);
    void DownUIItem(bool tracking);
    void UpUIItem();
    BoxCollider* trackedCollider() const;
    void BeginTracking();
    void EndTracking();
    void AnnounceDown() { Announce(OnDown, OnDownUIItem, SendMessageOnDownMethodName); }
    void AnnounceUp() { Announce(OnUp, OnUpUIItem, SendMessageOnUpMethodName); }
    void AnnounceClick() { Announce(OnClick, OnClickUIItem, SendMessageOnClickMethodName); }
    void AnnounceRelease() { Announce(OnRelease, OnReleaseUIItem, SendMessageOnReleaseMethodName); }
    void Announce(const Event<>& plain, const Event<SpriteUIItem&>& withItem,
                  const std::string& message = {});
    void DoSendMessage(const std::string& message);

    Ref<SpriteUIItem> parentUIItem_;
    pinloop::Touch touch_;
    Vec3 colliderCenter_{0, 0, 0};
    Vec3 colliderSize_{0, 0, 0};
    Vec3 colliderDownSize_{0, 0, 0};
    float stationarySec_ = 0;
    bool isPressed_ = false;
    bool isHoverOver_ = false;
    bool isTracking_ = false;
    bool wasDisabledSincePress_ = false;
};

}  // namespace pinloop
