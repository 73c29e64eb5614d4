/*
 * Boots the game once and then serves the screens through static functions. `Awake` publishes the
 * instance and starts the platform; `Start` brings up the other services and a routine that enters
 * the first screen. Both consult `hasBooted` in the shared state, which outlasts a reload of the
 * main scene, so that a second director only takes over as the instance and finds a screen. The
 * static helpers work on that state, the preferences or other services, not on the component.
 */
#include "screens/director/director.h"

#include "engine/data/prefs.h"
#include "engine/data/resources.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/runtime/application.h"
#include "engine/runtime/state.h"
#include "engine/runtime/time.h"
#include "foundation/notifications/alarm.h"
#include "foundation/notifications/block_alarm.h"
#include "foundation/sound/zt_sound_helper.h"
#include "monetisation/ads/ad_manager.h"
#include "monetisation/store/tillbox.h"
#include "platform/core/context.h"
#include "platform/core/platform.h"
#include "platform/core/platform_context.h"
#include "platform/core/profile.h"
#include "platform/events/business_analytics.h"
#include "puzzle/flow/progress.h"
#include "puzzle/flow/selection.h"
#include "puzzle/level/palette.h"
#include "screens/editor/editor_scene_handler.h"
#include "screens/play/play_scene_handler.h"
#include "screens/scenery/effects.h"
#include "screens/store/store_popup_handler.h"
#include "screens/title/intro_scene_handler.h"
#include "services/social_login/social_login.h"
#include "ui/effects/gain_coin.h"
#include "ui/effects/particle_control.h"
#include "ui/scene/engine_scene_change.h"
#include "ui/scene/scene.h"

namespace pinloop {
namespace {

constexpr float kTabletAspect = 0.7f;
constexpr float kTabletCameraSize = 5;
constexpr float kFirstRunSecondsWithoutAds = 60;
constexpr int kFramesPerSecond = 60;
constexpr Vec3 kCoinGainPosition{0, 0, -5};

struct DirectorState {
    Ref<Director> instance;
    Event<bool> onInvalidateShopLabel;
    std::string dataPostfix;
    // Whoever loads the main scene again finds the services running, and names the screen to enter.
    bool hasBooted = false;
};

void EnterFirstScreen() {
    if (Application::IsEditor()) return Scene::ChangeTo(EditorSceneHandler::kName);
    // Must come before the progress is read: a stored -1 would otherwise lead to level 0, below
    // the first one.
    Director::TryFixOvercount();
    Selection& selection = Selection::Get();
    const int pack = Progress::MostRun(0) == 0 ? 0 : Director::GetMostReachIdx();
    // The index equals the number of packs when all are cleared, and then there is no level left
    // to open. The test for a pack above 0 keeps an empty pack list from passing as a finished
    // game.
    if (pack > 0 && pack == selection.PackCount()) {
        Scene::ChangeTo(IntroSceneHandler::kName);
        ZTSoundHelper::PlayBGM("intro_bgm");
    } else {
        selection.selectPackageIdx = pack;
        // With 12 levels cleared this opens level 13. An unfinished pack has fewer than its full
        // 30 cleared, so the result is at most 30.
        Scene::ChangeTo(PlaySceneHandler::kName, Progress::MostRun(pack) + 1);
    }
}

void ReportActivation() {
    const Action report = [] { SocialLogin::Get().ActivateApp(); };
    // Activation has to follow initialisation, so the report either runs now or is handed to
    // `Init` as its callback.
    if (SocialLogin::Get().IsInitialized()) return report();
    SocialLogin::Get().Init(report);
}

Routine CoEnterFirstScreen() {
    // A change of engine scenes brings its own screen along.
    while (IsEngineSceneChanging()) co_await NextFrame{};
    // Checked after the wait, because the change of engine scenes may have brought a screen that
    // must not be replaced.
    if (!Scene::CurrentScene()) EnterFirstScreen();
}

void StartAds() {
    AdManager& ads = *Context::AdManager();
    // The ad test overrides the other condition, so ads run even for a rich player.
    if (!Tillbox::IsRich() || Profile::IsAdTest()) {
        ads.Run(AdManagerMode::Video);
    } else {
        ads.Stop();
    }
    // Applies in both cases above, after the manager has been run or stopped.
    if (Context::ZTPlatform()->isFirstRun) ads.SkipInterstitial(kFirstRunSecondsWithoutAds);
}

void RegisterReminders() {
    if (Director::Noti()) BlockAlarm::RegisterAlarm();
}

}  // namespace

Director::Director(Camera& cam) : cam_(cam) {}

void Director::Describe(TypeInfo& type) {
    // `EndStageEvent` is wrapped because a pointer to it would lose its default arguments. Called
    // by this name it ends the stage as not cleared.
    type.Static("LoadWavFile", &LoadWavFile)
        .Static("InvalidateShopButtons", &InvalidateShopButtons)
        .Static("IsDailyRewardCondition", &IsDailyRewardCondition)
        .Static("GetMostReachIdx", &GetMostReachIdx)
        .Static("TryFixOvercount", &TryFixOvercount)
        .Static("GetClearCount", &GetClearCount)
        .Static("GetStackedLevelIdx", &GetStackedLevelIdx)
        .Static("SetTimeAttackOpen", &SetTimeAttackOpen)
        .Static("IsPurchasedTimeAttack", &IsPurchasedTimeAttack)
        .Static("SetPurchasedTimeAttack", &SetPurchasedTimeAttack)
        .Static("SetTimeAttackShown", &SetTimeAttackShown)
        .Static("IsShowMessageTimeAttack", &IsShowMessageTimeAttack)
        .Static("GetRGBColor", &GetRGBColor)
        .Static("dataPostfix", &dataPostfix)
        .Static("SetDataPostfix", &SetDataPostfix)
        .Static("Tap", &Tap)
        .Static("Noti", &Noti)
        .Static("Bgm", &Bgm)
        .Static("Sound", &Sound)
        .Static(
            "EndStageEvent", +[] { EndStageEvent(); });
}

Director* Director::Instance() { return State<DirectorState>().instance.get(); }

void Director::Awake() {
    // An aspect of 0.75 gets the tablet size, while 0.56 leaves the camera as it was set up.
    if (Screen::Aspect() > kTabletAspect) cam_->orthographicSize = kTabletCameraSize;
    // Comes before the boot check, so that a reloaded scene's director replaces the previous one.
    State<DirectorState>().instance = this;
    Prefs::SetString("DataSet", "");
    Prefs::Save();
    if (State<DirectorState>().hasBooted) return;
    Platform::Init();
    ReportActivation();
}

void Director::Start() {
    // The flag is set here and not in `Awake`, which tests it earlier: set there, it would make
    // this function skip the services on the very first run.
    if (std::exchange(State<DirectorState>().hasBooted, true)) {
        // A reloaded main scene finds the services running, but would stay empty without a screen.
        StartRoutine(CoEnterFirstScreen());
        return;
    }
    BusinessAnalytics::Initialize();
    Alarm::Init();
    StartRoutine(CoEnterFirstScreen());
    Scene::SetEnableAndroidEscapeEvent(true);
    StartAds();
    Application::SetTargetFrameRate(kFramesPerSecond);
    Input::SetMultiTouchEnabled(false);
}

void Director::OnApplicationPause(bool paused) {
    // Returning from a pause needs nothing; reminders are registered on the way out, and only if
    // the player has notifications on.
    if (paused) RegisterReminders();
}

void Director::OnApplicationQuit() { RegisterReminders(); }

void Director::LoadWavFile(std::string_view name) {
    if (Sound()) ZTSoundHelper::Play(name);
}

Color Director::GetRGBColor(std::string_view name) { return Palette::GetRGBColor(name); }

void Director::ActiveStarParticle(Vec3 from, Vec3 to, float coinSpeed, Action onDone) {
    const Ref<SceneObject> star = Resources::Instantiate(Effects::kStarParticle, Effects::Layer());
    star->transform().SetPosition(from);
    // The callback holds its own reference to the star, since this function has returned by the
    // time it lands. `onDone` may be empty, as it is for the daily reward.
    star->GetComponent<ParticleControl>()->Init(from, to, coinSpeed, [star, onDone = std::move(onDone)] {
        Effects::LandStar(*star);
        if (onDone) onDone();
    });
}

void Director::ActiveCoinGain(std::string_view txt, float offsetx, float speed, Transform& tr) {
    // A coin may arrive after its screen has gone.
    if (!tr.object().activeInHierarchy()) return;
    // The text becomes a child of the target, so it moves with it, and its position is relative to
    // it.
    const Ref<SceneObject> text = Resources::Instantiate(Effects::kGainCoin, &tr.object());
    text->transform().SetLocalPosition(kCoinGainPosition);
    text->GetComponent<GainCoin>()->Init(txt, offsetx, speed);
}

Event<bool>& Director::onInvalidateShopLabel() { return State<DirectorState>().onInvalidateShopLabel; }

void Director::InvalidateShopButtons() {
    onInvalidateShopLabel().Raise(Context::AdManager()->IsPossibleToShowVideo() &&
                                  StorePopupHandler::FreeHintYet());
}

bool Director::IsDailyRewardCondition() {
    // The popup is due only when a video can be shown, even though its single spin needs none. The
    // day is compared as text, so it must be written and read in the same format; a changed format
    // would offer a second spin on the day of the change.
    return Context::AdManager()->IsPossibleToShowVideo() &&
           Prefs::GetString(kLastDailyRewardKey) != Time::LocalNow().Format(kDailyRewardDay);
}

const std::string& Director::dataPostfix() { return State<DirectorState>().dataPostfix; }
void Director::SetDataPostfix(std::string postfix) {
    State<DirectorState>().dataPostfix = std::move(postfix);
}

}  // namespace pinloop
