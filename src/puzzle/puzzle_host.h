// What the puzzle needs of the screens, the store and the platform.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "puzzle/flow/popup_param.h"
#include "puzzle/screen_names.h"

namespace pinloop {

// The screens layer provides it. The defaults describe a board that stands alone: nothing follows a clear.
class PuzzleHost {
public:
    using MessageClosed = std::function<void(const PopupParam&)>;

    static PuzzleHost& Get();

    virtual ~PuzzleHost() = default;

    // The director.
    virtual void LoadWavFile(std::string_view /*name*/) {}
    virtual void StartStageEvent(int /*packIdx*/, const std::string& /*packName*/, int /*levelIdx*/) {}
    virtual void EndStageEvent(bool /*clear*/, int /*starCount*/) {}
    virtual bool IsDailyRewardCondition() { return false; }

    // The play screen. Levels are counted from 1.
    virtual void InvalidateCoin() {}
    virtual void SetLevelIdx(int /*level*/) {}
    // Runs the play screen's entry again, without a change of screen.
    virtual void EnterPlayScreen(int /*level*/) {}
    // The play screen exists and the clear popup is not up.
    virtual bool CanShowClearPopup() { return false; }
    // The popup counts as up from this call on. `onDone` runs when it has closed.
    virtual void ShowClearPopup(bool /*newClear*/, int /*level*/, Action /*onDone*/) {}
    virtual void OnClearTimeAttackLevel() {}
    virtual void AbandonTimeAttack() {}

    // The scene manager, by the names in screen_names.h.
    virtual void ChangeTo(const std::string& /*screen*/) {}
    virtual void ShowPopup(const std::string& /*popup*/) {}
    // Opens the message popup, in its turn if another is opening, and reports the button that closed it.
    virtual void ShowMessage(const PopupParam& /*param*/, MessageClosed /*onClose*/) {}

    // The store and the platform.
    virtual void OpenReviewPage() {}
    virtual void SetRecoverPoint(const std::string& /*reason*/) {}
    virtual void ReportScore(int64_t /*score*/, const std::string& /*leaderboard*/) {}
    virtual std::string BundleIdentifier() { return {}; }
    virtual std::string BundleVersion() { return {}; }
    // What both analytics helpers append to the versions that they report.
    virtual void SetAnalyticsPrefix(const std::string& /*prefix*/) {}
};

}  // namespace pinloop
