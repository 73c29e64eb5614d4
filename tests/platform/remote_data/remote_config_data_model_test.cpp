/*
 * Checks the way from the remote config to the local level file. Fetch writes a config with a
 * version, a checksum and an address, starts FetchDataAsync, lets it settle and returns the events
 * heard meanwhile. The fixture begins with "old" as the local file and "abc" in storage, so
 * LocalData shows whether a download took its place.
 */
#include "platform/remote_data/remote_config_data_model.h"

#include "platform/online_test.h"
#include "services/file_storage/file_storage.h"

namespace pinloop {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Has to match the "abc" that the fixture puts into storage; change both together.
constexpr const char* kMd5OfAbc = "900150983cd24fb0d6963f7d28e17f72";
constexpr const char* kAddress = "storage://levels/data.bytes";

Routine CoAwait(BackendTask task) {
    // A named local, so it lives in the coroutine's frame for as long as the routine is suspended
    // on it.
    const RemoteConfigDataModel::WaitForTaskCompletion wait(task);
    co_await wait;
}

class RemoteDataTest : public OnlineTest {
protected:
    RemoteDataTest() {
        Boot();
        Model().Init();
        Model().OnFetchComplete.Add(Owner::Nobody(),
                                    [this](bool ok) { heard.push_back("fetch " + BoolText(ok)); });
        Model().OnDownloadComplete.Add(Owner::Nobody(),
                                       [this](bool ok) { heard.push_back("download " + BoolText(ok)); });
        Write("levelData.bin.bytes", "old");
        Write("file_storage/levels/data.bytes", "abc");
    }

    static RemoteConfigDataModel& Model() { return RemoteConfigDataModel::Instance(); }

    void Write(const std::string& name, const std::string& bytes) {
        // ASSERT_FALSE needs a function that returns void, and a failure ends only this helper,
        // not the test that called it. WriteFile's result converts to false when the write worked.
        ASSERT_FALSE(WriteFile(dataFolder() / name, bytes));
    }

    std::vector<std::string> Fetch(std::string_view version = Application::Version(),
                                   const char* address = kAddress) {
        Write("remote_config.json",
              JsonText({{"ApkVersion", version}, {"checksum", kMd5OfAbc}, {"AndroidURL", address}}));
        const BackendTask task = Model().FetchDataAsync();
        Settle();
        EXPECT_TRUE(task.isDone());
        // Holds after success, failure and refusal alike: no half-finished download stays behind.
        EXPECT_FALSE(exists(dataFolder() / "levelData.bin.bytes.download"));
        // Empties the list as it returns it, so the next call reports its own events alone.
        return std::exchange(heard, {});
    }

    static std::optional<std::string> LocalData() { return ReadFile(RemoteConfigDataModel::LocalFile()); }

    std::vector<std::string> heard;
};

TEST_F(RemoteDataTest, TheFileIsDownloadedOnlyWhenItDiffersOrIsMissing) {
    EXPECT_TRUE(Model().IsReady());
    EXPECT_THAT(Fetch(), ElementsAre("fetch True", "download True"));
    EXPECT_EQ(LocalData(), "abc");
    EXPECT_EQ(Logged("Progress : 3 of 3 bytes transferred."), 1);
    EXPECT_EQ(Logged("DataVersion: default local string"), 1);

    // The local file now has the right checksum, so the fetch succeeds and no download follows.
    // Once the file is removed, the same config downloads it again.
    EXPECT_THAT(Fetch(), ElementsAre("fetch True"));
    remove(RemoteConfigDataModel::LocalFile());
    EXPECT_THAT(Fetch(), ElementsAre("fetch True", "download True"));
}

TEST_F(RemoteDataTest, DataForAnotherVersionIsLeftAlone) {
    // Not even the fetch event is raised when the version differs.
    EXPECT_THAT(Fetch("0.0.1"), IsEmpty());
    EXPECT_EQ(LocalData(), "old");
}

TEST_F(RemoteDataTest, ADamagedOrFailedDownloadKeepsTheOldFile) {
    for (const char* mode : {"fail", "cancel", "offline"}) {
        Settings::Set("standIn.fileStorage", std::string(mode));
        // The fetch itself worked and says so; the failed download raises no event of its own.
        EXPECT_THAT(Fetch(), ElementsAre("fetch True")) << mode;
    }
    Settings::Set("standIn.fileStorage", "ok");
    // One byte short, so the transfer succeeds but the checksum does not match.
    Write("file_storage/levels/data.bytes", "ab");
    EXPECT_THAT(Fetch(), ElementsAre("fetch True"));
    EXPECT_EQ(Logged("its MD5 is not"), 1);
    EXPECT_EQ(LocalData(), "old");
}

TEST_F(RemoteDataTest, AnAddressCannotLeaveTheStorageAndAWaitLogsTheFault) {
    // Has the right bytes for the checksum, so only the check of the address can stop it from
    // being taken.
    Write("private", "abc");
    EXPECT_THAT(Fetch(Application::Version(), "storage://../private"), ElementsAre("fetch True"));
    // DownloadFileAsync is given no address, so it goes by the one the fetch above brought in.
    const RoutineHandle wait =
        Platform::Holder()->transform().StartRoutine(CoAwait(Model().DownloadFileAsync()));
    EXPECT_FALSE(wait.isDone());
    Settle();
    EXPECT_TRUE(wait.isDone());
    EXPECT_EQ(Logged("Error Code: " + std::to_string(StorageError::kInvalidAddress)), 1);
    EXPECT_EQ(Logged("Recoverable: False"), 1);
    EXPECT_EQ(LocalData(), "old");
}

TEST_F(RemoteDataTest, AFailedFetchAndAMissingBackendAreReported) {
    Settings::Set("standIn.remoteConfig", "fail");
    EXPECT_THAT(Fetch(), ElementsAre("fetch False"));
    EXPECT_EQ(Logged("Fetch failed for unknown reason"), 1);

    // Set before the second Boot, so that Init meets the failing check.
    settings["standIn.backendCheck"] = "fail";
    Boot();
    Model().Init();
    EXPECT_FALSE(Model().IsReady());
}

TEST_F(RemoteDataTest, AThrottledOrPendingFetchSaysSo) {
    // Fetch never calls back here, so the test calls FetchComplete itself, and `info` alone
    // decides what the model finds.
    struct FixedAnswer final : RemoteConfig {
        void SetDefaults(const Values&) override {}
        void Fetch(std::chrono::seconds, std::function<void(TaskEnd)>) override {}
        FetchInfo Info() const override { return info; }
        bool ActivateFetched() override { return false; }
        std::string GetString(std::string_view) const override { return ""; }
        FetchInfo info;
    };
    auto& config = Provide<RemoteConfig, FixedAnswer>();
    config.info = {.status = RemoteConfig::FetchStatus::Failure,
                   .failureReason = RemoteConfig::FailureReason::Throttled,
                   .throttledEndTime = {2025, 3, 12, 13, 5, 0}};
    Model().FetchComplete(RemoteConfig::TaskEnd::Faulted);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("fetch False"));
    EXPECT_EQ(Logged("Fetch encountered an error."), 1);
    // Month first and a 24-hour clock: month 3, day 12, hour 13 come out as 03/12 and 13.
    EXPECT_EQ(Logged("Fetch throttled until 03/12/2025 13:05:00"), 1);

    config.info = {.status = RemoteConfig::FetchStatus::Pending};
    // The task ended as Completed, but the status is still Pending and that wins: a log line and
    // no event.
    Model().FetchComplete(RemoteConfig::TaskEnd::Completed);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(Logged("Latest Fetch call still pending."), 1);
    EXPECT_EQ(LocalData(), "old");
}

}  // namespace
}  // namespace pinloop
