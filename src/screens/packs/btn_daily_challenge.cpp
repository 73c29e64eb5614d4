/*
 * Shows the number of the daily run and starts it while the weekday gate is open. The day number
 * and the gate are separate preferences, and each setter saves at once. Raising onInvalidate makes
 * the buttons read both again.
 */
#include "screens/packs/btn_daily_challenge.h"

#include "engine/runtime/state.h"
#include "screens/menu/weekday_gate.h"
#include "screens/packs/package_scene_handler.h"

namespace pinloop {
namespace {

constexpr std::string_view kDayKey = "dailydate";
constexpr WeekdayGate kChallengeGate{"dailymission"};

struct DailyChallengeEvents {
    Event<> onInvalidate;
};

}  // namespace

void BtnDailyChallenge::Describe(TypeInfo& type) { type.Method("OnClick", &BtnDailyChallenge::OnClick); }

Event<>& BtnDailyChallenge::onInvalidate() { return State<DailyChallengeEvents>().onInvalidate; }

int BtnDailyChallenge::DailyDay() { return Prefs::GetInt(kDayKey, 1); }

void BtnDailyChallenge::SetDailyDay(int day) {
    // The number starts at 1 when nothing is stored, so setting 0 then does nothing. Setting the
    // current number again just stores it once more.
    if (day < DailyDay()) return;
    Prefs::SetInt(kDayKey, day);
    Prefs::Save();
}

bool BtnDailyChallenge::NewDay() { return kChallengeGate.IsOpen(); }

void BtnDailyChallenge::SetNewDay(bool newDay) {
    if (newDay) return;
    kChallengeGate.Close();
    Prefs::Save();
}

void BtnDailyChallenge::Awake() {
    onInvalidate().Add(this, &BtnDailyChallenge::OnInvalidate);
    // The button draws itself once here, since an event raised before it woke has passed it by.
    OnInvalidate();
}

void BtnDailyChallenge::OnInvalidate() {
    txtDay->SetText(std::to_string(DailyDay()));
    const bool available = NewDay();
    transform().SetLocalScale(Vec3(available ? 1 : 0));
    if (available) {
        txtDay->color = Colors::kBlack;
    } else {
        object().SetActive(false);
    }
}

void BtnDailyChallenge::OnClick() {
    // The day may have been used since the button was last drawn, so the gate is asked again.
    // Starting a run does not close it; SetNewDay(false) does.
    if (!NewDay()) return;
    onInvalidate().Raise();
    PackageSceneHandler::StartTimeAttack();
}

}  // namespace pinloop
