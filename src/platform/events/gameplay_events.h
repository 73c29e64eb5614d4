// The stage and item events, which the event log and the analytics forwarding each offer in the same form.
#pragma once

#include "platform/events/event_params.h"

namespace pinloop {

inline constexpr const char* kItemUseEvent = "Tillbox.Use";
inline constexpr const char* kItemBuyEvent = "Tillbox.Buy";
inline constexpr const char* kItemEarnEvent = "Tillbox.Earn";

EventParams ItemParams(std::string_view item, int count, int total, std::string_view where, float unitPrice);

// Times one stage at a time and logs "clearinfo" for it.
class StageTimer final {
public:
    using Logger = void (*)(std::string_view name, const EventParams& params);

    // `label` opens the debug lines; `parkingKey` is the preference that holds an interrupted stage's time.
    StageTimer(std::string label, std::string parkingKey, Logger logger)
        : label_(std::move(label)), parkingKey_(std::move(parkingKey)), logger_(logger) {}

    // First reports a stage that was parked and never ended.
    void Start(const std::string& stage);
    void End(bool cleared, int starCount, const EventParams& extraParams = {});
    // For a pause, from which the game may never return.
    void Park() const;

    const std::string& stageName() const { return stageName_; }

private:
    float Elapsed() const;

    std::string label_;
    std::string parkingKey_;
    Logger logger_;
    std::string stageName_;
    double startTime_ = 0;
    bool open_ = false;
};

}  // namespace pinloop
