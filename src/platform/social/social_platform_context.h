// The module component that connects the game to the game service and knows its achievements and boards.
#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "services/game_services/game_service.h"

namespace pinloop {

// Only `GameService` is supported.
enum class PlatformID { LocalPrefs, SocialNetwork, PhoneMakerNetwork, StoreNetwork, GameService };

struct SeAchievementDescription : AchievementDescription {
    std::string serviceKey;
};

struct SeLeaderboard : Leaderboard {
    std::string serviceKey;
};

class SocialPlatformContext final : public Component {
public:
    static void Describe(TypeInfo& type);
    // The module object's part: a context with the tables of the resource "SocialPlatform".
    static void AddTo(SceneObject& module);

    // The last sign-in succeeded, so the next start signs in by itself.
    static bool AutoSocialAuth();
    static void SetAutoSocialAuth(bool automatic);

    void Activate();

    bool Authenticated() const;
    // `callback` may be null.
    void Authenticate(std::function<void(bool)> callback);
    void UnAuthenticate();
    void ShowAchievementsUI();
    void ShowLeaderboardUI();
    void SendPlayerStatData();

    // From the game's id to the service's key, and back. Empty when neither table has it.
    std::string GetSocialKey(std::string_view id) const;
    std::string ToServiceID(std::string_view key) const;

    // The two lists are made once: later changes to the tables do not reach them.
    const std::vector<AchievementDescription>& GetAchievementDescription();
    const AchievementDescription* GetAchievementDescription(std::string_view id);
    const std::vector<Leaderboard>& GetLeaderboards();
    const Leaderboard* GetBoardByID(std::string_view id);
    // 0 for an unknown id.
    int GetBoardIndexByID(std::string_view id);
    const Leaderboard* GetBoardByIndex(int index);

    PlatformID platform = PlatformID::GameService;
    bool ServiceEnableSavedGames = false;
    std::vector<SeAchievementDescription> achievements;
    std::vector<SeLeaderboard> leaderboards;

private:
    void Awake() override;

    std::optional<std::vector<AchievementDescription>> achievements_;
    std::optional<std::vector<Leaderboard>> leaderboards_;
};

}  // namespace pinloop
