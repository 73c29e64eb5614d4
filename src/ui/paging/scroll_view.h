// A carousel that the finger drags from one item to the next, along whatever line joins them.
#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/scene/scene_object.h"

namespace pinloop {

class Camera;

// It reads the pointer itself, wherever its object's collider is the frontmost. Each notification is a
// message that carries the view's object, and then the event.
class ScrollView final : public Component {
public:
    int GetScrollIndex() const { return currentIndex; }
    // Shows the item, or the nearest that there is: at once when `time` is 0 or less.
    void SetScrollIndex(int index, float time);

    // At a press; when a drag passes the margin or the current item is about to change; at rest on an item.
    Event<ScrollView&> onScrollBegin, onScroll, onScrollEnd;
    Ref<SceneObject> targetObject;
    std::string messageScrollBegin, messageScroll, messageScrollEnd;

    // When null: the main camera.
    Ref<Camera> viewCamera;
    // An unscaled child of the view, and its children in order.
    Ref<SceneObject> itemRoot;
    std::vector<Ref<SceneObject>> items;
    // Also the item to start on.
    int currentIndex = 0;
    // Lowers every resting position, to leave room above the items.
    bool haveExpendSlot = false;
    // The travel that starts a drag.
    float margin = 0;
    float scrollSensitivity = 1;
    // With 0 or less the items settle at once.
    float bounceBackSpeed = 1;
    // The share of the way to the neighbour beyond which a release goes on to it.
    float bounceBackRate = 0.25f;
    // The axis of a single item.
    Vec2 defaultDirection{1, 0};

private:
    struct Drag {
        // The item root's local position, and the pointer's world position, that the travel is measured from.
        Vec3 rootPosition;
        Vec3 downPosition;
        Vec3 currentPosition;
        bool marginLock = true;
    };

    void Awake() override;
    void Start() override { SetScrollIndex(currentIndex, 0); }
    void Update() override;
    void OnCopied(const CopyMap& copies) override;

    int itemCount() const { return static_cast<int>(items.size()); }
    // Of the nearest item that there is; the list must not be empty.
    const Transform& Item(int index) const;
    // The way that the item root goes from the current item to that one.
    Vec3 WayTo(int index) const { return Item(currentIndex).localPosition() - Item(index).localPosition(); }
    Vec3 RestingPosition() const;
    void WarnOfWrongSetUp() const;

    bool TakesInput() const;
    bool IsUnderPointer() const;
    Vec3 PointerInWorld() const;
    Vec3 Travel() const;
    void BeginDrag();
    void FollowPointer();
    int NeighbourFor(Vec3 move) const;
    void MoveItems(Vec3 move);
    void EndDrag();
    void Notify(const std::string& message, const Event<ScrollView&>& event);

    Vec3 initPosition_{0, 0, 0};
    int targetIndex_ = 0;
    bool buttonDown_ = false;
    // From the moment that the pressed pointer is first over the view.
    std::optional<Drag> drag_;
};

}  // namespace pinloop
