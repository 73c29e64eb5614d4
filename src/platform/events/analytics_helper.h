// Where every named event ends: the consent gate and the hand-over to the analytics service.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "platform/events/event_params.h"

namespace pinloop {

// The static operations work without an instance. The component sets the user's properties, reports a
// "session" at every pause and shuts the back-end down at quit.
class AnalyticsHelper final : public Component {
public:
    static void Describe(TypeInfo& type);

    // The consent gate; a refusal leaves a debug line.
    static bool HasConsent();
    static void SetUserProperty(std::string name, std::string value);

    // Dots in the name become underscores, and the parameters are named "v1" to "vN". The event is lost when
    // the back-end is not ready.
    static void logEvent(std::string_view eventName, const EventParams& ps = {});
    // Gives the back-end up to ten seconds to get ready.
    static Routine CoLogEventWhenReady(std::string eventName, EventParams ps);
    static void logApplicationQuitEvent(std::string eventName, EventParams ps);
    static Event<>& quitFunctions();

    static void logItemUse(std::string_view item, int count, int total, std::string_view where,
                           float unitPrice);
    static void logItemBuy(std::string_view item, int count, int total, std::string_view where,
                           float unitPrice);
    static void logItemEarn(std::string_view item, int count, int total, std::string_view where,
                            float unitPrice);

    static void startStageEvent(const std::string& stage);
    static void endStageEvent(bool state, int starCount);
    static std::string StageName();

    // "." and the postfix of the data set in use; it follows the versions in the user's properties.
    static void SetPrefix(std::string prefix);

private:
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
};

}  // namespace pinloop
