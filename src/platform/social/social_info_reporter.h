// Reports scores and achievements to the game service, and keeps each one that was not delivered.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/runtime/registry.h"

namespace pinloop {

class SocialInfoReporter final {
public:
    // Runs on a later frame; may be null.
    using Callback = std::function<void(bool delivered)>;

    static void Describe(TypeInfo& type);

    static void ReportScore(int64_t score, const std::string& key, Callback callback = {});
    // 100 is complete.
    static void ReportProgress(float progress, const std::string& id, Callback callback = {});
    // Both report again what was kept under the ids of the tables.
    static void SyncLeaderBoard();
    static void SyncAchievements();
};

}  // namespace pinloop
