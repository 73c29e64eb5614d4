// How many requests a second one driver gets out of the whole game at 60 frames a second.
#include <benchmark/benchmark.h>

#include <thread>

#include "app/game.h"
#include "automation/server/server.h"
#include "engine/data/prefs.h"
#include "platform/core/profile.h"
#include "support/loopback_client.h"
#include "support/test_game.h"

namespace pinloop {
namespace {

// Given to Profile::SetUserLv once StartGame has returned, still inside the start callback, so it
// is in place before the first measured frame.
constexpr int kAutomationUserLv = 67109888;
// Whole nanoseconds: the division gives 16,666,666, so 300 frames fall due only 200 ns early.
constexpr std::chrono::nanoseconds kFrame{1'000'000'000 / 60};
// Sets both the iteration count and the numerator of the frames rate, which must agree.
constexpr int kFrames = 300;

void FindElementRequestsAtSixtyFramesASecond(benchmark::State& state) {
    TestGame game;
    game.settings["automation.port"] = 0.0;
    game.Start([] {
        Prefs::SetString("TOS_Agreed", "yes");
        StartGame();
        Profile::SetUserLv(kAutomationUserLv);
    });
    game.backend().drawEveryFrame = true;
    game.Advance(3);

    // Written by the driver's thread and read by this one. Declared before the thread, so the
    // thread is joined before the counter goes.
    std::atomic<int> answered = 0;
    std::jthread driver([&answered, port = Server::Find()->port()](const std::stop_token& stop) {
        const std::string request =
            R"({"cmd":"action","action":"FindElement","params":{"strategy":"name","selector":"btnHint"}})";
        while (!stop.stop_requested()) {
            if (HttpPost(port, "/action", request).find("ELEMENT") != std::string::npos) ++answered;
        }
    });

    auto due = std::chrono::steady_clock::now();
    for ([[maybe_unused]] auto frame : state) {
        game.Step();
        // Deadlines are absolute: a late frame shortens the next sleep instead of shifting the
        // whole schedule.
        std::this_thread::sleep_until(due += kFrame);
    }
    state.counters["frames"] = {kFrames, benchmark::Counter::kIsRate};
    // Read before the driver is told to stop, so a request still under way is left out.
    state.counters["requests"] = {static_cast<double>(answered), benchmark::Counter::kIsRate};
    driver.request_stop();
    // Answers the request that is under way.
    game.Quit();
}
BENCHMARK(FindElementRequestsAtSixtyFramesASecond)
    ->Iterations(kFrames)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pinloop
