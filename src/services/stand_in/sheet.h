// The plain sheet on which a stand-in shows what the phone would show over the game.
//
//     Sheet::Show({.name = "PurchaseSheet",
//                  .title = "30 coins",
//                  .notice = "Test purchase: no money is charged",
//                  .buttons = {{Sheet::kCancelButton, "Cancel", cancel}, {"btnSheetBuy", "Buy", buy}},
//                  .onCancel = cancel});
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace pinloop {

class Sheet;
class SheetView;

struct SheetRow {
    std::string label;
    // At the right edge.
    std::string value;
    // Small print under the label.
    std::string detail;
    bool dimmed = false;
};

struct SheetButton {
    // Of the button's object.
    std::string name;
    std::string label;
    // Runs when the sheet has closed.
    Action onClick;
};

struct SheetContent {
    // Of the sheet's root object.
    std::string name = "Sheet";
    std::string title;
    // Tells the player what the sheet stands in for. May be empty, like everything below.
    std::string notice;
    std::string body;
    std::vector<SheetRow> rows;
    // From left to right; the last is the highlighted one.
    std::vector<SheetButton> buttons;
    // Runs when the back key has closed the sheet.
    Action onCancel;
    // Real seconds. The sheet stays open when they have run out.
    float countdownSeconds = 0;
    std::function<void(Sheet&)> onCountdownEnd;
};

// The game is paused while a sheet is open. A sheet that opens over another hides it until it closes.
class Sheet final : public Component {
public:
    // The button of `ShowMessage`.
    static constexpr const char* kOkButton = "btnSheetOk";
    // The name that every stand-in gives the button that turns a sheet down.
    static constexpr const char* kCancelButton = "btnSheetCancel";

    // Main thread only.
    static Sheet& Show(SheetContent content);
    // Adds an "OK" button, which does what the back key does.
    static Sheet& ShowMessage(SheetContent content);

    explicit Sheet(SheetContent content) : content_(std::move(content)) {}
    Sheet(const Sheet&) = delete;

    // The sheet in front, or null.
    static Sheet* Top();

    const SheetContent& content() const { return content_; }
    // 0 when the countdown has run out, or there is none.
    float secondsLeft() const { return secondsLeft_; }
    void SetBody(std::string body);
    void SetButtonLabel(std::string_view name, std::string label);
    // Without running any of the content's actions.
    void Close();

private:
    void Awake() override;
    void Update() override;
    void Rebuild();
    void CountDown();
    void FollowBackKey();
    void CloseThen(Action action);

    SheetContent content_;
    float secondsLeft_ = content_.countdownSeconds;
    bool backKeyHeld_ = false;
    Ref<SheetView> view_;
};

}  // namespace pinloop
