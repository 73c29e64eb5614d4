/*
 * Keeps a stack of sheets, of which the last is visible and follows the back key. `Show` builds a
 * root object whose `Awake` hides the sheet in front, pushes the new one and draws it; `Close`
 * takes it off and uncovers the one below. A changed text rebuilds the whole view from the stored
 * content.
 */
#include "services/stand_in/sheet.h"

#include "engine/canvas/canvas.h"
#include "engine/input/input.h"
#include "engine/runtime/state.h"
#include "engine/runtime/time.h"
#include "engine/scene/system_sheet.h"
#include "services/stand_in/sheet_view.h"

namespace pinloop {
namespace {

// The sheet in front is the last.
struct OpenSheets {
    std::vector<Ref<Sheet>> stack;
};

}  // namespace

Sheet& Sheet::Show(SheetContent content) {
    SceneObject& root = SceneObject::Build(content.name, nullptr, [&content](SceneObject& object) {
        object.AddComponent<SystemSheet>();
        Canvas::AddTo(object);
        object.AddComponent<Sheet>(content);
    });
    root.KeepAcrossScenes();
    return *root.GetComponent<Sheet>();
}

Sheet& Sheet::ShowMessage(SheetContent content) {
    content.buttons.push_back({kOkButton, "OK", content.onCancel});
    return Show(std::move(content));
}

Sheet* Sheet::Top() {
    auto& stack = State<OpenSheets>().stack;
    std::erase(stack, nullptr);
    return stack.empty() ? nullptr : stack.back().get();
}

void Sheet::SetBody(std::string body) {
    content_.body = std::move(body);
    Rebuild();
}

void Sheet::SetButtonLabel(std::string_view name, std::string label) {
    const auto button = std::ranges::find(content_.buttons, name, &SheetButton::name);
    if (button == content_.buttons.end()) return;
    button->label = std::move(label);
    Rebuild();
}

void Sheet::Close() {
    // Off the stack first, so that `Top` below finds the sheet underneath.
    std::erase(State<OpenSheets>().stack, this);
    object().SetActive(false);
    object().Destroy();
    if (Sheet* uncovered = Top()) uncovered->view_->object().SetActive(true);
}

void Sheet::Awake() {
    // Asked before the push: afterwards `Top` would be this sheet, which has no view yet.
    if (Sheet* covered = Top()) covered->view_->object().SetActive(false);
    State<OpenSheets>().stack.emplace_back(this);
    Rebuild();
}

void Sheet::Update() {
    if (Top() == this) CountDown();
    // Asked again, since the end of the countdown may have closed this sheet or opened another
    // over it.
    if (Top() == this) FollowBackKey();
}

void Sheet::Rebuild() {
    if (view_) {
        view_->object().SetActive(false);
        view_->object().Destroy();
    }
    view_ = SheetView::AddTo(object(), content_,
                             [this](const SheetButton& button) { CloseThen(button.onClick); });
    view_->ShowCountdown(secondsLeft_, content_.countdownSeconds);
    // A covered sheet whose text changes must stay hidden.
    view_->object().SetActive(Top() == this);
}

void Sheet::CountDown() {
    // Once the time is at 0 this returns early, so `onCountdownEnd` runs once.
    if (secondsLeft_ <= 0) return;
    secondsLeft_ = std::max(0.0f, secondsLeft_ - Time::UnscaledDeltaTime());
    view_->ShowCountdown(secondsLeft_, content_.countdownSeconds);
    if (secondsLeft_ <= 0 && content_.onCountdownEnd) content_.onCountdownEnd(*this);
}

// The sheet takes the whole stroke of the key, so that neither half of it reaches the game.
void Sheet::FollowBackKey() {
    // Remembers the press, so that a release whose press was not seen here does not close the
    // sheet.
    backKeyHeld_ |= Input::KeyDown(Key::Escape);
    if (backKeyHeld_ && Input::KeyUp(Key::Escape)) CloseThen(content_.onCancel);
}

// Takes its own copy of the action, which may come from content that goes away with the sheet.
// Closing first lets the action open a new sheet without this one beneath it.
void Sheet::CloseThen(Action action) {
    Close();
    if (action) action();
}

}  // namespace pinloop
