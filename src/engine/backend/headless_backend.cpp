/*
 * Runs the game without a window, on a clock that moves only when a frame is asked for. Sent
 * events queue until the next poll, and a wait for input merely records how far the next frame
 * should jump.
 */
#include "engine/backend/headless_backend.h"

#include <utility>

#include "engine/backend/software_graphics.h"

namespace pinloop {

HeadlessBackend::HeadlessBackend()
    : utcNow_(DateTime(2025, 1, 1)), graphics_(std::make_unique<SoftwareGraphics>()) {
    SetScreenSize(windowState.screenSize);
}

void HeadlessBackend::Poll(std::vector<InputEvent>& events) {
    woken_ = false;
    events.insert(events.end(), pending_.begin(), pending_.end());
    pending_.clear();
}

double HeadlessBackend::NextFrameTime() {
    const auto milliseconds = [this] { return DateTime::Duration(std::llround(seconds_ * 1000)); };
    // Rounding the total instead of each step stops errors piling up: three frames of 1/60 s bring
    // the date to 17, 33, then 50 ms.
    const DateTime start = utcNow_.load() - milliseconds();
    const double sleep = std::exchange(sleep_, 0);
    seconds_ = seconds_ + (sleep > 0 ? sleep : frameSeconds);
    utcNow_ = start + milliseconds();
    return seconds_;
}

void HeadlessBackend::WaitForInput(double seconds) {
    // The hook runs before the check, so input or a wake from it cancels the sleep.
    if (const auto hook = std::exchange(onWaitForInput, nullptr)) hook();
    if (!woken_ && pending_.empty()) sleep_ = seconds;
}

}  // namespace pinloop
