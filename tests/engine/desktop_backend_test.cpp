// The window's back-end on SDL's offscreen display, which needs no screen.
#include "engine/backend/desktop_backend.h"

#include <SDL.h>

#include <thread>

#include "engine/runtime/engine.h"
#include "engine/runtime/threads.h"
#include "support/game_test.h"
#include "support/temp_folder.h"

namespace pinloop {
namespace {

using std::chrono::steady_clock;

// Far longer than a wake takes to arrive, so that a wait that ends sooner was ended by the wake.
constexpr double kLongWaitSeconds = 20;
constexpr double kShortWaitSeconds = 0.05;

class DesktopBackendTest : public testing::Test {
protected:
    DesktopBackendTest() {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        EngineConfig config;
        config.dataFolder = folder_.path();
        config.resourceFolders = EngineConfig::ResourcesBesideProgram();
        try {
            engine_ = std::make_unique<Engine>(config,
                                               MakeDesktopBackend({.title = "test", .size = Vec2i{90, 160}}));
        } catch (const StartupError& error) {
            why_ = error.what();
        }
    }
    ~DesktopBackendTest() override {
        engine_.reset();
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }

    // Seconds that a wait for input lasts.
    double Wait(double seconds) {
        const auto start = steady_clock::now();
        engine_->backend().WaitForInput(seconds);
        return std::chrono::duration<double>(steady_clock::now() - start).count();
    }

    TempFolder folder_;
    std::unique_ptr<Engine> engine_;
    std::string why_;
};

TEST_F(DesktopBackendTest, AnActionPostedJustBeforeOrDuringAWaitForInputEndsIt) {
    if (!engine_) GTEST_SKIP() << "no offscreen display: " << why_;
    const auto postLater = [this](int milliseconds, bool& ran) {
        return std::jthread([this, milliseconds, &ran] {
            engine_->MakeCurrent();
            std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
            Threads::PostToMain([&ran] { ran = true; });
        });
    };
    for (const int milliseconds : {0, 100}) {
        // The window's own first events end waits too, until they have all been read.
        bool still = false;
        for (int frame = 0; frame < 10 && !still; ++frame) {
            engine_->Step();
            still = Wait(kShortWaitSeconds) >= kShortWaitSeconds / 2;
        }
        ASSERT_TRUE(still);

        bool ran = false;
        std::jthread poster = postLater(milliseconds, ran);
        if (milliseconds == 0) poster.join();
        EXPECT_LT(Wait(kLongWaitSeconds), kLongWaitSeconds / 2) << milliseconds;
        if (poster.joinable()) poster.join();
        engine_->Step();
        EXPECT_TRUE(ran) << milliseconds;
    }
}

}  // namespace
}  // namespace pinloop
