#include "platform/events/session_counter.h"

#include "engine/data/prefs.h"
#include "engine/runtime/state.h"
#include "platform/core/profile.h"

namespace pinloop {
namespace {

struct Session {
    bool counted = false;
};

}  // namespace

void SessionCounter::Begin() { State<Session>().counted = false; }

void SessionCounter::End() {
    if (!std::exchange(State<Session>().counted, true)) {
        // Both getters add the running session: the first stores the sum itself.
        Profile::DailySessionTime();
        Profile::SetAccumSessionTime(Profile::AccumSessionTime());
        Profile::SetAccumSessionCount(Profile::AccumSessionCount() + 1);
        Profile::SetDailySessionCount(Profile::DailySessionCount() + 1);
    }
    Prefs::Save();
}

}  // namespace pinloop
