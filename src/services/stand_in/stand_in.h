// What every local stand-in shares: how it is told to misbehave, and how it answers later.
#pragma once

#include <string_view>

#include "engine/core/ref.h"

namespace pinloop {

class StandIn final {
public:
    enum class Outcome { Succeed, Fail, Cancel, Offline };

    // From the setting "standIn.<service>": "ok", "fail", "cancel" or "offline". A service that needs the
    // network is also offline while the device is.
    static Outcome OutcomeOf(std::string_view service, bool needsNetwork = true);
    // The setting "device.online".
    static bool IsOnline();

    // Both wait for the setting "standIn.latencySeconds".
    static void AnswerOnMainThread(Action answer);
    static void AnswerOnAnotherThread(Action answer);
};

}  // namespace pinloop
