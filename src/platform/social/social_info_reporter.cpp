/*
 * Sends scores and achievement progress to the game service and stores in the preferences what did
 * not arrive. Both report methods go through `Deliver`, which keeps a failed value under a prefix
 * plus the id and deletes that key once a report succeeds. The two sync methods need a signed-in
 * player: they walk the tables of the social context and send each kept value through the same
 * report methods, so one that fails again is kept again.
 */
#include "platform/social/social_info_reporter.h"

#include <cmath>

#include "engine/data/prefs.h"
#include "foundation/diagnostics/debugger.h"
#include "foundation/tasks/task_manager.h"
#include "platform/core/context.h"
#include "platform/core/platform.h"
#include "platform/social/social_platform_context.h"

namespace pinloop {
namespace {

using Callback = SocialInfoReporter::Callback;

// The prefixes keep a board and an achievement with the same id apart. They are part of the stored
// keys, so after a change here the sync methods would no longer find values already kept.
constexpr const char* kKeptScorePrefix = "sync_lb_";
constexpr const char* kKeptProgressPrefix = "sync_ac_";

void Keep(const std::string& keptKey, float value) { Prefs::SetFloatAndSave(keptKey, value); }

// `send` hands the report to the service; `value` is kept under `keptKey` unless that succeeds.
void Deliver(const std::string& keptKey, float value, const std::function<void(GameService::Done)>& send,
             Callback callback) {
    // Signed out, nothing is sent. The callback still waits for the next frame, so that it does
    // not run inside the caller's own call.
    if (!GameService::Get().IsSignedIn()) {
        Keep(keptKey, value);
        if (callback) TaskManager::DoNextFrame([callback = std::move(callback)] { callback(false); });
        return;
    }
    // The answer can come after this function has returned, so the lambda owns copies of the key,
    // the value and the callback.
    send([keptKey, value, callback = std::move(callback)](bool delivered) {
        if (delivered) {
            Prefs::DeleteKey(keptKey);
        } else {
            Keep(keptKey, value);
        }
        Platform::SafeCallback(callback, delivered);
    });
}

Callback LogResult(std::string subject) {
    return [subject = std::move(subject)](bool delivered) {
        Debugger::Log(subject + (delivered ? " Success." : " Fail."));
    };
}

}  // namespace

void SocialInfoReporter::Describe(TypeInfo& type) {
    type.Static("SyncLeaderBoard", &SyncLeaderBoard).Static("SyncAchievements", &SyncAchievements);
}

void SocialInfoReporter::ReportScore(int64_t score, const std::string& key, Callback callback) {
    Debugger::Assert(!key.empty(), "SocialInfoReporter.ReportScore key not set");
    // Capturing by reference is enough, because `Deliver` calls `send` before it returns and does
    // not store it.
    const auto send = [&](GameService::Done done) {
        GameService::Get().ReportScore(score, key, std::move(done));
    };
    Deliver(kKeptScorePrefix + key, static_cast<float>(score), send, std::move(callback));
}

void SocialInfoReporter::ReportProgress(float progress, const std::string& id, Callback callback) {
    Debugger::Assert(!id.empty(), "SocialInfoReporter.ReportProgress id not set");
    const auto send = [&](GameService::Done done) {
        GameService::Get().ReportProgress(id, progress, std::move(done));
    };
    Deliver(kKeptProgressPrefix + id, progress, send, std::move(callback));
}

void SocialInfoReporter::SyncLeaderBoard() {
    Debugger::Assert(GameService::Get().IsSignedIn(),
                     "SocialInfoReporter.SyncLeaderBoard fail : not authenticated");
    for (const SeLeaderboard& board : Context::SocialPlatformBase()->leaderboards) {
        // Has to match the key that `ReportScore` builds from the same id, or the kept value is
        // not found.
        const std::string keptKey = kKeptScorePrefix + board.id;
        if (!Prefs::HasKey(keptKey)) continue;
        ReportScore(std::llround(std::trunc(Prefs::GetFloat(keptKey))), board.id,
                    LogResult("LeaderBoard Report " + keptKey));
    }
}

void SocialInfoReporter::SyncAchievements() {
    Debugger::Assert(GameService::Get().IsSignedIn(),
                     "SocialInfoReporter.SyncAchievements fail : not authenticated");
    for (const SeAchievementDescription& achievement : Context::SocialPlatformBase()->achievements) {
        const std::string keptKey = kKeptProgressPrefix + achievement.id;
        if (!Prefs::HasKey(keptKey)) continue;
        // The fraction is dropped: a kept 62.5 is reported as 62, and if that fails too, 62 is
        // what stays kept.
        ReportProgress(std::trunc(Prefs::GetFloat(keptKey)), achievement.id,
                       LogResult("Achievement Progress " + keptKey));
    }
}

}  // namespace pinloop
