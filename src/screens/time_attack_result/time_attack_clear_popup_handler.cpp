/*
 * Shows how a time-attack run ended and closes with the player's choice. Showing the popup sets
 * the level, the crown and either the continue button or the completed note, then starts two
 * routines: one holds back the retry and leave buttons, the other keeps the continue button's look
 * in step with the video's readiness.
 */
#include "screens/time_attack_result/time_attack_clear_popup_handler.h"

#include "monetisation/ads/ad_manager.h"
#include "platform/core/context.h"
#include "platform/events/velta_helper.h"
#include "puzzle/flow/selection.h"
#include "screens/director/director.h"
#include "ui/items/sprite_ui_item.h"
#include "ui/layout/widgets.h"
#include "ui/scene/scene.h"

namespace pinloop {
namespace {

constexpr float kButtonsDelay = 1.4f;
constexpr float kVideoCheckSeconds = 0.5f;

}  // namespace

void TimeAttackClearPopupHandler::Describe(TypeInfo& type) {
    IPopupWnd::Describe(type);
    type.Method("OnClick", &TimeAttackClearPopupHandler::OnClick);
}

void TimeAttackClearPopupHandler::OnShow(const Any&) {
    const Selection& run = Selection::Get();
    // With no level left to continue to, the note takes the button's place, so just one of the two
    // is active.
    const bool completed = run.timeAttackIdx >= Selection::timeAttackMaxLevel;
    rewardButtonObj->SetActive(!completed);
    completedObj->SetActive(completed);
    bestCrownObj->SetActive(run.timeAttackRecordNew);
    // The index counts from 0 and the label from 1: index 4 reads "5".
    txtLevel->SetText(std::to_string(run.timeAttackIdx + 1));
    Director::LoadWavFile("clear_bgm");
    StartRoutine(CoRevealButtons());
    StartRoutine(CoFollowVideo());
}

Routine TimeAttackClearPopupHandler::CoRevealButtons() {
    buttonsObj->SetActive(false);
    co_await Seconds{kButtonsDelay};
    buttonsObj->SetActive(true);
}

// Without a video the continue button does nothing, and should look it.
Routine TimeAttackClearPopupHandler::CoFollowVideo() {
    for (;;) {
        const bool ready = Context::AdManager()->IsPossibleToShowVideo();
        rewardButtonFace->SetPicture(ready ? ButtonLook::kAccent : "ui/button_disabled");
        co_await Seconds{kVideoCheckSeconds};
    }
}

void TimeAttackClearPopupHandler::OnClick(SpriteUIItem& item) {
    if (item.name() == "btnRetry") Scene::ClosePopup(kName, TIMEATTACK_RESULT::RETRY);
    if (item.name() == "btnLeave") Scene::ClosePopup(kName, TIMEATTACK_RESULT::LEAVE);
    // Asked again at the click, because the button's face may be up to half a second out of date.
    if (item.name() == "btnReward" && Context::AdManager()->IsPossibleToShowVideo()) {
        Context::AdManager()->ShowVideo("rewardad", Guarded(this, OnContinueVideoClosed));
    }
}

void TimeAttackClearPopupHandler::OnContinueVideoClosed(bool rewarded) {
    VELTAHelper::logEvent("REWARD", {"timeattackcontinue"});
    // A video closed without its reward ends the run just as the leave button does.
    Scene::ClosePopup(kName, rewarded ? TIMEATTACK_RESULT::CONTINUE : TIMEATTACK_RESULT::LEAVE);
}

}  // namespace pinloop
