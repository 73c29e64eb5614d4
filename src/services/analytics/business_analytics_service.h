// The second analytics service, for purchases and ads, and its stand-in that writes business_events.jsonl.
#pragma once

#include <string>

#include "services/stand_in/journal.h"

namespace pinloop {

struct BusinessEvent {
    std::string currency;
    int cents = 0;
    std::string itemType;
    std::string itemId;
    std::string cartType;
};

struct AdEvent {
    enum class Action { Show, Click, FailedShow, RewardReceived };
    enum class Kind { Banner, Interstitial, RewardedVideo };

    Action action = Action::Show;
    Kind kind = Kind::Banner;
    std::string network;
    std::string placement;
};

struct TransactionEvent {
    std::string productId;
    double price = 0;
    std::string currency;
    std::string transactionId;
};

// Main thread only. It knows nothing of consent: game code goes through `BusinessAnalytics`.
class BusinessAnalyticsService {
public:
    // The provided service, or else `State<LocalBusinessAnalyticsService>()`.
    static BusinessAnalyticsService& Get();

    virtual ~BusinessAnalyticsService() = default;
    virtual void StartSession() = 0;
    virtual void Report(const BusinessEvent& event) = 0;
    virtual void Report(const AdEvent& event) = 0;
    virtual void Report(const TransactionEvent& event) = 0;
};

class LocalBusinessAnalyticsService final : public BusinessAnalyticsService {
public:
    void StartSession() override;
    void Report(const BusinessEvent& event) override;
    void Report(const AdEvent& event) override;
    void Report(const TransactionEvent& event) override;

private:
    Journal journal_{"businessAnalytics", "business_events.jsonl"};
};

}  // namespace pinloop
