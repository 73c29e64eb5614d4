/*
 * Stands in for the back-end by turning a configured outcome into a dependency status, which goes
 * to the caller's callback on another thread.
 */
#include "services/backend/mobile_backend.h"

#include "engine/runtime/state.h"
#include "services/analytics/analytics_service.h"
#include "services/stand_in/stand_in.h"

namespace pinloop {
namespace {

DependencyStatus StatusFor(StandIn::Outcome outcome) {
    switch (outcome) {
        case StandIn::Outcome::Succeed: return DependencyStatus::Available;
        case StandIn::Outcome::Fail: return DependencyStatus::Error;
        // Cancel and Offline end here, as neither means that the check itself failed.
        default: return DependencyStatus::Unavailable;
    }
}

}  // namespace

MobileBackend& MobileBackend::Get() { return ProvidedOr<MobileBackend, LocalMobileBackend>(); }

void LocalMobileBackend::CheckAndFixDependencies(std::function<void(DependencyStatus)> answer) {
    // Read before the thread changes, so a setting altered afterwards does not affect this answer.
    const DependencyStatus status = StatusFor(StandIn::OutcomeOf("backendCheck", /*needsNetwork=*/false));
    StandIn::AnswerOnAnotherThread([answer = std::move(answer), status] { answer(status); });
}

void LocalMobileBackend::Dispose() { AnalyticsService::Get().SetCollectionEnabled(false); }

}  // namespace pinloop
