/*
 * Opens the achievements or the leaderboard through one shared path: check the network, lock the
 * scene, sign in if needed, sync progress, unlock, show. The screen to open travels along as a
 * member function pointer.
 */
#include "screens/title/game_service_screens.h"

#include "foundation/diagnostics/debugger.h"
#include "platform/core/context.h"
#include "platform/social/achievement_reporter.h"
#include "platform/social/social_platform_context.h"
#include "services/stand_in/stand_in.h"
#include "ui/scene/scene.h"

namespace pinloop {
namespace {

using ServiceScreen = void (SocialPlatformContext::*)();

void SyncAndShow(ServiceScreen show) {
    AchievementReporter::SyncSocial([show] {
        Scene::Unlock();
        std::invoke(show, *Context::SocialPlatformBase());
    });
}

void SignInAndShow(ServiceScreen show) {
    // Leaves before the lock is taken, so there is nothing to undo.
    if (!StandIn::IsOnline()) return;
    Scene::Lock("Loading");
    // Even a signed-in player gets here with the scene locked, because SyncAndShow is what unlocks
    // it.
    if (Context::SocialPlatformBase()->Authenticated()) return SyncAndShow(show);
    Context::SocialPlatformBase()->Authenticate([show](bool signedIn) {
        if (signedIn) {
            Debugger::Log("SocialInit success");
            SyncAndShow(show);
        } else {
            Scene::Unlock();
            Debugger::LogWarning("SocialInit Fail");
        }
    });
}

}  // namespace

void ShowAchievements() { SignInAndShow(&SocialPlatformContext::ShowAchievementsUI); }

void ShowLeaderboard() { SignInAndShow(&SocialPlatformContext::ShowLeaderboardUI); }

}  // namespace pinloop
