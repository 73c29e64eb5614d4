// A game with the platform layer installed, and a record of the events that reach the analytics service.
#pragma once

#include "engine/data/prefs.h"
#include "engine/runtime/state.h"
#include "platform/core/platform.h"
#include "platform/install.h"
#include "services/analytics/analytics_service.h"
#include "support/game_test.h"

namespace pinloop {

class PlatformFixture : public UnstartedGameTest {
protected:
    void StartIn(const std::string& country) {
        config.device.country = country;
        Start([this] {
            InstallPlatform();
            Provide<AnalyticsService, Recorder>(*this);
        });
    }

    // Starts the platform, as the main scene does, and lets the back-end answer.
    void InitPlatform() {
        Platform::Init();
        ASSERT_TRUE(StepUntil(Platform::FinishedCheckBackend));
        Advance(0.5f);
    }

    // Each as "name(first,second)".
    std::vector<std::string> events;
    bool collecting = true;

private:
    class Recorder final : public AnalyticsService {
    public:
        explicit Recorder(PlatformFixture& fixture) : fixture_(fixture) {}

        void LogEvent(std::string_view name, const TextPairs& parameters) override {
            std::vector<std::string> values;
            for (const auto& parameter : parameters) values.push_back(parameter.second);
            fixture_.events.push_back(fmt::format("{}({})", name, fmt::join(values, ",")));
        }
        void SetUserId(std::string) override {}
        void SetUserProperty(std::string, std::string) override {}
        void SetCollectionEnabled(bool enabled) override { fixture_.collecting = enabled; }

    private:
        PlatformFixture& fixture_;
    };
};

}  // namespace pinloop
