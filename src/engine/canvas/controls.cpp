/*
 * Turns pointer and keyboard input into the behaviour of canvas controls: pressing, toggling,
 * typing and forwarding events to listeners. The shared base tracks whether a control is held or
 * disabled and tints its graphic to match. Toggles keep to one choice through their group, and a
 * text field reads the keyboard only while it is the selected object.
 */
#include "engine/canvas/controls.h"

#include "engine/core/text.h"
#include "engine/input/input.h"

namespace pinloop::canvas {
namespace {
constexpr Color kHeldTint{0.8f, 0.8f, 0.8f, 1};
constexpr Color kDisabledTint{0.7f, 0.7f, 0.7f, 0.5f};
}  // namespace

bool Selectable::OnPointer(const PointerEvent& event) {
    switch (event.type) {
        case PointerEventType::Down:
        case PointerEventType::Up:
            // A disabled control still tracks the press and reports the event as handled, but is
            // neither selected nor clicked.
            held_ = event.type == PointerEventType::Down;
            if (held_ && interactable_) EventSystem::SetSelected(&object());
            ShowState();
            return true;
        case PointerEventType::Click:
            if (interactable_) OnClick();
            return true;
        default: return false;
    }
}

void Selectable::SetInteractable(bool interactable) {
    interactable_ = interactable;
    ShowState();
}

void Selectable::OnDisable() {
    // A control switched off in mid-press would otherwise come back looking held.
    held_ = false;
    ShowState();
}

void Selectable::ShowState() {
    auto* graphic = object().GetComponent<Graphic>();
    if (!graphic) return;
    // The resting colour is put back before a new tint, so tints do not multiply. A white graphic
    // that is disabled while held goes from 0.8 to 0.7, not to 0.56.
    if (restingColor_) graphic->color = *std::exchange(restingColor_, std::nullopt);
    if (interactable_ && !held_) return;
    restingColor_ = graphic->color;
    graphic->color = graphic->color * (interactable_ ? kHeldTint : kDisabledTint);
}

void Toggle::Awake() {
    if (checkmark) checkmark->SetEnabled(isOn_);
    // A copy knows its group, but the group does not know the copy yet.
    SetGroup(group_.get());
}

void Toggle::OnCopied(const CopyMap& copies) {
    copies.Relink(checkmark);
    copies.Relink(group_);
}

void Toggle::SetOn(bool on) {
    Toggle* rival = group_ ? group_->FindOnBeside(this) : nullptr;
    // The group's only toggle that is on cannot be switched off unless the group allows it. With a
    // rival on, it can.
    if (isOn_ && group_ && !group_->allowSwitchOff && !rival) return;
    if (checkmark) checkmark->SetEnabled(on);
    // The new state is stored before the rival is switched off, because the rival's own call must
    // find this toggle on to get past the check above. The rival's listeners therefore hear of the
    // change first.
    if (std::exchange(isOn_, on) == on) return;
    if (on && rival) rival->SetOn(false);
    onValueChanged.Raise(on);
}

void Toggle::SetGroup(ToggleGroup* group) {
    // Leaving comes before joining, so setting the same group again does not list the toggle
    // twice. Members that no longer exist are dropped as well.
    if (group_)
        std::erase_if(group_->toggles_, [this](const auto& member) { return !member || member == this; });
    group_ = group;
    if (!group) return;
    group->toggles_.emplace_back(this);
    // A newcomer that is on wins over the member that was on.
    if (Toggle* rival = group->FindOnBeside(this); rival && isOn_) rival->SetOn(false);
}

Toggle* ToggleGroup::activeToggle() const { return FindOnBeside(nullptr); }

Toggle* ToggleGroup::FindOnBeside(const Toggle* excluded) const {
    for (const Ref<Toggle>& toggle : toggles_) {
        if (toggle && toggle.get() != excluded && toggle->isOn()) return toggle.get();
    }
    return nullptr;
}

void InputField::SetText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    if (label) label->text = text_;
    onValueChanged.Raise(text_);
}

void InputField::Update() {
    if (EventSystem::Selected() != &object() || !interactable()) return;
    if (!Input::TypedText().empty()) SetText(text_ + Input::TypedText());
    if (Input::KeyDown(Key::Backspace) && !text_.empty()) {
        // Decoded first so that a character of several bytes is removed whole. Text typed in the
        // same frame has already been added, so its last character is the one to go.
        std::u32string characters = DecodeUtf8(text_);
        characters.pop_back();
        SetText(EncodeUtf8(characters));
    }
    if (Input::KeyDown(Key::Enter)) {
        // Deselected before the listeners run, so that one of them can select a field again.
        EventSystem::SetSelected(nullptr);
        onSubmit.Raise(text_);
    }
}

bool EventTrigger::OnPointer(const PointerEvent& event) {
    const auto wanted = [this](PointerEventType type) { return !events_[type].empty(); };
    using enum PointerEventType;
    events_[event.type].Raise(event);
    // A press counts as wanted if any later stage of the gesture has a listener: with only a click
    // listener, Down still returns true. The start of a drag works the same way.
    if (event.type == Down) return wanted(Down) || wanted(Up) || wanted(Click);
    if (event.type == BeginDrag) return wanted(BeginDrag) || wanted(Drag) || wanted(EndDrag);
    return wanted(event.type);
}

}  // namespace pinloop::canvas
