// Runs the routines that components have started.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace pinloop {

struct RunningRoutine {
    void Step();
    // A routine that stops itself keeps its frame until it next suspends.
    void Stop();

    Routine routine;
    Ref<Component> host;
    bool outlivesDeactivation = false;
    bool stepping = false;
    bool stopped = false;
};

class Scheduler final {
public:
    enum class Scope { Routines, DelayedCallsToo };

    RoutineHandle Start(Component& host, Routine routine, bool outlivesDeactivation);
    void Stop(const Component& host, Scope scope);
    void Resume();

private:
    std::vector<std::shared_ptr<RunningRoutine>> running_;
};

}  // namespace pinloop
