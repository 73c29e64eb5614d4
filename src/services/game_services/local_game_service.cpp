/*
 * Plays the game service for one player, whose record is loaded on first use and saved when a
 * sign-in, a sign-out or an accepted report changes it. Requests are answered later on the main
 * thread, by guarded callbacks that are dropped if the service is gone. Sign-in calls share one
 * queue, which FinishSignIn empties. Scores and progress both pass through Report. Initialize has
 * to come before them, as keys are looked up in its lists at the time of the call.
 */
#include "services/game_services/local_game_service.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/text.h"
#include "engine/runtime/log.h"
#include "engine/runtime/state.h"
#include "engine/runtime/time.h"
#include "services/stand_in/sheet.h"
#include "services/stand_in/stand_in.h"

namespace pinloop {
namespace {

constexpr const char* kNotice = "Test game service: kept on this computer only";
constexpr double kComplete = 100;
constexpr double kSecondsPerMinute = 60;
constexpr int kStatusSuccess = 0;
constexpr int kStatusUnavailable = 1;
// Chances and percentiles need other players to compare with.
constexpr float kUnknownStatistic = -1;

template <class Entry>
bool Lists(const std::vector<Entry>& entries, const std::string& key) {
    return std::any_of(entries.begin(), entries.end(), [&](const Entry& entry) { return entry.id == key; });
}

// try_emplace stores the value only if the key is new, so a first value is kept even when it is
// negative. With 70 kept, a report of 50 leaves 70 and one of 90 makes it 90.
template <class Value>
void KeepBest(std::map<std::string, Value>& best, const std::string& key, Value value) {
    Value& kept = best.try_emplace(key, value).first->second;
    kept = std::max(kept, value);
}

SheetRow AchievementRow(const AchievementDescription& achievement, const PlayerRecord& record) {
    const auto found = record.progress.find(achievement.id);
    // Comes before the test for hidden ones, so an earned achievement shows its title even if it
    // was hidden.
    if (found != record.progress.end() && found->second >= kComplete) {
        return {achievement.title, fmt::format("{} points", achievement.points), achievement.achievedDesc};
    }
    if (achievement.hidden) return {"Hidden achievement", "Locked", "Keep playing to find it", true};
    // Rounded down, so that 99.6 shows as 99% and not as a finished 100%.
    const std::string state =
        found == record.progress.end() ? "Locked" : fmt::format("{}%", std::floor(found->second));
    return {achievement.title, state, achievement.unAchievedDesc, true};
}

SheetRow LeaderboardRow(const Leaderboard& board, const PlayerRecord& record) {
    const auto found = record.scores.find(board.id);
    if (found == record.scores.end()) return {board.title, "", "No score yet", true};
    const std::string& unit = found->second == 1 ? board.scoreSuffix_single : board.scoreSuffix_plural;
    return {board.title, fmt::format("{} {}", found->second, unit), "Your best"};
}

}  // namespace

GameService& GameService::Get() { return ProvidedOr<GameService, LocalGameService>(); }

// PlayerId reads `record_` without this call. That holds because BeginSession, which sets
// `signedIn_`, also loads the record.
PlayerRecord& LocalGameService::record() {
    if (!record_) record_ = PlayerRecord::Load();
    return *record_;
}

bool LocalGameService::IsReachable() const {
    return active_ && StandIn::OutcomeOf("gameServices") == StandIn::Outcome::Succeed;
}

void LocalGameService::SignIn(Done done) {
    awaitingSignIn_.push_back(std::move(done));
    // Only the first caller starts a sign-in; the others wait for the same answer.
    if (awaitingSignIn_.size() > 1) return;

    StandIn::AnswerOnMainThread(Guarded(this, [this] {
        // A player who agreed before is signed in without a question, and an unreachable service
        // fails without one.
        if (IsReachable() && !record().authorized) {
            AskToSignIn();
        } else {
            FinishSignIn(IsReachable());
        }
    }));
}

// Each button only passes a guarded call on, so FinishSignIn runs from the main thread's queue and
// not inside the sheet's own handler. Closing the sheet counts as a refusal, like Cancel.
void LocalGameService::AskToSignIn() {
    const auto answer = [this](bool agreed) -> Action {
        return [finish = Guarded(this, [this, agreed] { FinishSignIn(agreed); })] {
            StandIn::AnswerOnMainThread(finish);
        };
    };
    Sheet::Show({.name = "SignInSheet",
                 .title = "Sign in",
                 .notice = kNotice,
                 .body = "Sign in to collect achievements and keep your best score.",
                 .buttons = {{Sheet::kCancelButton, "Cancel", answer(false)},
                             {kSignInButton, "Sign in", answer(true)}},
                 .onCancel = answer(false)});
}

void LocalGameService::FinishSignIn(bool success) {
    Trace("sign-in " + BoolText(success));
    // Signing in twice succeeds both times but counts one session.
    if (success && !signedIn_) BeginSession();
    // The queue is emptied before the callbacks run, so one that calls SignIn again starts a new
    // round and does not alter the vector being walked.
    for (const Done& done : std::exchange(awaitingSignIn_, {})) done(success);
}

void LocalGameService::BeginSession() {
    signedIn_ = true;
    // Set before Save, which would otherwise count time from before the session as played.
    countedUntil_ = Time::RealTime();
    // Worked out before Save replaces `lastPlayed` with the present. Part days are cut off: 2.9
    // days away give 2.
    daysAway_ = static_cast<int>((Time::UtcNow() - record().lastPlayed) / std::chrono::days(1));
    record().authorized = true;
    ++record().sessions;
    Save();
}

void LocalGameService::SignOut() {
    if (!active_) return;
    record().authorized = false;
    // Comes before `signedIn_` is cleared, because Save adds the minutes played only while signed
    // in.
    Save();
    signedIn_ = false;
}

bool LocalGameService::Save() {
    if (signedIn_) {
        // Adds just the time since the last count, so frequent saves count nothing twice: saves at
        // 100 and 190 seconds add 1.5 minutes between them.
        record().minutesPlayed += (Time::RealTime() - countedUntil_) / kSecondsPerMinute;
        record().lastPlayed = Time::UtcNow();
        countedUntil_ = Time::RealTime();
    }
    return record().Save();
}

void LocalGameService::RequestPlayerStats(StatsCallback done) {
    StandIn::AnswerOnMainThread(Guarded(this, [this, done = std::move(done)] {
        if (!signedIn_ || !IsReachable()) {
            done(kStatusUnavailable, {});
            return;
        }
        // BeginSession has already counted the current session, so a new player's average does not
        // divide by zero. With 90 minutes in 4 sessions it is 22.5.
        done(kStatusSuccess,
             {.valid = true,
              .avgSessionLength = static_cast<float>(record().minutesPlayed / record().sessions),
              .churnProbability = kUnknownStatistic,
              .daysSinceLastPlayed = daysAway_,
              .numberOfSessions = record().sessions,
              .sessionPercentile = kUnknownStatistic,
              .spendPercentile = kUnknownStatistic});
    }));
}

void LocalGameService::ReportScore(int64_t score, const std::string& key, Done done) {
    const Action keep = [this, key, score] { KeepBest(record().scores, key, score); };
    Report(key, Lists(configuration_.leaderboards, key), keep, std::move(done));
}

void LocalGameService::ReportProgress(const std::string& key, double percent, Done done) {
    const Action keep = [this, key, percent] {
        // A report of 130 percent is kept as 100.
        KeepBest(record().progress, key, std::min(percent, kComplete));
    };
    // The test for 0 also turns away NaN, which compares false with everything.
    Report(key, Lists(configuration_.achievements, key) && percent >= 0, keep, std::move(done));
}

void LocalGameService::Report(const std::string& key, bool known, Action change, Done done) {
    StandIn::AnswerOnMainThread(
        Guarded(this, [this, key, known, change = std::move(change), done = std::move(done)] {
            // `known` was settled when the report was made, but these are tested now, so a
            // sign-out in between makes it fail.
            const bool accepted = known && signedIn_ && IsReachable();
            if (accepted) change();
            // When writing fails the caller hears false, yet the change stays in memory and goes
            // out with the next save.
            const bool saved = accepted && Save();
            Trace("report to " + key + " " + BoolText(saved));
            done(saved);
        }));
}

void LocalGameService::ShowAchievements() {
    std::vector<SheetRow> rows;
    for (const auto& entry : configuration_.achievements) rows.push_back(AchievementRow(entry, record()));
    ShowRows("AchievementsSheet", "Achievements", std::move(rows));
}

void LocalGameService::ShowLeaderboards() {
    std::vector<SheetRow> rows;
    for (const auto& entry : configuration_.leaderboards) rows.push_back(LeaderboardRow(entry, record()));
    ShowRows("LeaderboardSheet", "Leaderboard", std::move(rows));
}

void LocalGameService::ShowRows(std::string name, std::string title, std::vector<SheetRow> rows) const {
    if (!active_) return;
    SheetContent content{.name = std::move(name), .title = std::move(title), .notice = kNotice};
    if (signedIn_) {
        content.rows = std::move(rows);
    } else {
        content.body = "Sign in to the game service first.";
    }
    Sheet::ShowMessage(std::move(content));
}

void LocalGameService::Trace(const std::string& line) const {
    if (debugLog_) Log::Info(Name() + ": " + line);
}

}  // namespace pinloop
