/*
 * Counts a run's seconds down and turns events on the board into rewards or an end. Tick drives
 * it: it lowers timeValue, and the frame in which that reaches zero opens the result popup, whose
 * answer comes back through OnResult to leave, start over or go on. Coins and extra seconds are
 * credited when a flying star lands, not when it sets off. While timeValue is zero, Tick does
 * nothing, which keeps the popup from being opened again.
 */
#include "screens/play/time_attack_run.h"

#include "engine/render/text_mesh.h"
#include "engine/runtime/time.h"
#include "puzzle/board/board.h"
#include "puzzle/flow/selection.h"
#include "screens/director/director.h"
#include "screens/message/message_popup_handler.h"
#include "screens/packs/btn_daily_challenge.h"
#include "screens/packs/package_scene_handler.h"
#include "screens/pause/pause_popup_handler.h"
#include "screens/play/hint_finger.h"
#include "screens/play/play_scene_handler.h"
#include "screens/store/store_popup_handler.h"
#include "screens/time_attack_result/time_attack_clear_popup_handler.h"
#include "ui/scene/scene.h"

namespace pinloop {
namespace {

constexpr float kStarSpeed = 5;
// The clock shows whole seconds, and should show the first one of a bonus for as long as the others.
constexpr float kAlmostASecond = 0.99f;
// The bonus hangs below the clock, and rises there beside the level's number rather than across it.
constexpr float kBonusOffsetX = -1.5f;

}  // namespace

TimeAttackRun::TimeAttackRun(PlaySceneHandler& screen) : screen_(screen) {}

void TimeAttackRun::InitTimeAttack() {
    SetClock(kStartSeconds);
    timeAttackUIObj->SetActive(true);
    Director::SetTimeAttackShown();
    // Not queued: the last run may have ended under the settings popup, and only the intro holds the clock.
    Scene::ShowPopup(MessagePopupHandler::kName, PopupParam{.type = POPUP_TYPE::TIME_ATTACK_INTRO});
    ShowPosition();
    Selection::Get().timeAttackRecordNew = false;
}

void TimeAttackRun::RetryTimeAttack() {
    // The reset goes first, because InitTimeAttack shows the position from the selection's data.
    PackageSceneHandler::ResetTimeAttackInfo();
    InitTimeAttack();
}

void TimeAttackRun::AbandonTimeAttack() {
    screen_->hintFinger->Stop();
    Scene::ShowPopup(TimeAttackClearPopupHandler::kName, Selection::Get().timeAttackDemo,
                     Guarded(this, [this](const Any& result) {
                         const auto* answer = std::any_cast<TIMEATTACK_RESULT>(&result);
                         // The cast gives null when the popup hands back nothing, or something of
                         // another type; either counts as leaving.
                         OnResult(answer ? *answer : TIMEATTACK_RESULT::LEAVE);
                     }));
}

void TimeAttackRun::OnClearTimeAttackLevel() {
    screen_->hintFinger->Stop();
    ShowPosition();
    // The index counts from zero, so index 2 shows as position 3 and brings a coin, while index 3
    // shows as 4 and brings none.
    if ((Selection::Get().timeAttackIdx + 1) % kLevelsPerCoin != 0) return;
    FlyStarTo(*screen_->txtCoin, -1, [this] { GainCoin(); });
}

bool TimeAttackRun::Tick() {
    if (timeValue <= 0) return false;
    if (IsClockHeld()) return true;
    SetClock(std::max(0.0f, timeValue - Time::DeltaTime()));
    // Reached once per countdown: from the next frame on, the check at the top returns first,
    // until seconds are added.
    if (timeValue <= 0) AbandonTimeAttack();
    return false;
}

// The settings popup is not among these: a run goes on beneath it, though the board takes no touch.
bool TimeAttackRun::IsClockHeld() const {
    const Board& board = *screen_->board;
    // A board whose clear condition holds stops the clock too, so the change to the next level
    // costs no time. So does a board without hints.
    return !screen_->iShow() || board.clearCondition() || board.hints().empty() ||
           TimeAttackClearPopupHandler::iShow() || PausePopupHandler::iShow() || StorePopupHandler::iShow() ||
           MessagePopupHandler::iShow();
}

void TimeAttackRun::SetClock(float seconds) {
    timeValue = seconds;
    // The cast drops the fraction, so 12.99 and 12.01 both show as 12, and 0 appears up to a
    // second before the run ends.
    txtTime->SetText(std::to_string(static_cast<int>(seconds)));
}

void TimeAttackRun::ShowPosition() {
    txtTimeAttackLevel->SetText(std::to_string(Selection::Get().timeAttackIdx + 1));
}

void TimeAttackRun::OnResult(TIMEATTACK_RESULT result) {
    switch (result) {
        case TIMEATTACK_RESULT::LEAVE:
            BtnDailyChallenge::SetNewDay(false);
            BtnDailyChallenge::onInvalidate().Raise();
            // Tick returns at once on zero, so no frame that still comes before the scene changes
            // can open the result popup again.
            timeValue = 0;
            Director::EndStageEvent();
            Scene::ChangeTo(PackageSceneHandler::kName);
            break;
        case TIMEATTACK_RESULT::RETRY:
            // The run is renewed before the level restarts, so that the new attempt already
            // belongs to the new run.
            RetryTimeAttack();
            screen_->RestartLevel();
            break;
        // After the time has run out, the clock stands at zero while the star is in flight;
        // GainTime sets it going again.
        case TIMEATTACK_RESULT::CONTINUE: FlyStarTo(*txtTime, -2, [this] { GainTime(); }); break;
    }
}

// The star leaves from the board's position and lands beside the label rather than on it: with an
// offset of -2 it ends two units to the left of the label's position.
void TimeAttackRun::FlyStarTo(const TextMesh& label, float offsetX, Action onArrival) {
    Director::ActiveStarParticle(screen_->board->transform().position(),
                                 label.transform().position() + Vec3(offsetX, 0, 0), kStarSpeed,
                                 Guarded(this, std::move(onArrival)));
}

void TimeAttackRun::GainCoin() {
    Director::LoadWavFile("gain");
    screen_->GrantCoins(1);
}

void TimeAttackRun::GainTime() {
    Director::LoadWavFile("gain");
    Director::ActiveCoinGain("+" + std::to_string(kContinueSeconds), kBonusOffsetX, 1, txtTime->transform());
    // Adds to what is left instead of replacing it. From zero the clock gets 15.99 and shows 15
    // for almost a second; a bare 15 would show 14 from the next frame on.
    SetClock(timeValue + kContinueSeconds + kAlmostASecond);
}

}  // namespace pinloop
