// Ends a time-attack run: it shows the level reached, and closes with a `TIMEATTACK_RESULT`.
#pragma once

#include "puzzle/screen_names.h"
#include "screens/scenery/shown_popup.h"

namespace pinloop {

class Sprite;
class SpriteUIItem;
class TextMesh;

enum class TIMEATTACK_RESULT { LEAVE, RETRY, CONTINUE };

// The back key does not close it.
class TimeAttackClearPopupHandler final : public ShownPopup<TimeAttackClearPopupHandler> {
public:
    static constexpr const char* kName = screen_name::kTimeAttackClearPopup;

    static void Describe(TypeInfo& type);

    Ref<TextMesh> txtLevel;
    Ref<SceneObject> bestCrownObj;
    // The continue button, and what stands in its place when no level is left.
    Ref<SceneObject> rewardButtonObj, completedObj;
    Ref<Sprite> rewardButtonFace;
    // Retry and leave, which come late so that the run's last touches cannot hit them.
    Ref<SceneObject> buttonsObj;

private:
    void OnShow(const Any& param) override;
    void OnClick(SpriteUIItem& item);
    Routine CoRevealButtons();
    Routine CoFollowVideo();
    static void OnContinueVideoClosed(bool rewarded);
};

}  // namespace pinloop
