// The game service: sign-in, leaderboards, achievements, player statistics and real-time rooms.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace pinloop {

class RealTimeClient;

struct AchievementDescription {
    std::string id;
    std::string title;
    // The name of a picture.
    std::string icon;
    std::string achievedDesc;
    std::string unAchievedDesc;
    bool hidden = false;
    int points = 0;
};

struct Leaderboard {
    std::string id;
    std::string title;
    std::string icon;
    std::string scoreSuffix_single;
    std::string scoreSuffix_plural;
};

struct PlayerStats {
    bool valid = false;
    // Minutes.
    float avgSessionLength = 0;
    float churnProbability = 0;
    int daysSinceLastPlayed = 0;
    int numberOfPurchases = 0;
    int numberOfSessions = 0;
    float sessionPercentile = 0;
    float spendPercentile = 0;
};

// Main thread only. Every callback runs once, on a later frame, and none may be null.
class GameService {
public:
    using Done = std::function<void(bool success)>;
    // A status above 0 is a failure.
    using StatsCallback = std::function<void(int status, const PlayerStats&)>;

    struct Configuration {
        bool savedGames = false;
        // What the service has to know of the game. Here each `id` is the service's key.
        std::vector<AchievementDescription> achievements;
        std::vector<Leaderboard> leaderboards;
    };

    // The provided service, or else `State<LocalGameService>()`.
    static GameService& Get();

    virtual ~GameService() = default;
    virtual std::string Name() const = 0;
    virtual void SetDebugLog(bool enabled) = 0;
    virtual void Initialize(Configuration configuration) = 0;
    // Until then nobody can sign in.
    virtual void Activate() = 0;
    virtual bool IsActive() const = 0;

    // Asks the player, unless they have agreed before and not signed out since.
    virtual void SignIn(Done done) = 0;
    virtual void SignOut() = 0;
    virtual bool IsSignedIn() const = 0;
    // Empty while signed out.
    virtual std::string PlayerId() const = 0;
    virtual void RequestPlayerStats(StatsCallback done) = 0;

    // Both fail for a key that the service does not know. A percentage of 100 or more earns the achievement.
    virtual void ReportScore(int64_t score, const std::string& key, Done done) = 0;
    virtual void ReportProgress(const std::string& key, double percent, Done done) = 0;
    virtual void ShowAchievements() = 0;
    virtual void ShowLeaderboards() = 0;

    // A room needs a player who is signed in.
    virtual RealTimeClient& RealTime() = 0;
};

}  // namespace pinloop
