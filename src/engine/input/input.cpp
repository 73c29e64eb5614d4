#include "engine/input/input.h"

#include "engine/input/input_queue.h"
#include "engine/runtime/state.h"
#include "engine/runtime/time.h"

namespace pinloop {

void InputQueue::BeginFrame() {
    std::erase_if(touches_, std::mem_fn(&Touch::lifted));
    if (!pointer()) pointerFinger_.reset();
    for (Touch& touch : touches_) {
        touch = {touch.fingerId, TouchPhase::Stationary, touch.position, {0, 0}, Time::UnscaledDeltaTime()};
    }
    keysDown_.clear();
    keysUp_.clear();
    typed_.clear();
    wheel_ = 0;

    auto next = pending.begin();
    while (next != pending.end() && std::visit([this](const auto& event) { return Take(event); }, *next))
        ++next;
    pending.erase(pending.begin(), next);
    if (const Touch* first = pointer()) pointerPosition_ = first->position;
}

bool InputQueue::CancelTouches() {
    pending.clear();
    for (const Touch& touch : touches_) {
        if (!touch.lifted())
            pending.emplace_back(FingerEvent{FingerEvent::Kind::Cancel, touch.fingerId, touch.position});
    }
    return !pending.empty();
}

void InputQueue::Reset() {
    pending.clear();
    touches_.clear();
    keysHeld_.clear();
}

bool InputQueue::Take(const FingerEvent& event) {
    const auto touch = std::ranges::find(touches_, event.fingerId, &Touch::fingerId);
    if (touch == touches_.end()) {
        if (event.kind == FingerEvent::Kind::Press) return Press(event);
        if (touches_.empty()) pointerPosition_ = event.position;
        return true;
    }
    if (touch->lifted()) return false;
    if (event.kind == FingerEvent::Kind::Press) return true;
    if (!Move(*touch, event.position)) return false;
    if (event.kind == FingerEvent::Kind::Move) return true;

    if (touch->phase != TouchPhase::Stationary) return false;
    touch->phase = event.kind == FingerEvent::Kind::Release ? TouchPhase::Ended : TouchPhase::Canceled;
    return true;
}

bool InputQueue::Press(const FingerEvent& event) {
    if (!touches_.empty() && std::ranges::all_of(touches_, &Touch::lifted)) return false;
    if (!touches_.empty() && !multiTouch_) return true;
    if (touches_.empty()) pointerFinger_ = event.fingerId;
    touches_.push_back(
        {event.fingerId, TouchPhase::Began, event.position, {0, 0}, Time::UnscaledDeltaTime()});
    return true;
}

bool InputQueue::Move(Touch& touch, Vec2 position) {
    if (position == touch.position) return true;
    if (touch.phase == TouchPhase::Began) return false;
    touch.phase = TouchPhase::Moved;
    touch.deltaPosition += position - std::exchange(touch.position, position);
    return true;
}

bool InputQueue::Take(const KeyEvent& event) {
    const bool wasHeld = std::erase(keysHeld_, event.key) > 0;
    if (event.down) {
        keysHeld_.push_back(event.key);
        keysDown_.push_back(event.key);
    } else if (wasHeld) {
        keysUp_.push_back(event.key);
    }
    return true;
}

bool InputQueue::Take(const TextEvent& event) {
    typed_ += event.text;
    return true;
}

bool InputQueue::Take(const WheelEvent& event) {
    wheel_ += event.notches;
    return true;
}

const Touch* InputQueue::pointer() const {
    for (const Touch& touch : touches_) {
        if (touch.fingerId == pointerFinger_) return &touch;
    }
    return nullptr;
}

std::span<const Touch> Input::Touches() { return State<InputQueue>().touches_; }

bool Input::PointerDown() {
    const Touch* pointer = State<InputQueue>().pointer();
    return pointer && pointer->phase == TouchPhase::Began;
}

bool Input::PointerHeld() {
    const Touch* pointer = State<InputQueue>().pointer();
    return pointer && !pointer->lifted();
}

bool Input::PointerUp() {
    const Touch* pointer = State<InputQueue>().pointer();
    return pointer && pointer->lifted();
}

bool Input::PointerCanceled() {
    const Touch* pointer = State<InputQueue>().pointer();
    return pointer && pointer->phase == TouchPhase::Canceled;
}

Vec2 Input::PointerPosition() { return State<InputQueue>().pointerPosition_; }
float Input::WheelDelta() { return State<InputQueue>().wheel_; }
bool Input::KeyDown(Key key) { return std::ranges::count(State<InputQueue>().keysDown_, key) > 0; }
bool Input::KeyUp(Key key) { return std::ranges::count(State<InputQueue>().keysUp_, key) > 0; }
const std::string& Input::TypedText() { return State<InputQueue>().typed_; }
bool Input::MultiTouchEnabled() { return State<InputQueue>().multiTouch_; }
void Input::SetMultiTouchEnabled(bool enabled) { State<InputQueue>().multiTouch_ = enabled; }

}  // namespace pinloop
