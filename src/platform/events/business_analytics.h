// The second analytics service behind the consent gate: purchases and ads.
#pragma once

#include "services/analytics/business_analytics_service.h"

namespace pinloop {

class BusinessAnalytics final {
public:
    // Starts the service's session, which otherwise starts with the first event that consent allows.
    static void Initialize();
    static void Report(const BusinessEvent& event);
    static void Report(const AdEvent& event);
    static void Report(const TransactionEvent& event);
};

}  // namespace pinloop
