/*
 * Runs the title screen. Entering it refreshes the coins, queues the popups that are due, reports
 * the player's progress and works out which level to suggest; that address is kept in `near_`,
 * which both the text under the start button and the start button itself use. Clicks are told
 * apart by the button's name and lead to other scenes, popups or services. A store-update answer
 * may arrive after the player has left, in which case the offer is kept for a later entry on the
 * same day.
 */
#include "screens/title/intro_scene_handler.h"

#include <fmt/format.h>

#include "engine/runtime/application.h"
#include "engine/runtime/state.h"
#include "engine/runtime/time.h"
#include "monetisation/update/store_update_checker.h"
#include "platform/core/context.h"
#include "platform/events/analytics_event.h"
#include "platform/social/achievement_reporter.h"
#include "platform/social/social_info_reporter.h"
#include "platform/social/social_platform_context.h"
#include "puzzle/data/data_container.h"
#include "puzzle/flow/pack_prompts.h"
#include "screens/daily_reward/daily_reward_popup_handler.h"
#include "screens/director/director.h"
#include "screens/exit/exit_popup_handler.h"
#include "screens/packs/package_scene_handler.h"
#include "screens/packs/packs.h"
#include "screens/play/play_scene_handler.h"
#include "screens/settings/settings_popup_handler.h"
#include "screens/store/shopping.h"
#include "screens/store/store_popup_handler.h"
#include "screens/store_update/store_update_popup_handler.h"
#include "screens/title/game_service_screens.h"
#include "ui/items/sprite_ui_item.h"
#include "ui/layout/banner_anchor.h"
#include "ui/scene/scene.h"

namespace pinloop {
namespace {

// A full turn takes 18 seconds.
constexpr float kShineDegreesPerSecond = 20;
constexpr float kBannerDelaySeconds = 1;
// The ornaments move apart by one unit as the text between them grows from the short length to the long.
constexpr float kShortText = 7, kLongText = 13;
constexpr Vec3 kLeftOrnament{-1.2f, 0.03f, -1}, kRightOrnament{1.3f, 0.03f, -1};

// An unfinished pack that is followed by a finished one is passed over. The pack past the last stands for
// "all cleared".
std::optional<LevelAddress> FindUnfinishedLevel() {
    for (int pack = 0; pack < Selection::Get().PackCount(); ++pack) {
        const int cleared = ClearedLevels(pack), clearedInNext = ClearedLevels(pack + 1);
        if (clearedInNext >= kLevelsPerPack) continue;
        // The number of cleared levels doubles as the index of the next one, counted from 0. With
        // 5 levels cleared in pack 0 the answer is pack 0, level 5, which the player sees as 6. If
        // pack 0 is finished and pack 1 has 3 cleared, it is pack 1, level 3.
        return cleared < kLevelsPerPack ? LevelAddress{pack, cleared} : LevelAddress{pack + 1, clearedInNext};
    }
    return std::nullopt;
}

std::string Today() { return Time::LocalNow().Format(StoreUpdateHelper::kDayPattern); }

}  // namespace

void IntroSceneHandler::Describe(TypeInfo& type) {
    IGameScene::Describe(type);
    type.Method("OnClick", &IntroSceneHandler::OnClick)
        .Method("InvalidateCoin", &IntroSceneHandler::InvalidateCoin)
        .Method("UpdatePositionBanner", &IntroSceneHandler::UpdatePositionBanner);
}

IntroSceneHandler* IntroSceneHandler::Instance() { return State<Ref<IntroSceneHandler>>().get(); }

void IntroSceneHandler::Awake() {
    // A second handler does not displace an instance that is still held.
    if (!Instance()) State<Ref<IntroSceneHandler>>() = this;
}

void IntroSceneHandler::Update() {
    const float angle = shineTr->localEulerAngles().z + Time::DeltaTime() * kShineDegreesPerSecond;
    // Wrapped at 360 so that the angle does not grow without end.
    shineTr->SetLocalAngle(std::fmod(angle, 360.0f));
}

void IntroSceneHandler::OnEnterScene(const Any&) {
    absetObj->SetActive(false);
    btnEditor->SetActive(false);
    InvalidateAB();
    // Paired with the removal in OnLeaveScene, so the title listens only between entering and
    // leaving. Changes made in the meantime are picked up by the refresh that follows.
    StorePopupHandler::onChangeItemCount().Add(this, &IntroSceneHandler::InvalidateCoin);
    InvalidateCoin();

    QueueDuePopups();
    AnalyticsEvent::RetentionEvent({2, 7});
    SocialInfoReporter::ReportScore(Director::GetClearCount(), Context::SocialPlatformBase()->GetSocialKey(
                                                                   AchievementReporter::kLeaderboardId));

    // A player counts as new until a level of the first pack is cleared.
    const bool newPlayer = ClearedLevels(0) == 0;
    sprNewGame->SetActive(newPlayer);
    sprContinue->SetActive(!newPlayer);
    // Must run before InvalidateShadow, which reads the address chosen here.
    SuggestLevel();
    InvalidateShadow(newPlayer);
}

void IntroSceneHandler::OnLeaveScene() { StorePopupHandler::onChangeItemCount().Remove(this); }

void IntroSceneHandler::QueueDuePopups() {
    // Taking the date also clears it, so a postponed offer is queued once at most, and one left
    // from an earlier day is dropped.
    if (std::exchange(updateDueOn_, {}) == Today()) Scene::QueuePopup(StoreUpdatePopupHandler::kName);
    StoreUpdateChecker::IsStoreUpdated(Guarded(this, [this](bool updated) {
        if (updated) OfferUpdate();
    }));
    if (Director::IsDailyRewardCondition()) Scene::QueuePopup(DailyRewardPopupHandler::kName);
}

// The check says yes once a day at most, and has marked the day by now. A slow answer must not break into a
// level, so it waits for the title's next entry that day.
void IntroSceneHandler::OfferUpdate() {
    // An inactive title means that the player has moved on to another scene.
    if (object().activeInHierarchy()) {
        Scene::QueuePopup(StoreUpdatePopupHandler::kName);
    } else {
        updateDueOn_ = Today();
    }
}

void IntroSceneHandler::SuggestLevel() {
    const std::optional<LevelAddress> unfinished = FindUnfinishedLevel();
    // Without a result it falls back to the pack past the last, the same address that stands for
    // "all cleared".
    near_ = unfinished.value_or(LevelAddress{Selection::Get().PackCount(), 0});
    if (unfinished) return;
    CallAfter(kBannerDelaySeconds, [this] { UpdatePositionBanner(); });
    Director::InvalidateShopButtons();
}

void IntroSceneHandler::InvalidateShadow(bool newPlayer) {
    const std::string level = fmt::format("{} {}", ShownPackName(near_.pack), near_.level + 1);
    txtRedirect->SetText(newPlayer ? "" : SuggestsTimeAttack() ? "Time Attack Mode" : level);

    const bool ornaments = !newPlayer && !SuggestsTimeAttack();
    // Half the range gives half the shift: a text of 10 characters yields (10 - 7) / (13 - 7) =
    // 0.5, which puts the left ornament at -1.7 and the right one at 1.8. Shorter or longer texts
    // are clamped to a shift of 0 or 1.
    const Vec3 spread(Clamp01((static_cast<float>(level.size()) - kShortText) / (kLongText - kShortText)), 0,
                      0);
    leftClose->SetActive(ornaments);
    rightClose->SetActive(ornaments);
    leftClose->transform().SetLocalPosition(kLeftOrnament - spread);
    rightClose->transform().SetLocalPosition(kRightOrnament + spread);
}

void IntroSceneHandler::InvalidateCoin() { ShowCoinCount(*txtCoin); }

void IntroSceneHandler::InvalidateAB() {
    // The search has to include inactive objects, because OnEnterScene hides this one before the
    // label is set.
    absetObj->GetComponentInChildren<TextMesh>(Inactive::Include)
        ->SetText(Director::ASET ? "A SET" : "B SET");
}

void IntroSceneHandler::UpdatePositionBanner() { bannerAnchor->UpdatePosition(); }

void IntroSceneHandler::OnEscape() {
    Scene::ShowPopup(ExitPopupHandler::kName, {}, [](const Any& result) {
        using Result = ExitPopupHandler::EXIT_RESULT;
        // The pointer form of `any_cast` gives null when the popup closes with no result or one of
        // another type, and the game then goes on.
        const auto* answer = std::any_cast<Result>(&result);
        if (answer && *answer == Result::QUIT) Application::Quit();
    });
}

void IntroSceneHandler::OnClick(SpriteUIItem& item) {
    Director::LoadWavFile("click");
    const std::string& button = item.name();
    if (button == "btnStart") {
        StartPlaying();
    } else if (button == "btnPackages") {
        Scene::ChangeTo(PackageSceneHandler::kName);
    } else if (button == "btnAchievement") {
        ShowAchievements();
    } else if (button == "btnLeaderboard") {
        ShowLeaderboard();
    } else if (button == "btnContact") {
        OpenSupportMail();
    } else if (button == "btnSetting") {
        Scene::ShowPopup(SettingsPopupHandler::kName);
    } else if (button == "btnShop") {
        Scene::ShowPopup(StorePopupHandler::kName);
    } else if (button == "abTest") {
        SwitchDataSet();
    }
}

void IntroSceneHandler::StartPlaying() {
    // Time attack starts by its own route and does not use `near_`, which may point past the last
    // pack.
    if (SuggestsTimeAttack()) return PackageSceneHandler::StartTimeAttack();
    // The pack goes through the shared selection and must be set before the scene changes, since
    // only the level, counted from 1, is passed as the parameter.
    Selection::Get().selectPackageIdx = near_.pack;
    Scene::ChangeTo(PlaySceneHandler::kName, near_.level + 1);
}

void IntroSceneHandler::SwitchDataSet() {
    // "B" switches to "A", and any other value to "B".
    Director::SetDataPostfix(Director::dataPostfix() == "B" ? "A" : "B");
    Root::SetPostfix(Director::dataPostfix());
    // Comes after the new postfix is set, so that the reload works with the chosen set.
    Root::Reload();
    InvalidateAB();
}

}  // namespace pinloop
