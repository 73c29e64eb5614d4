/*
 * Lets an event through only with consent and a started service session, so callers may report
 * without calling Initialize first.
 */
#include "platform/events/business_analytics.h"

#include "engine/runtime/state.h"
#include "platform/core/platform.h"

namespace pinloop {
namespace {

struct BusinessSession {
    bool started = false;
};

// False without consent.
bool EnsureSession() {
    if (!Platform::ConsentAllows()) return false;
    // The exchange sets the flag and returns its old value, so only the first permitted call
    // starts the session.
    if (!std::exchange(State<BusinessSession>().started, true))
        BusinessAnalyticsService::Get().StartSession();
    return true;
}

}  // namespace

void BusinessAnalytics::Initialize() { EnsureSession(); }

// Without consent the event is dropped, not kept for later.
void BusinessAnalytics::Report(const BusinessEvent& event) {
    if (EnsureSession()) BusinessAnalyticsService::Get().Report(event);
}

void BusinessAnalytics::Report(const AdEvent& event) {
    if (EnsureSession()) BusinessAnalyticsService::Get().Report(event);
}

void BusinessAnalytics::Report(const TransactionEvent& event) {
    if (EnsureSession()) BusinessAnalyticsService::Get().Report(event);
}

}  // namespace pinloop
