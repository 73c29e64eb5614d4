#include "services/stand_in/stand_in.h"

#include "engine/data/settings.h"
#include "engine/runtime/threads.h"

namespace pinloop {
namespace {
float Latency() { return static_cast<float>(Settings::GetNumber("standIn.latencySeconds")); }
}  // namespace

StandIn::Outcome StandIn::OutcomeOf(std::string_view service, bool needsNetwork) {
    const std::string mode = Settings::GetString("standIn." + std::string(service));
    // Being offline comes first: a service that needs the network gives `Offline` without it, even
    // when told to cancel or fail. A mode that is none of the four words counts as `Fail`.
    if (mode == "offline" || (needsNetwork && !IsOnline())) return Outcome::Offline;
    if (mode == "cancel") return Outcome::Cancel;
    return mode == "ok" ? Outcome::Succeed : Outcome::Fail;
}

bool StandIn::IsOnline() { return Settings::GetBool("device.online"); }

void StandIn::AnswerOnMainThread(Action answer) { Threads::PostToMain(std::move(answer), Latency()); }

void StandIn::AnswerOnAnotherThread(Action answer) {
    Threads::PostToBackground(std::move(answer), Latency());
}

}  // namespace pinloop
