/*
 * Lets a JSON file stand for the remote server and follows its values into the game. A fetch only
 * brings them in; ActivateFetched then puts them in front of the defaults. The answer to a fetch
 * comes on another thread, so the helper steps the game until it is there.
 */
#include "services/remote_config/remote_config.h"

#include "engine/data/files.h"
#include "engine/runtime/threads.h"
#include "support/game_test.h"

namespace pinloop {
namespace {

using TaskEnd = RemoteConfig::TaskEnd;
using Reason = RemoteConfig::FailureReason;

class RemoteConfigTest : public GameTest {
protected:
    void Serve(std::string_view json) {
        ASSERT_FALSE(WriteFile(dataFolder() / LocalRemoteConfig::kFileName, json));
    }

    // The default of zero lets no earlier fetch count as fresh, so the file is read each time.
    TaskEnd Fetch(std::chrono::seconds cacheExpiration = {}) {
        std::optional<TaskEnd> end;
        service.Fetch(cacheExpiration, [&](TaskEnd result) {
            EXPECT_FALSE(Threads::IsMainThread());
            end = result;
        });
        EXPECT_TRUE(StepUntil([&] { return end.has_value(); }));
        return end.value();
    }

    RemoteConfig& service = RemoteConfig::Get();
};

TEST_F(RemoteConfigTest, FetchedValuesReplaceTheDefaultsOnceActivated) {
    service.SetDefaults({{"a", "default"}, {"b", "default"}});
    Serve(R"({"a": "remote", "zones": [1, 2]})");
    EXPECT_EQ(Fetch(), TaskEnd::Completed);
    EXPECT_EQ(service.GetString("a"), "default");

    EXPECT_TRUE(service.ActivateFetched());
    EXPECT_EQ(service.GetString("a"), "remote");
    EXPECT_EQ(service.GetString("b"), "default");
    // A value that is not a string is given as compact JSON text.
    EXPECT_EQ(service.GetString("zones"), "[1,2]");

    // Completes from the cache, which leaves nothing new to activate.
    EXPECT_EQ(Fetch(RemoteConfig::kDefaultCacheExpiration), TaskEnd::Completed);
    EXPECT_FALSE(service.ActivateFetched()) << "the cache was still fresh";
}

TEST_F(RemoteConfigTest, SaysWhyAFetchFailed) {
    Settings::Set("standIn.remoteConfig", "cancel");
    EXPECT_EQ(Fetch(), TaskEnd::Canceled);

    Settings::Set("standIn.remoteConfig", "ok");
    Serve("{broken");
    // Failed fetches use up the hourly allowance as well, and the next one is refused for that
    // reason alone. The cancelled fetch above does not count, or the last round here would already
    // report Throttled.
    for (int i = 0; i < LocalRemoteConfig::kFetchesPerHour; ++i) EXPECT_EQ(Fetch(), TaskEnd::Faulted);
    EXPECT_EQ(service.Info().status, RemoteConfig::FetchStatus::Failure);
    EXPECT_EQ(service.Info().failureReason, Reason::Error);

    EXPECT_EQ(Fetch(), TaskEnd::Faulted);
    EXPECT_EQ(service.Info().failureReason, Reason::Throttled);
}

}  // namespace
}  // namespace pinloop
