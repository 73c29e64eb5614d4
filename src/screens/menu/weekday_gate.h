// A once-a-day offer whose preference holds the name of the weekday on which it was last used.
#pragma once

#include "engine/data/prefs.h"
#include "engine/runtime/time.h"

namespace pinloop {

struct WeekdayGate {
    bool IsOpen() const { return Prefs::GetString(key) != Time::LocalNow().weekdayName(); }
    // Saving is the caller's, so that a reward can be saved with it.
    void Close() const { Prefs::SetString(key, Time::LocalNow().weekdayName()); }

    std::string_view key;
};

}  // namespace pinloop
