/*
 * Works out what a track shows at a given time. Seek handles delay, start and arrival, Show turns
 * the time into a loop and a place within it, and Apply, which differs by type, writes a value or
 * seeks the items of a sequence. Time runs forward through Seek; Rewind takes a track back when
 * its sequence loops.
 */
#include "engine/tween/tween_track.h"

#include <utility>

#include "engine/runtime/log.h"

namespace pinloop {
namespace {

// Lengths are sums of floats; a tween must not wait a frame for a rounding error.
constexpr double kTimeTolerance = 1e-5;

// The copy keeps the action alive should it replace itself.
void Call(Action action, Callbacks callbacks) {
    if (action && callbacks == Callbacks::Run) RunLogged(action);
}

}  // namespace

TweenTrack::TweenTrack(Owner trackOwner, float seconds)
    : owner(std::move(trackOwner)), target(owner), duration(std::max(seconds, 0.0f)) {}

void TweenTrack::Seek(double time, Callbacks callbacks) {
    // Recorded even during the delay, since Advance adds to it and the delay would otherwise never
    // run out.
    elapsed = time;
    if (!isPlaying() || time + kTimeTolerance < delay) return;
    if (!std::exchange(started_, true)) {
        Call(onStart, callbacks);
        // The start callback may have killed the tween; then the start value is not read.
        if (done) return;
        Begin();
    }
    const bool arrives = loops != Tween::kForever && time + kTimeTolerance >= length();
    Show(arrives ? std::numeric_limits<double>::infinity() : time - delay, callbacks);
    // Done is set before the callback runs, so completing the tween from inside it cannot call it
    // again.
    if (arrives && !std::exchange(done, true)) Call(onComplete, callbacks);
}

void TweenTrack::Rewind(double time) {
    // A track that is already over at the given time stays done, and one that never started has
    // nothing to undo.
    if (!started_ || !owner.alive() || time >= length()) return;
    done = false;
    Show(time - delay, Callbacks::Skip);
}

void TweenTrack::Show(double time, Callbacks callbacks) {
    time = std::max(time, 0.0);
    const bool atEnd = duration == 0 || std::isinf(time);
    // With a duration of 2 and three loops, time 5 is loop 2 at 1 s, and the end is loop 2 at 2 s.
    const int64_t loop = atEnd ? std::max(loops, 1) - 1 : static_cast<int64_t>(time / duration);
    const float within = atEnd ? duration : static_cast<float>(std::fmod(time, duration));
    const auto directed = [this](int64_t index, float t) {
        return loopType == LoopType::Yoyo && index % 2 == 1 ? duration - t : t;
    };
    // Shows the end of the loop being left first, or items near the end of a sequence would be
    // missed when a step jumps over them.
    if (const int64_t previous = std::exchange(loop_, loop); previous < loop) {
        Apply(directed(previous, duration), callbacks);
        if (loopType == LoopType::Restart) Restart();
    }
    Apply(directed(loop, within), callbacks);
}

ValueTrack::ValueTrack(Owner trackOwner, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 end,
                       float seconds)
    : TweenTrack(std::move(trackOwner), seconds), get_(std::move(get)), set_(std::move(set)), end_(end) {}

void ValueTrack::RunBackToPresentValue() {
    const Vec4 present = get_();
    // A present value of 5 with a relative 2 runs from 7 back to 5. The flag is cleared so that
    // Begin does not add the offset again.
    start_ = std::exchange(relative, false) ? present + end_ : end_;
    end_ = present;
    set_(*start_);
}

void ValueTrack::Begin() {
    if (!start_) start_ = get_();
    // A shortest turn from 350 to 10 moves the start to -10, leaving 20 degrees to go.
    if (relative) {
        end_ += *start_;
    } else if (shortestTurn) {
        *start_ += glm::round((end_ - *start_) / 360.0f) * 360.0f;
    }
}

void ValueTrack::Apply(float time, Callbacks) {
    const float part = curve.Evaluate(time, duration);
    set_(part == 1 ? end_ : *start_ + (end_ - *start_) * part);
}

void SequenceTrack::Insert(float atSeconds, std::shared_ptr<TweenTrack> track) {
    track->inSequence = true;
    duration = std::max(duration, atSeconds + track->length());
    // Keeps items sorted by time, and those with equal times in the order they were added.
    const auto later = std::ranges::upper_bound(items_, atSeconds, {}, &Item::at);
    items_.insert(later, {atSeconds, std::move(track)});
}

// To before the start, because the new loop's first frame already lies past whatever is over at once.
void SequenceTrack::Restart() { RewindItems(-1); }

void SequenceTrack::RewindItems(float time) {
    // Goes from last to first, so that where several items drive one value, the earliest has the
    // final word.
    for (size_t i = items_.size(); i-- > 0;) items_[i].track->Rewind(time - items_[i].at);
}

void SequenceTrack::Apply(float time, Callbacks callbacks) {
    if (time < std::exchange(shown_, time)) RewindItems(time);
    for (size_t i = 0; i < items_.size() && !done; ++i) {
        // A callback may add items and reallocate the list; the copy stays valid.
        const Item item = items_[i];
        item.track->Seek(time - item.at, callbacks);
    }
}

}  // namespace pinloop
