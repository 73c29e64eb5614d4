// The machine without a window: a stepped clock, a settable date, scripted input, and drawing on request.
#pragma once

#include <atomic>
#include <functional>
#include <memory>

#include "engine/backend/backend.h"

namespace pinloop {

class HeadlessBackend final : public Backend {
public:
    HeadlessBackend();

    void Send(InputEvent event) { pending_.push_back(std::move(event)); }
    void SetScreenSize(Vec2i size) { windowState.SetScreenSize(size); }
    // The calendar runs on from there with the stepped clock.
    void SetUtcNow(DateTime now) { utcNow_ = now; }

    void Poll(std::vector<InputEvent>& events) override;
    const WindowState& window() const override { return windowState; }
    double NextFrameTime() override;
    double Now() const override { return seconds_; }
    void WaitForNextFrame(int) override {}
    // Stepped: the next frame comes that much later, unless input or a wake is waiting.
    void WaitForInput(double seconds) override;
    void Wake() override { woken_ = true; }
    bool isStepped() const override { return waitForBackground; }
    bool wantsEveryFrameDrawn() const override { return drawEveryFrame; }
    DateTime UtcNow() const override { return utcNow_; }
    DateTime::Duration UtcOffset() const override { return utcOffset; }
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
    GraphicsDevice& graphics() override { return *graphics_; }
    AudioDevice& audio() override { return silence_; }

    WindowState windowState;
    double frameSeconds = 1.0 / 60;
    DateTime::Duration utcOffset{0};
    // Builds the draw list each frame, as a window does.
    bool drawEveryFrame = false;
    // False lets the background thread run beside the frames, as on the desktop. Runs then differ.
    bool waitForBackground = true;
    std::vector<std::string> openedUrls;
    // Runs once, as the next wait for input begins, as another thread might.
    std::function<void()> onWaitForInput;

private:
    std::vector<InputEvent> pending_;
    std::atomic<double> seconds_ = 0;
    double sleep_ = 0;
    std::atomic<bool> woken_ = false;
    std::atomic<DateTime> utcNow_;
    std::unique_ptr<GraphicsDevice> graphics_;
    AudioDevice silence_;
};

}  // namespace pinloop
