/*
 * Keeps the player's record in one JSON file. Load returns what Parse can read, and otherwise
 * starts a new player, after setting a damaged file aside. Parse and Save must agree on the keys
 * and the time pattern, so a change to one needs the same change in the other.
 */
#include "services/game_services/player_record.h"

#include "engine/data/damaged_files.h"
#include "engine/data/files.h"
#include "engine/data/json.h"
#include "engine/runtime/application.h"
#include "engine/runtime/log.h"
#include "engine/runtime/random.h"
#include "engine/runtime/time.h"

namespace pinloop {
namespace {

constexpr const char* kTimePattern = "yyyy-MM-dd HH:mm:ss";

std::filesystem::path RecordPath() { return Application::DataFolder() / PlayerRecord::kFileName; }

std::optional<PlayerRecord> Parse(std::string_view text) {
    // Text that is not JSON becomes null, on which the first `at` throws, so it ends in the same
    // catch as a missing key.
    const Json json = ParseJson(text).value_or(Json());
    PlayerRecord record;
    try {
        json.at("playerId").get_to(record.playerId);
        json.at("authorized").get_to(record.authorized);
        json.at("scores").get_to(record.scores);
        json.at("progress").get_to(record.progress);
        json.at("sessions").get_to(record.sessions);
        json.at("minutesPlayed").get_to(record.minutesPlayed);
        // A time in the wrong format becomes the present and does not cost the player the scores.
        record.lastPlayed =
            DateTime::Parse(json.at("lastPlayed").get<std::string>(), kTimePattern).value_or(Time::UtcNow());
    } catch (const Json::exception&) {
        return std::nullopt;
    }
    return record;
}

}  // namespace

PlayerRecord PlayerRecord::Load() {
    if (const auto text = ReadFile(RecordPath())) {
        if (auto stored = Parse(*text)) return std::move(*stored);
        // Moved first, so that the next Save does not overwrite it.
        SetDamagedFileAside(RecordPath());
    }
    PlayerRecord fresh;
    fresh.playerId = Random::Guid();
    fresh.lastPlayed = Time::UtcNow();
    return fresh;
}

bool PlayerRecord::Save() const {
    const Json json = {{"playerId", playerId},
                       {"authorized", authorized},
                       {"scores", scores},
                       {"progress", progress},
                       {"sessions", sessions},
                       {"minutesPlayed", minutesPlayed},
                       {"lastPlayed", lastPlayed.Format(kTimePattern)}};
    const std::error_code error = WriteFile(RecordPath(), JsonText(json, 2));
    if (error) Log::Error("Cannot write " + RecordPath().string() + ": " + error.message());
    return !error;
}

}  // namespace pinloop
