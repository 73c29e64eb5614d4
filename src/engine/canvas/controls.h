// The controls of the canvas UI.
#pragma once

#include <optional>

#include "engine/canvas/event_system.h"
#include "engine/canvas/graphics.h"
#include "engine/core/event.h"

namespace pinloop::canvas {

// Darkens the graphic on its object while it is held, and dims it while it is not interactable.
class Selectable : public Component, public IPointerHandler {
public:
    bool OnPointer(const PointerEvent& event) final;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable);

protected:
    void OnDisable() override;

private:
    virtual void OnClick() = 0;
    void ShowState();

    std::optional<Color> restingColor_;
    bool interactable_ = true;
    bool held_ = false;
};

class Button final : public Selectable {
public:
    Event<> onClick;

private:
    void OnClick() override { onClick.Raise(); }
};

class ToggleGroup;

class Toggle final : public Selectable {
public:
    static void Describe(TypeInfo& type) { type.Property("isOn", &Toggle::isOn, &Toggle::SetOn); }

    bool isOn() const { return isOn_; }
    // Raises `onValueChanged` when that is a change.
    void SetOn(bool on);
    // Null takes it out of its group.
    void SetGroup(ToggleGroup* group);

    // Shown while the toggle is on.
    Ref<Graphic> checkmark;
    Event<bool> onValueChanged;

private:
    void Awake() override;
    void OnClick() override { SetOn(!isOn_); }
    void OnCopied(const CopyMap& copies) override;

    Ref<ToggleGroup> group_;
    bool isOn_ = false;
};

// Keeps at most one of its toggles on.
class ToggleGroup final : public Component {
public:
    // The one that is on, or null.
    Toggle* activeToggle() const;

    // Otherwise a toggle goes off only when another comes on.
    bool allowSwitchOff = false;

private:
    friend class Toggle;

    void OnCopied(const CopyMap&) override { toggles_.clear(); }

    Toggle* FindOnBeside(const Toggle* excluded) const;

    std::vector<Ref<Toggle>> toggles_;
};

// Takes typing while it is the selected object.
class InputField final : public Selectable {
public:
    static void Describe(TypeInfo& type) { type.Property("text", &InputField::text, &InputField::SetText); }

    const std::string& text() const { return text_; }
    void SetText(std::string_view text);

    Ref<Text> label;
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onSubmit;

private:
    void Update() override;
    void OnClick() override {}
    void OnCopied(const CopyMap& copies) override { copies.Relink(label); }

    std::string text_;
};

// Calls back for the kinds of pointer event that it is asked for.
class EventTrigger final : public Component, public IPointerHandler {
public:
    Event<const PointerEvent&>& On(PointerEventType type) { return events_[type]; }
    bool OnPointer(const PointerEvent& event) override;

private:
    std::map<PointerEventType, Event<const PointerEvent&>> events_;
};

}  // namespace pinloop::canvas
