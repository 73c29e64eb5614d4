/*
 * Checks what messages, failed assertions and uncaught exceptions leave in the local log and in
 * the crash report. The tests set the consent and readiness flags of a fake host, log something,
 * step frames and read the record. The order matters, because a message logged while consent is
 * missing is not added later.
 */
#include "foundation/diagnostics/debugger.h"

#include "engine/runtime/state.h"
#include "engine/runtime/threads.h"
#include "foundation/diagnostics/diagnostics_host.h"
#include "foundation/diagnostics/trace_listener.h"
#include "services/crash/crash_reporter.h"
#include "support/game_test.h"

namespace pinloop {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct FakeHost final : DiagnosticsHost {
    bool ConsentAllows() override { return consent; }
    bool FinishedCheckBackend() override { return ready; }
    bool CheckAndFixedBackend() override { return ready; }
    std::string ADID() override { return "ad-id"; }

    bool consent = true;
    bool ready = true;
};

class DebuggerTest : public GameTest {
protected:
    static LocalCrashReporter::Record Reported() { return State<LocalCrashReporter>().record(); }

    // Tests change the flags through this reference while the debugger is in use, so a change
    // takes effect in the middle of a test.
    FakeHost& host = Provide<DiagnosticsHost, FakeHost>();
};

TEST_F(DebuggerTest, InformationIsLocalOnlyOnRequestButAlwaysABreadcrumb) {
    Debugger::Log("quiet");
    Debugger::SetEnableLocalLog(true);
    Debugger::Log("loud");
    EXPECT_EQ(Logged("quiet"), 0);
    EXPECT_EQ(Logged("loud"), 1);
    EXPECT_THAT(Reported().breadcrumbs, ElementsAre("quiet", "loud"));
}

TEST_F(DebuggerTest, AFailedAssertionIsLoggedWithItsStack) {
    EXPECT_TRUE(Debugger::Assert(true, "fine"));
    EXPECT_FALSE(Debugger::Assert(false, "three little words"));
    // Spaces in the message come out as underscores, and the last part of the pattern demands some
    // text on the line after it. The single element also shows that the assertion that held logged
    // nothing.
    EXPECT_THAT(Errors(), ElementsAre(testing::ContainsRegex("^.ASSERT._three_little_words\n.+")));
}

TEST_F(DebuggerTest, NothingIsReportedWithoutConsentAndLateConsentGetsBreadcrumbsOnly) {
    host.consent = false;
    Debugger::Assert(false, "unheard");
    Debugger::LogWarning("before");
    Step();
    // Without consent even the failed assertion stays out of the error log.
    EXPECT_THAT(Errors(), IsEmpty());
    EXPECT_EQ(Reported(), LocalCrashReporter::Record());

    host.consent = true;
    Debugger::LogWarning("after");
    Log::Unhandled(std::runtime_error("no hook"));
    Step();
    // The whole record is compared, so the user id must still be empty and the exception must not
    // be counted.
    EXPECT_EQ(Reported(), LocalCrashReporter::Record{.breadcrumbs = {"after"}});
}

TEST_F(DebuggerTest, ReportsWaitForTheBackEndAndTakeGeneralErrorsOnly) {
    host.ready = false;
    Debugger::Log("first use");
    Step(2);
    EXPECT_EQ(Reported().userId, "");
    host.ready = true;
    Threads::PostToMain([] { throw std::runtime_error("general"); });
    Threads::PostToMain([] { throw MissingObject(); });
    Step();
    EXPECT_EQ(Reported().userId, "ad-id");
    // Two exceptions were thrown, but MissingObject does not count as a general error.
    EXPECT_EQ(Reported().reportCount, 1);
}

TEST_F(DebuggerTest, RateFiltersLimitDuplicatesAndBursts) {
    std::string accepted;
    for (const char* message : {"a", "a", "a", "b", "c", "d", "e"}) {
        if (TraceListener::FilterPolicyAdd({message, "", "Error"})) accepted += message;
    }
    // The third "a" is refused as a duplicate. After a, a, b, c and d five messages are in, and
    // "e" is refused as one too many.
    EXPECT_EQ(accepted, "aabcd");
    LeaveAndReturn(321);
    EXPECT_TRUE(TraceListener::FilterPolicyAdd({"a", "", "Error"}));
    TraceListener::FilterPolicyRemove();
    // The five earlier events have expired during the absence, so the removal leaves only the "a"
    // just added.
    EXPECT_EQ(TraceListener::QueuedEvents().size(), 1u);
    // Only the first separator splits, and the spaces around the parts are trimmed.
    EXPECT_THAT(TraceListener::GetMessageParts("Kind : what: else", ":"), ElementsAre("Kind", "what: else"));
}

}  // namespace
}  // namespace pinloop
