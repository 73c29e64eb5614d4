// The stand-in game service: one player, whose scores and achievements stay in the data folder.
#pragma once

#include <optional>

#include "engine/core/ref.h"
#include "services/game_services/game_service.h"
#include "services/game_services/player_record.h"
#include "services/game_services/rooms/local_real_time_client.h"

namespace pinloop {

struct SheetRow;

// What it answers later is dropped once it is gone.
class LocalGameService final : public GameService, public Trackable {
public:
    static constexpr const char* kSignInButton = "btnSheetSignIn";

    std::string Name() const override { return "LocalGameService"; }
    void SetDebugLog(bool enabled) override { debugLog_ = enabled; }
    void Initialize(Configuration configuration) override { configuration_ = std::move(configuration); }
    void Activate() override { active_ = true; }
    bool IsActive() const override { return active_; }

    void SignIn(Done done) override;
    void SignOut() override;
    bool IsSignedIn() const override { return signedIn_; }
    std::string PlayerId() const override { return signedIn_ ? record_->playerId : ""; }
    void RequestPlayerStats(StatsCallback done) override;

    void ReportScore(int64_t score, const std::string& key, Done done) override;
    void ReportProgress(const std::string& key, double percent, Done done) override;
    void ShowAchievements() override;
    void ShowLeaderboards() override;

    RealTimeClient& RealTime() override { return realTime_; }

    const Configuration& configuration() const { return configuration_; }
    PlayerRecord& record();

private:
    bool IsReachable() const;
    void AskToSignIn();
    void FinishSignIn(bool success);
    void BeginSession();
    bool Save();
    // Later, applies `change` and saves it, if the key is known and the service can be used.
    void Report(const std::string& key, bool known, Action change, Done done);
    void ShowRows(std::string name, std::string title, std::vector<SheetRow> rows) const;
    void Trace(const std::string& line) const;

    Configuration configuration_;
    std::optional<PlayerRecord> record_;
    std::vector<Done> awaitingSignIn_;
    LocalRealTimeClient realTime_{*this};
    int daysAway_ = 0;
    // The real time up to which `minutesPlayed` is counted.
    double countedUntil_ = 0;
    bool active_ = false;
    bool signedIn_ = false;
    bool debugLog_ = false;
};

}  // namespace pinloop
