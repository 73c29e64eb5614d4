/*
 * Connects the puzzle code to the screens and services by implementing the two interfaces it
 * calls, so that it needs no knowledge of them. Nearly every call is passed straight on, and
 * neither class keeps state of its own. `ProvideHosts` registers both classes and has to run
 * before the puzzle code asks for either interface.
 */
#include "screens/director/hosts.h"

#include "engine/runtime/state.h"
#include "monetisation/store/tillbox.h"
#include "platform/core/context.h"
#include "platform/core/platform.h"
#include "platform/events/analytics_helper.h"
#include "platform/events/velta_helper.h"
#include "platform/native/native_interface.h"
#include "platform/social/achievement_reporter.h"
#include "platform/social/social_info_reporter.h"
#include "platform/social/social_platform_context.h"
#include "puzzle/flow/selection.h"
#include "puzzle/puzzle_host.h"
#include "screens/clear/clear_popup_handler.h"
#include "screens/director/director.h"
#include "screens/message/message_popup_handler.h"
#include "screens/play/play_scene_handler.h"
#include "screens/play/time_attack_run.h"
#include "ui/scene/scene.h"

namespace pinloop {
namespace {

class ScreensForPuzzle final : public PuzzleHost {
public:
    void LoadWavFile(std::string_view name) override { Director::LoadWavFile(name); }
    void StartStageEvent(int packIdx, const std::string& packName, int levelIdx) override {
        Director::StartStageEvent(packIdx, packName, levelIdx);
    }
    void EndStageEvent(bool clear, int starCount) override { Director::EndStageEvent(clear, starCount); }
    bool IsDailyRewardCondition() override { return Director::IsDailyRewardCondition(); }

    void InvalidateCoin() override { PlayScreen().InvalidateCoin(); }
    void SetLevelIdx(int level) override { PlayScreen().SetLevelIdx(level); }
    void EnterPlayScreen(int level) override { PlayScreen().OnEnterScene(level); }
    // Tests the instance directly instead of going through `PlayScreen`, because the absence of a
    // play screen is a valid answer here. It also refuses while a clear popup is showing, so
    // asking first avoids stacking a second one.
    bool CanShowClearPopup() override { return PlaySceneHandler::Instance() && !ClearPopupHandler::iShow(); }
    void ShowClearPopup(bool newClear, int level, Action onDone) override {
        PlayScreen().ShowClearPopup(newClear, level, std::move(onDone));
    }
    void OnClearTimeAttackLevel() override { PlayScreen().timeAttack->OnClearTimeAttackLevel(); }
    void AbandonTimeAttack() override { PlayScreen().timeAttack->AbandonTimeAttack(); }

    void ChangeTo(const std::string& screen) override { Scene::ChangeTo(screen); }
    void ShowPopup(const std::string& popup) override { Scene::ShowPopup(popup); }
    void ShowMessage(const PopupParam& param, MessageClosed onClose) override {
        MessagePopupHandler::Ask(param, std::move(onClose));
    }

    void OpenReviewPage() override { Tillbox::OpenStore({}, /*reviewPage=*/true); }
    void SetRecoverPoint(const std::string& reason) override { Platform::SetRecoverPoint(reason); }
    void ReportScore(int64_t score, const std::string& leaderboard) override {
        // The puzzle code names a leaderboard in its own terms, and the social platform in use
        // translates that into its key.
        SocialInfoReporter::ReportScore(score, Context::SocialPlatformBase()->GetSocialKey(leaderboard));
    }
    std::string BundleIdentifier() override { return NativeInterface::GetBundleIdentifier(); }
    std::string BundleVersion() override { return NativeInterface::GetBundleVersion(); }
    void SetAnalyticsPrefix(const std::string& prefix) override {
        // Both helpers get the same prefix, so that their reports stay under one name.
        VELTAHelper::SetPrefix(prefix);
        AnalyticsHelper::SetPrefix(prefix);
    }

private:
    // Looked up again on each call, so a handler from an earlier screen is never kept. Callers
    // need a play screen to exist, since the result is a reference and can't express its absence.
    static PlaySceneHandler& PlayScreen() { return *Ref<PlaySceneHandler>(PlaySceneHandler::Instance()); }
};

// Answers from the current selection and the stored progress at the moment of each call, so later
// changes show up without any refresh. The names are returned as a separate list, which the caller
// may keep or alter.
class StoredProgress final : public ProgressSource {
public:
    std::vector<std::string> PackNames() override { return Selection::Get().packNames(); }
    int ClearCount() override { return Director::GetClearCount(); }
};

}  // namespace

void ProvideHosts() {
    Provide<PuzzleHost, ScreensForPuzzle>();
    Provide<ProgressSource, StoredProgress>();
}

}  // namespace pinloop
