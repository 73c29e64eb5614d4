// The names that the scene manager finds each screen and popup by. They live below the screens so that the
// board, which asks its host for the next screen, names them from the same place as the screens' own
// handlers.
#pragma once

namespace pinloop::screen_name {

inline constexpr const char* kIntro = "IntroScene";
inline constexpr const char* kPackage = "PackageScene";
inline constexpr const char* kLevel = "LevelScene";
inline constexpr const char* kPlay = "PlayScene";
inline constexpr const char* kEditor = "EditorScene";

inline constexpr const char* kPausePopup = "PausePopup";
inline constexpr const char* kExitPopup = "ExitPopup";
inline constexpr const char* kClearPopup = "ClearPopup";
inline constexpr const char* kTimeAttackClearPopup = "TimeAttackClearPopup";
inline constexpr const char* kMessagePopup = "MessagePopup";
inline constexpr const char* kSettingsPopup = "SettingsPopup";
inline constexpr const char* kStorePopup = "StorePopup";
inline constexpr const char* kStoreUpdatePopup = "StoreUpdatePopup";
inline constexpr const char* kDailyRewardPopup = "DailyRewardPopup";

}  // namespace pinloop::screen_name
