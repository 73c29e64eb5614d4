// The one popup for every short message and yes-or-no question.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "puzzle/flow/popup_param.h"
#include "puzzle/screen_names.h"
#include "screens/scenery/shown_popup.h"

namespace pinloop {

class Sprite;
class SpriteUIItem;
class TextMesh;

// It is opened with a `PopupParam`, and closes with the same one, which then names the button.
class MessagePopupHandler final : public ShownPopup<MessagePopupHandler> {
public:
    static constexpr const char* kName = screen_name::kMessagePopup;

    static void Describe(TypeInfo& type);
    // Waits for its turn when another popup is open. `onClose` may be null.
    static void Ask(const PopupParam& question, std::function<void(const PopupParam&)> onClose = {});

    Ref<TextMesh> txtTitle, txtLeft, txtRight;
    Ref<SceneObject> txtAreaObj;
    // The video mark on the left button.
    Ref<SceneObject> btnReward;
    // Left, right and centre.
    std::array<Ref<SceneObject>, 3> buttons;
    // The pack's picture in the lock and in the clear message.
    Ref<Sprite> constellationSprite, constellationSprite2;
    // By `POPUP_TYPE`.
    std::vector<Ref<SceneObject>> contents;

private:
    void OnShow(const Any& param) override;
    void OnEscape() override { Close(CLICK_INFO::CLOSE); }
    void OnClick(SpriteUIItem& item);
    void ShowCaptions();
    void Close(CLICK_INFO clickInfo);

    PopupParam popupParam_;
};

}  // namespace pinloop
