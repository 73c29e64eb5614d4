// What the stand-in game service knows of its one player: game_services.json in the data folder.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/date_time.h"

namespace pinloop {

struct PlayerRecord {
    static constexpr const char* kFileName = "game_services.json";

    // A new player's when there is no file. A damaged file is moved aside.
    static PlayerRecord Load();
    // A failure is logged.
    bool Save() const;

    std::string playerId;
    // The player has said yes to signing in, and has not signed out since.
    bool authorized = false;
    // The best of each, by service key.
    std::map<std::string, int64_t> scores;
    std::map<std::string, double> progress;
    int sessions = 0;
    double minutesPlayed = 0;
    // UTC.
    DateTime lastPlayed;
};

}  // namespace pinloop
