/*
 * Each call to Dispatch reads the pointer's state, finds the front-most graphic under it and turns
 * what changed into calls to OnPointer. A `Pointer` object, reached through State, carries the
 * hover, press and drag targets from one frame to the next. Press picks the targets, Move turns a
 * press into a drag, and Lift ends both. Execute delivers an event to one object, and Bubble
 * offers it to parent after parent until one takes it. Hover has to run before Press and Lift,
 * since both rely on the object that it stored.
 */
#include "engine/canvas/event_system.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphics.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/runtime/log.h"
#include "engine/runtime/state.h"
#include "engine/scene/system_sheet.h"

namespace pinloop {
namespace {

// Inches keep the distance the same to a finger on every density: at 160 dots per inch a drag
// starts beyond 8 pixels.
constexpr float kDragThresholdInches = 0.05f;

// Walks up to the root. One group with `blocksRaycasts` off, at any height, takes all that is
// below it out of hit testing.
bool GroupsLetHit(const SceneObject* object) {
    if (!object) return true;
    const auto* group = object->GetComponent<CanvasGroup>();
    return (!group || group->blocksRaycasts) && GroupsLetHit(object->parent());
}

// The point is in screen pixels, which are a canvas's world units, so it is brought into the
// object's own space, where `rect()` lies around the pivot.
bool Catches(const SceneObject& object, Vec2 point) {
    const auto* graphic = object.GetComponent<canvas::Graphic>();
    return graphic && graphic->isActiveAndEnabled() && graphic->raycastTarget &&
           graphic->rect().Contains(object.transform().InverseTransformPoint({point, 0})) &&
           GroupsLetHit(&object);
}

// The finger's dealings with the canvases, from its press to its release.
class Pointer final {
public:
    void Dispatch() {
        if (!Input::PointerHeld() && !Input::PointerUp()) {
            // The touch was dropped when the game paused or resumed.
            if (down_) Lift(false);
            return;
        }
        // Hit tests use the objects' transforms, so these must match the current anchors and sizes
        // first.
        Canvas::ApplyLayouts();
        // A new touch may land far from where the last one ended, so its first delta is zero
        // rather than the jump between them.
        event_.delta = Input::PointerDown() ? Vec2(0) : Input::PointerPosition() - event_.position;
        event_.position = Input::PointerPosition();
        // A new press while the last one still counts as down means that its release never
        // arrived. It is ended without a click before its targets are replaced.
        if (Input::PointerDown() && down_) Lift(false);
        Hover(EventSystem::ObjectAt(event_.position));
        if (Input::PointerDown()) Press();
        if (down_ && event_.delta != Vec2(0)) Move();
        // Comes after Move, so that the last movement still reaches the drag. A press and release
        // within one frame runs Press and then Lift here.
        if (down_ && Input::PointerUp()) Lift(!Input::PointerCanceled());
    }

    Ref<SceneObject> selected;

private:
    bool Send(const Ref<SceneObject>& target, PointerEventType type) {
        event_.type = type;
        return target && EventSystem::Execute(*target, event_);
    }

    // Returns the object that took the event, or null when it passed the root untaken.
    SceneObject* Bubble(SceneObject* from, PointerEventType type) {
        while (from && !Send(from, type)) from = from->parent();
        return from;
    }

    // Going from A/B to A/C sends Exit to B and Enter to C, while the shared parent A gets
    // neither. A null `now` sends Exit all the way up.
    void Hover(SceneObject* now) {
        SceneObject* before = std::exchange(over_, now).get();
        for (SceneObject* left = before; left && !(now && now->IsInside(*left)); left = left->parent()) {
            Send(left, PointerEventType::Exit);
        }
        for (SceneObject* entered = now; entered && !(before && before->IsInside(*entered));
             entered = entered->parent()) {
            Send(entered, PointerEventType::Enter);
        }
    }

    void Press() {
        down_ = true;
        event_.pressPosition = event_.position;
        // Cleared before Down is sent, so a press on anything that doesn't select itself leaves
        // nothing selected.
        selected = nullptr;
        dragCandidate_ = over_;
        pressed_ = Bubble(over_.get(), PointerEventType::Down);
        Bubble(dragCandidate_.get(), PointerEventType::PotentialDrag);
    }

    void Move() {
        const float travelled = glm::distance(event_.position, event_.pressPosition);
        if (dragCandidate_ && travelled > kDragThresholdInches * Screen::Dpi()) {
            // The exchange empties the candidate, so BeginDrag is offered once for each press. If
            // nobody takes it, the rest of the movement sends no Drag.
            dragged_ = Bubble(std::exchange(dragCandidate_, nullptr).get(), PointerEventType::BeginDrag);
            // With `pressed_` emptied, Lift can't send a Click to the old target. An object that
            // took both Down and BeginDrag keeps its press and can still be clicked.
            if (dragged_ && dragged_ != pressed_)
                Send(std::exchange(pressed_, nullptr), PointerEventType::Up);
        }
        Send(dragged_, PointerEventType::Drag);
    }

    // The order is Up, Click, EndDrag, Exit. The click test needs `over_`, so Hover(nullptr) has
    // to come last.
    void Lift(bool mayClick) {
        down_ = false;
        const Ref<SceneObject> pressed = std::exchange(pressed_, nullptr);
        Send(pressed, PointerEventType::Up);
        if (mayClick && pressed && over_ && over_->IsInside(*pressed)) Send(pressed, PointerEventType::Click);
        Send(std::exchange(dragged_, nullptr), PointerEventType::EndDrag);
        Hover(nullptr);
    }

    // Kept between frames: the old position gives the next delta, and `pressPosition` stays put
    // until the next press.
    PointerEvent event_;
    Ref<SceneObject> over_, pressed_, dragCandidate_, dragged_;
    bool down_ = false;
};

}  // namespace

// Every enabled handler on the object gets the event, even after another has taken it.
bool EventSystem::Execute(SceneObject& target, const PointerEvent& event) {
    bool taken = false;
    for (Component* component : target.GetComponents<Component>()) {
        auto* handler = dynamic_cast<IPointerHandler*>(component);
        if (handler && component->isActiveAndEnabled())
            RunLogged([&] { taken |= handler->OnPointer(event); });
    }
    return taken;
}

SceneObject* EventSystem::ObjectAt(Vec2 screenPoint) {
    SceneObject* front = nullptr;
    // Each hit replaces the one before, so the result is the last one visited. This relies on
    // views and their objects coming back to front.
    const auto test = [&](SceneObject& object, const Rect& clip) {
        if (clip.Contains(screenPoint) && Catches(object, screenPoint)) front = &object;
    };
    for (const View* view : View::All()) {
        // While a system sheet is open, only the views that it holds can be hit.
        const bool reachable = !SystemSheet::AnyOpen() || SystemSheet::Holds(view->object());
        if (reachable && dynamic_cast<const Canvas*>(view)) view->ForEachShown(std::cref(test));
    }
    return front;
}

SceneObject* EventSystem::Selected() { return State<Pointer>().selected.get(); }

void EventSystem::SetSelected(SceneObject* object) { State<Pointer>().selected = object; }

void EventSystem::Dispatch() { State<Pointer>().Dispatch(); }

}  // namespace pinloop
