/*
 * Reports the player's stored progress to the game service in a chain: the finished packs first,
 * then the clear count, then the caller's `funcEnd`. Nothing is remembered about earlier reports,
 * so each sync sends every finished pack again.
 */
#include "platform/social/achievement_reporter.h"

#include "engine/core/text.h"
#include "engine/data/prefs.h"
#include "engine/runtime/state.h"
#include "platform/core/context.h"
#include "platform/social/social_info_reporter.h"
#include "platform/social/social_platform_context.h"

namespace pinloop {
namespace {

constexpr int kLevelsPerPack = 30;
// Anything from 100 on means complete.
constexpr float kSyncedProgress = 500;

std::vector<std::string> FinishedPackKeys() {
    const std::vector<std::string> packNames = ProvidedOr<ProgressSource>().PackNames();
    std::vector<std::string> keys;
    for (size_t i = 0; i < packNames.size(); ++i) {
        // The pack's position in `PackNames` picks the stored number: the third pack reads
        // "mostrun2", and 29 leaves it out while 30 counts as finished. Reordering the packs would
        // therefore mix up their progress.
        if (Prefs::GetInt("mostrun" + std::to_string(i)) < kLevelsPerPack) continue;
        keys.push_back(Context::SocialPlatformBase()->GetSocialKey(
            AchievementReporter::PackAchievementId(packNames[i])));
    }
    return keys;
}

}  // namespace

std::string AchievementReporter::PackAchievementId(std::string_view packName) {
    return "com.zentro.ap.pinloop.achievement." + ToLower(packName) + "_clear";
}

void AchievementReporter::SyncSocial(Action funcEnd) {
    if (!GameService::Get().IsSignedIn()) {
        funcEnd();
        return;
    }
    const std::vector<std::string> keys = FinishedPackKeys();
    if (keys.empty()) {
        SyncLeader(std::move(funcEnd));
        return;
    }
    // Only the last report carries the callback. With three keys, the first two go out without one
    // and the third leads on to `SyncLeader`, whatever its result.
    for (size_t i = 0; i + 1 < keys.size(); ++i) SocialInfoReporter::ReportProgress(kSyncedProgress, keys[i]);
    SocialInfoReporter::ReportProgress(kSyncedProgress, keys.back(),
                                       [funcEnd = std::move(funcEnd)](bool) { SyncLeader(funcEnd); });
}

void AchievementReporter::SyncLeader(Action funcEnd) {
    SocialInfoReporter::ReportScore(ProvidedOr<ProgressSource>().ClearCount(),
                                    Context::SocialPlatformBase()->GetSocialKey(kLeaderboardId),
                                    [funcEnd = std::move(funcEnd)](bool) { funcEnd(); });
}

}  // namespace pinloop
