// Opens the game service's screens, after signing the player in and reporting their progress.
#pragma once

namespace pinloop {

// Without a network both do nothing. The scene is locked while they wait.
void ShowAchievements();
void ShowLeaderboard();

}  // namespace pinloop
