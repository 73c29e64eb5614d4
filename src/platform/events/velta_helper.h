// The game's event log: plain events, stages and wallet changes, all forwarded to `AnalyticsHelper`.
#pragma once

#include "engine/scene/component.h"
#include "platform/events/event_params.h"

namespace pinloop {

// The static operations work without an instance. The component counts sessions and parks an open stage.
class VELTAHelper final : public Component {
public:
    static void Describe(TypeInfo& type);

    static void logEvent(std::string_view name, const EventParams& params = {});

    static void startStageEvent(const std::string& stage);
    static void endStageEvent(bool cleared, int starCount, float narrowness);
    // Empty while no stage is open.
    static std::string StageName();

    // `total` is the count after the change, `unitPrice` is in dollars.
    static void logItemUse(std::string_view item, int count, int total, std::string_view where,
                           float unitPrice);
    static void logItemBuy(std::string_view item, int count, int total, std::string_view where,
                           float unitPrice);
    static void logItemEarn(std::string_view item, int count, int total, std::string_view where,
                            float unitPrice);

    // "." and the postfix of the data set in use.
    static void SetPrefix(std::string prefix);
    // As `Encryptor::EncodeWithKey`, with the empty text for an empty key.
    static std::string EncodeWithKey(std::string_view text, std::string_view key);
    static void SetAdRevision(std::string revision);
    static std::string Version();
    static void SetVersion(std::string version);

    // The sender to the maker's own collector; the game does not start it. `param` comes from
    // `CollectorRequest::EventPart`. Without a network it is queued, if `writeQueue` says so.
    static Routine SendLog(std::string url, std::string param, bool writeQueue);
    // Sends one queued entry every 1.5 seconds, for ever.
    static Routine SendLogQueue();
    // The first entry, which stays queued; empty when there is none.
    static std::string PopLogQueue();
    static void DeleteLogQueue(const std::string& entry);

private:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
};

}  // namespace pinloop
