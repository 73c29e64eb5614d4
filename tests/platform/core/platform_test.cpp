/*
 * Covers how the platform starts: the module and its order of waking, the back-end check, the push
 * token and the consent rule for the EU. The fixture does not start the game by itself here, so
 * each test changes its settings first, then calls StartIn or Start, and then InitPlatform. Tests
 * that loop over cases call Quit at the end of each round so that the next one can start afresh.
 */
#include "engine/scene/engine_scenes.h"
#include "engine/scene/world.h"
#include "foundation/diagnostics/debugger.h"
#include "platform/core/context.h"
#include "platform/core/module.h"
#include "platform/core/platform_context.h"
#include "platform/core/platform_fixture.h"
#include "platform/core/profile.h"
#include "services/crash/crash_reporter.h"

namespace pinloop {
namespace {

using testing::Contains;
using testing::IsEmpty;

using PlatformStartTest = PlatformFixture;

class ReadsTheContext final : public Component {
public:
    std::string appID;

private:
    // Reads the context while waking, so appID is filled only if the context woke earlier.
    void Awake() override { appID = Context::ZTPlatform()->appID; }
};

TEST_F(PlatformStartTest, TheModuleIsMadeOnceWakesInOrderAndOutlivesScenes) {
    Start([] {
        // Added ahead of the platform on purpose: the order value, not the order of the calls, has
        // to decide who wakes last.
        Module::AddComponent<ReadsTheContext>(ModuleOrder::Last);
        InstallPlatform();
    });
    InitPlatform();
    const Ref<PlatformContext> context = Platform::Info();
    EXPECT_EQ(Module::Holder()->GetComponent<ReadsTheContext>()->appID, "pinloop");

    EngineScenes::Register("Next", [] {});
    EngineScenes::Load("Next");
    Step(5);
    // The second start is logged and otherwise ignored, which leaves the one context that outlived
    // the scene change.
    InitPlatform();
    EXPECT_EQ(Logged("set up twice"), 1);
    EXPECT_EQ(World::FindComponents<PlatformContext>(), std::vector{context.get()});
    EXPECT_EQ(context->name(), "__ZentroPlatform__");
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(PlatformStartTest, WithoutItsTemplateThereIsNoModule) {
    // Started without InstallPlatform, so Module::Init finds no template. The calls that follow
    // must end in a log line, an assertion and null results, not in a crash.
    Start();
    Module::Init();
    Platform::SetRecoverPoint("alert");
    EXPECT_EQ(Logged("ModuleContext"), 1);
    EXPECT_EQ(Module::Holder(), nullptr);
    EXPECT_EQ(Logged("[ASSERT]"), 1);
    EXPECT_EQ(Context::ZTPlatform(), nullptr);
}

TEST_F(PlatformStartTest, TheEUIsAnExactList) {
    // Switzerland and Norway lie outside the list although they are in Europe, while GB is on it.
    // The comparison is by case, so "gb" does not match, and an unknown country counts as outside.
    const std::map<std::string, bool> cases{{"GB", true},  {"HR", true}, {"BE", true}, {"CH", false},
                                            {"NO", false}, {"", false},  {"gb", false}};
    for (const auto& [country, inEU] : cases) {
        StartIn(country);
        EXPECT_EQ(Platform::IsEU(), inEU) << country;
        Quit();
    }
}

TEST_F(PlatformStartTest, AFailedBackendCheckEndsWithoutAToken) {
    for (const char* outcome : {"fail", "offline"}) {
        settings["standIn.backendCheck"] = outcome;
        StartIn("US");
        // This helper waits for the check to finish, so a check that fails has to end as well or
        // the start would hang.
        InitPlatform();
        Advance(3);
        EXPECT_FALSE(Platform::CheckAndFixedBackend());
        EXPECT_EQ(Platform::PushDeviceToken(), "");
        Quit();
    }
}

TEST_F(PlatformStartTest, ThePushTokenIsReportedInPiecesAndStaysOutOfTheLog) {
    StartIn("US");
    InitPlatform();
    // The device's own token is awaited before local logging goes on, so that it does not add to
    // the three log lines counted below.
    ASSERT_TRUE(StepUntil([] { return !Platform::PushDeviceToken().empty(); }));
    Profile::SetUserLv(Profile::DEFAULT_USER_LV | Profile::LOG_LOCAL);

    // The token is cut into pieces of 64 characters: 152 give 64, 64 and 24, and 128 give two full
    // pieces and an empty third.
    const std::string a(64, 'a'), b(64, 'b'), c(24, 'c');
    for (const std::string& token : {a + b + c, a + b, std::string()}) Platform::OnPushTokenReceived(token);
    EXPECT_THAT(events, Contains("devicetoken(" + a + "," + b + "," + c + ")"));
    EXPECT_THAT(events, Contains("devicetoken(" + a + "," + b + ",)"));
    EXPECT_THAT(events, Contains("devicetoken()"));
    EXPECT_EQ(Logged("devicetoken:"), 3);
    EXPECT_EQ(Logged(b), 0);
}

TEST_F(PlatformStartTest, APluginThatFailsToStartIsReported) {
    settings["standIn.plugin"] = "fail";
    StartIn("US");
    // Set between the two steps of the start, so that the plug-in's failure is already logged
    // locally.
    Profile::SetUserLv(Profile::DEFAULT_USER_LV | Profile::LOG_LOCAL);
    InitPlatform();
    EXPECT_GE(Logged("TS_AsycTaskNotExist"), 1);
}

TEST_F(PlatformStartTest, NothingIsReportedOfAnEUUserBeforeConsent) {
    StartIn("FR");
    InitPlatform();
    // With consent, an error like this becomes a breadcrumb in the crash record; without it the
    // record has to stay as new.
    Debugger::LogError("trouble");
    Debugger::Assert(false, "trouble");
    LeaveAndReturn();
    EXPECT_FALSE(collecting);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_EQ(State<LocalCrashReporter>().record(), LocalCrashReporter::Record());

    // The new consent is tried after a restart, when the start-up code reads it again.
    Platform::SetIsTOSAgreed(true);
    Restart();
    InitPlatform();
    Debugger::LogError("trouble");
    EXPECT_TRUE(collecting);
    EXPECT_THAT(State<LocalCrashReporter>().record().breadcrumbs, Contains(testing::HasSubstr("trouble")));
}

}  // namespace
}  // namespace pinloop
