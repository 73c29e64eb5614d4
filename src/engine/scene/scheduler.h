// Runs the routines that components have started.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace pinloop {

// What a routine does while its host's object is inactive.
enum class WhileInactive { End, Wait, Run };

struct RunningRoutine {
    bool IsDue() const;
    // Real seconds until it is due; infinite while nothing that the engine runs can make it due.
    double SecondsUntilDue() const;
    void Step();
    // A routine that stops itself keeps its frame until it next suspends.
    void Stop();

    Routine routine;
    Ref<Component> host;
    WhileInactive whileInactive = WhileInactive::End;
    bool stepping = false;
    bool stopped = false;
};

class Scheduler final {
public:
    enum class Scope { EndingWhenInactive, All };

    RoutineHandle Start(Component& host, Routine routine, WhileInactive whileInactive);
    void Stop(const Component& host, Scope scope);
    void Resume();
    // Real seconds until the first of them is due, as far as their waits tell.
    double SecondsUntilDue() const;

private:
    std::vector<std::shared_ptr<RunningRoutine>> running_;
};

}  // namespace pinloop
