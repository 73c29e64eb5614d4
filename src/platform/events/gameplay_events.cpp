/*
 * Times a stage from Start to End and reports it through the logger given at construction. Park
 * stores the elapsed time in the preferences, where the next Start finds it if End never ran; End
 * removes it.
 */
#include "platform/events/gameplay_events.h"

#include <fmt/format.h>

#include "engine/data/prefs.h"
#include "engine/runtime/time.h"
#include "foundation/diagnostics/debugger.h"
#include "platform/core/profile.h"
#include "platform/events/backend_wait.h"

namespace pinloop {
namespace {

constexpr const char* kStageEvent = "clearinfo";
constexpr int kInterrupted = -1;
constexpr int kNoStars = -1;

}  // namespace

EventParams ItemParams(std::string_view item, int count, int total, std::string_view where, float unitPrice) {
    return {item, count, total, Profile::LastStageName(), where, unitPrice};
}

void StageTimer::Start(const std::string& stage) {
    // This block must come before SetLastStageName below, while the profile still names the
    // interrupted stage.
    if (Prefs::HasKey(parkingKey_)) {
        // The first stage of a run starts before analytics has.
        const EventParams params{kInterrupted, Prefs::GetFloat(parkingKey_), Profile::LastStageName(),
                                 kNoStars};
        // The lambda holds copies, so the key can be deleted at once although the report may go
        // out frames later.
        WhenBackendIsReady("an interrupted stage",
                           [logger = logger_, params] { logger(kStageEvent, params); });
        Prefs::DeleteKey(parkingKey_);
    }
    Debugger::Log(fmt::format("{}.startStageEvent: {} T:{:.3f}", label_, stage, Time::GameTime()));
    Debugger::Assert(!open_, "stageEvent can only one at a time! : " + stageName_ + ":" + stage);

    open_ = true;
    stageName_ = stage;
    startTime_ = Time::GameTime();
    Profile::SetLastStageName(stage);
}

void StageTimer::End(bool cleared, int starCount, const EventParams& extraParams) {
    Debugger::Log(
        fmt::format("{}.endStageEvent : {} T:{:.3f}({})", label_, stageName_, Time::GameTime(), Elapsed()));
    // Without an open stage there is no valid start time, so nothing is logged.
    if (!Debugger::Assert(open_, "First, call startStageEvent ")) return;

    open_ = false;
    // Clearing "s7" with 3 stars in 42.5 seconds gives {1, 42.5, "s7", 3}; failing it gives 0
    // first and -1 for the stars, whatever starCount says.
    EventParams params{cleared ? 1 : 0, Elapsed(), stageName_, cleared ? starCount : kNoStars};
    params.insert(params.end(), extraParams.begin(), extraParams.end());
    logger_(kStageEvent, params);
    stageName_.clear();
    Prefs::DeleteKey(parkingKey_);
}

// The stage stays open, so timing goes on after a resume and a later pause overwrites the value.
void StageTimer::Park() const {
    if (open_) Prefs::SetFloat(parkingKey_, Elapsed());
}

float StageTimer::Elapsed() const { return static_cast<float>(Time::GameTime() - startTime_); }

}  // namespace pinloop
