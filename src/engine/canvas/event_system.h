// Turns the pointer into events for the objects of the canvases.
#pragma once

#include "engine/scene/scene_object.h"

namespace pinloop {

enum class PointerEventType { Enter, Exit, Down, Up, Click, Move, PotentialDrag, BeginDrag, Drag, EndDrag };

struct PointerEvent {
    PointerEventType type = PointerEventType::Down;
    // Screen pixels from the bottom left.
    Vec2 position{0, 0};
    Vec2 pressPosition{0, 0};
    Vec2 delta{0, 0};
};

class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;
    // True when the event is taken. `Down` and `BeginDrag` rise through the parents until one takes them, and
    // that object then gets `Up` and `Click`, or `Drag` and `EndDrag`. A drag that another object takes ends
    // the press. `PotentialDrag` rises likewise at every press, whoever takes its `Down`.
    virtual bool OnPointer(const PointerEvent& event) = 0;
};

class EventSystem final {
public:
    // Gives the event to the enabled handlers of that one object. True when one took it.
    static bool Execute(SceneObject& target, const PointerEvent& event);
    // The front-most graphic that catches touches at that point, or null.
    static SceneObject* ObjectAt(Vec2 screenPoint);
    // The control that was pressed last, or null.
    static SceneObject* Selected();
    static void SetSelected(SceneObject* object);

    // The engine's own.
    static void Dispatch();
};

}  // namespace pinloop
