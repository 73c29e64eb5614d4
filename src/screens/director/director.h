// The game's controller: it starts the services, chooses the first screen, and does small jobs for all
// screens.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace pinloop {

class Camera;

// Every setter saves the preferences at once.
class Director final : public Component {
public:
    // Which variant of the first-level tutorials and of the data-set label is in use.
    static constexpr bool ASET = true;
    // The day of the last daily-reward spin, and its form.
    static constexpr std::string_view kLastDailyRewardKey = "prevRecieveDate", kDailyRewardDay = "MM/dd";

    explicit Director(Camera& cam);
    static void Describe(TypeInfo& type);
    // Null outside the main scene.
    static Director* Instance();

    // Plays a sound effect, unless the player has turned them off.
    static void LoadWavFile(std::string_view name);
    static Color GetRGBColor(std::string_view name);

    // A star flies between two world points, above every screen and popup, for 1 / `coinSpeed` seconds.
    static void ActiveStarParticle(Vec3 from, Vec3 to, float coinSpeed, Action onDone);
    // A text such as "+3" rises and fades at `tr`, for 1 / `speed` seconds.
    static void ActiveCoinGain(std::string_view txt, float offsetx, float speed, Transform& tr);

    // True means that the store's free coins can be taken now.
    static Event<bool>& onInvalidateShopLabel();
    static void InvalidateShopButtons();
    static bool IsDailyRewardCondition();

    // The level-data set that was chosen on the title screen; empty for the default one.
    static const std::string& dataPostfix();
    static void SetDataPostfix(std::string postfix);

    // Settings and progress: director_prefs.cpp.

    static bool Tap();
    static void SetTap(bool on);
    static bool Noti();
    static void SetNoti(bool on);
    static bool Bgm();
    static void SetBgm(bool on);
    static bool Sound();
    static void SetSound(bool on);

    // The first pack that is not cleared; the number of packs when all are.
    static int GetMostReachIdx();
    // Brings each pack's stored progress back into 0 to 30.
    static void TryFixOvercount();
    static int GetClearCount();

    static void SetTimeAttackOpen();
    static bool IsPurchasedTimeAttack();
    static void SetPurchasedTimeAttack();
    static void SetTimeAttackShown();
    static bool IsShowMessageTimeAttack() { return true; }

    // Stage analytics: director_stages.cpp. Levels are counted from 1.

    // Closes a stage that is still open as not cleared.
    static void StartStageEvent(int packIdx, const std::string& packName, int levelIdx);
    static void EndStageEvent(bool clear = false, int starCount = -1);
    // The board's level, counted through all packs.
    static int GetStackedLevelIdx();
    static void TryReportEnoughCoin(int levelIdx);

private:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    Ref<Camera> cam_;
};

}  // namespace pinloop
