/*
 * Turns requests such as moving a transform or fading a renderer into tracks, and keeps them in
 * one shared list. A track joins the list when it is made, and the handle given back shares it, so
 * later setter calls still reach it. Advance seeks the playing tracks and then sweeps out the
 * finished ones; killing or completing a tween only marks its track, and the next sweep removes
 * it. A track handed to a sequence also leaves the list at that sweep, and from the handover on
 * the sequence alone drives it.
 */
#include "engine/tween/tween.h"

#include "engine/audio/audio_source.h"
#include "engine/render/renderer.h"
#include "engine/runtime/application.h"
#include "engine/runtime/log.h"
#include "engine/runtime/state.h"
#include "engine/runtime/time.h"
#include "engine/tween/path.h"
#include "engine/tween/tween_track.h"

namespace pinloop {
namespace {

struct Running {
    std::vector<std::shared_ptr<TweenTrack>> tracks;
};

template <class Track>
std::shared_ptr<Track> Play(std::shared_ptr<Track> track) {
    // The list shares ownership, so a tween keeps running when the caller drops its handle.
    State<Running>().tracks.push_back(track);
    return track;
}

Vec4 Pack(float value) { return {value, 0, 0, 0}; }
Vec4 Pack(Vec3 value) { return {value, 0}; }
Vec4 Pack(Color value) { return {value.r, value.g, value.b, value.a}; }
void Unpack(Vec4 packed, float& value) { value = packed.x; }
void Unpack(Vec4 packed, Vec3& value) { value = packed; }
void Unpack(Vec4 packed, Color& value) { value = {packed.x, packed.y, packed.z, packed.w}; }

// Wraps a typed getter and setter so that the track sees only Vec4. Value is deduced from the end
// value, and it selects which Unpack overload runs.
template <class Value, class Get, class Set>
std::shared_ptr<ValueTrack> PlayValue(Owner owner, Get get, Set set, Value end, float seconds) {
    return Play(std::make_shared<ValueTrack>(
        std::move(owner), [get = std::move(get)] { return Pack(get()); },
        [set = std::move(set)](Vec4 packed) {
            Value value{};
            Unpack(packed, value);
            set(value);
        },
        Pack(end), seconds));
}

std::shared_ptr<ValueTrack> PlayPose(Transform& transform, Vec3 (Transform::*get)() const,
                                     void (Transform::*set)(Vec3), Vec3 end, float seconds) {
    // Both bound calls hold a bare pointer to the transform. It is also the owner, and a track
    // whose owner is gone no longer counts as playing, so Seek returns before it calls either.
    return PlayValue(transform, std::bind_front(get, &transform), std::bind_front(set, &transform), end,
                     seconds);
}

template <class Value>
Tween PlayField(Owner owner, Value& field, Value end, float seconds) {
    // The field is held by reference, so it must belong to an object that lives as long as the
    // owner.
    return Tween(PlayValue(
        std::move(owner), [&field] { return field; }, [&field](Value value) { field = value; }, end,
        seconds));
}

// Tweens that the visited ones start are left alone.
template <class Matches, class Visit>
int ForEachPlaying(Matches matches, Visit visit) {
    const auto& tracks = State<Running>().tracks;
    int found = 0;
    // Walks by index up to the count taken on entry, since a visit may push tracks and reallocate
    // the list. A visit must not shrink it.
    for (size_t i = 0, count = tracks.size(); i < count; ++i) {
        // A copy of the pointer, because a reference into the list would dangle once a push
        // reallocates it.
        const std::shared_ptr<TweenTrack> track = tracks[i];
        // Tracks inside a sequence are passed over, or they would be stepped twice: here and by
        // their sequence. Kill and Complete by id or target therefore reach the sequence, not its
        // parts.
        if (track->inSequence || !track->isPlaying() || !matches(*track)) continue;
        ++found;
        visit(track);
    }
    return found;
}

auto Having(const TweenId& id) {
    // A track without an id matches nothing, and the number 1 differs from the text "1". The id is
    // held by reference, so the predicate must not outlive the call that made it.
    return [&id](const TweenTrack& track) { return track.id == id; };
}

auto Having(const Trackable& target) {
    return [wanted = Owner(target)](const TweenTrack& track) { return track.target == wanted; };
}

bool Anything(const TweenTrack&) { return true; }

void KillTrack(const std::shared_ptr<TweenTrack>& track) { Tween(track).Kill(); }

auto Completing(Callbacks callbacks) {
    return [callbacks](const std::shared_ptr<TweenTrack>& track) { Tween(track).Complete(callbacks); };
}

}  // namespace

Tween Tween::SetEase(Ease ease, float overshoot, float period) const {
    if (track_) track_->curve = {ease, overshoot, period};
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (track_) track_->delay = std::max(seconds, 0.0f);
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    if (!track_) return *this;
    // Every negative count means endless, and 0 becomes 1: -3 gives kForever, 0 gives one pass, 4
    // stays 4.
    track_->loops = count < 0 ? kForever : std::max(count, 1);
    track_->loopType = type;
    return *this;
}

Tween Tween::SetRelative() const {
    // The cast gives null for an empty handle as well as for a sequence, so both are left
    // unchanged.
    if (auto* value = dynamic_cast<ValueTrack*>(track_.get())) value->relative = true;
    return *this;
}

Tween Tween::From() const {
    auto* value = dynamic_cast<ValueTrack*>(track_.get());
    // The check also covers a dead owner, whose getter and setter must not be called. The value
    // jumps at once, even when a delay is set.
    if (value && value->isPlaying()) value->RunBackToPresentValue();
    return *this;
}

Tween Tween::SetId(TweenId id) const {
    if (track_) track_->id = std::move(id);
    return *this;
}

Tween Tween::OnStart(Action action) const {
    if (track_) track_->onStart = std::move(action);
    return *this;
}

Tween Tween::OnComplete(Action action) const {
    if (track_) track_->onComplete = std::move(action);
    return *this;
}

bool Tween::isPlaying() const { return track_ && track_->isPlaying(); }

void Tween::Kill() const {
    // Does not run onComplete. Seek refuses a track that is done, so this also stops a tween
    // inside a sequence.
    if (track_) track_->done = true;
}

void Tween::Complete(Callbacks callbacks) const {
    // A callback may overwrite this very handle.
    const std::shared_ptr<TweenTrack> track = track_;
    // The length includes delay and loops: a delay of 0.5 s and two loops of 1 s seek to 2.5 s.
    if (track && track->loops != kForever) track->Seek(track->length(), callbacks);
}

Sequence::Sequence(Owner owner) : Tween(Play(std::make_shared<SequenceTrack>(std::move(owner)))) {}

// The track's duration is the end of what was added so far, without the sequence's own delay and
// loops: after a 0.3 s tween the next one lands at 0.3.
const Sequence& Sequence::Append(const Tween& tween) const { return Insert(track_->duration, tween); }

const Sequence& Sequence::Insert(float atSeconds, const Tween& tween) const {
    // The cast holds because the constructor makes a SequenceTrack. The tween's length is read
    // here, so set its delay and loops before handing it over.
    if (tween) static_cast<SequenceTrack&>(*track_).Insert(atSeconds, tween.track_);
    return *this;
}

const Sequence& Sequence::AppendInterval(float seconds) const {
    track_->duration += std::max(seconds, 0.0f);
    return *this;
}

const Sequence& Sequence::AppendCallback(Action action) const {
    // The callback is an empty sequence of length 0, so it completes as soon as the outer one
    // reaches its place.
    return Append(Sequence(track_->owner).OnComplete(std::move(action)));
}

Tween Tweens::To(Owner owner, std::function<float()> get, std::function<void(float)> set, float end,
                 float seconds) {
    return Tween(PlayValue(std::move(owner), std::move(get), std::move(set), end, seconds));
}

Tween Tweens::To(Owner owner, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end,
                 float seconds) {
    return Tween(PlayValue(std::move(owner), std::move(get), std::move(set), end, seconds));
}

Tween Tweens::To(Owner owner, std::function<Color()> get, std::function<void(Color)> set, Color end,
                 float seconds) {
    return Tween(PlayValue(std::move(owner), std::move(get), std::move(set), end, seconds));
}

Tween Tweens::Move(Transform& transform, Vec3 end, float seconds) {
    return Tween(PlayPose(transform, &Transform::position, &Transform::SetPosition, end, seconds));
}

Tween Tweens::LocalMove(Transform& transform, Vec3 end, float seconds) {
    return Tween(PlayPose(transform, &Transform::localPosition, &Transform::SetLocalPosition, end, seconds));
}

Tween Tweens::Scale(Transform& transform, Vec3 end, float seconds) {
    return Tween(PlayPose(transform, &Transform::localScale, &Transform::SetLocalScale, end, seconds));
}

Tween Tweens::LocalRotate(Transform& transform, Vec3 degrees, float seconds, RotateMode mode) {
    const auto track =
        PlayPose(transform, &Transform::localEulerAngles, &Transform::SetLocalEulerAngles, degrees, seconds);
    // Setting this after the track was queued is early enough, as Begin reads it on the first Seek
    // past the delay. Without it a turn from 0 to 720 degrees makes two full rounds.
    track->shortestTurn = mode == RotateMode::Shortest;
    return Tween(track);
}

Tween Tweens::Path(Transform& transform, std::vector<Vec3> points, float seconds, int resolution) {
    // Makes the curve start where the transform stands at this call, not when a delay ends, and
    // gives it the one point it needs at least.
    if (points.empty() || points.front() != transform.position())
        points.insert(points.begin(), transform.position());
    const auto walk = [&transform, path = CatmullRomPath(points, resolution)](float fraction) {
        transform.SetPosition(path.At(fraction));
    };
    // What is tweened is the fraction of the path, from 0 to 1, so easing changes the pace along
    // the curve and not its shape.
    return Tween(PlayValue(
        transform, [] { return 0.0f; }, walk, 1.0f, seconds));
}

Tween Tweens::Tint(Renderer& renderer, Color end, float seconds) {
    return PlayField(renderer, renderer.color, end, seconds);
}

Tween Tweens::Fade(Renderer& renderer, float alpha, float seconds) {
    // Binds the alpha alone. Tint writes all four channels, so when both run on one renderer, the
    // one later in the list decides the alpha.
    return PlayField(renderer, renderer.color.a, alpha, seconds);
}

Tween Tweens::Volume(AudioSource& source, float end, float seconds) {
    return PlayField(source, source.volume, end, seconds);
}

int Tweens::Kill(const TweenId& id) { return ForEachPlaying(Having(id), KillTrack); }

int Tweens::Kill(const Trackable& target) { return ForEachPlaying(Having(target), KillTrack); }

int Tweens::Complete(const TweenId& id, Callbacks callbacks) {
    // The count includes endless tweens, though Complete leaves them running.
    return ForEachPlaying(Having(id), Completing(callbacks));
}

int Tweens::Complete(const Trackable& target, Callbacks callbacks) {
    return ForEachPlaying(Having(target), Completing(callbacks));
}

int Tweens::CompleteAll(Callbacks callbacks) { return ForEachPlaying(Anything, Completing(callbacks)); }

void Tweens::Advance(float seconds) {
    ForEachPlaying(Anything, [seconds](const std::shared_ptr<TweenTrack>& track) {
        try {
            track->Seek(track->elapsed + seconds, Callbacks::Run);
        } catch (const std::exception& error) {
            // Ends the tween that threw, so that it does not throw again on every step; the others
            // still get theirs.
            track->done = true;
            Log::Unhandled(error);
        }
    });
    // Erasing waits until the walk is over, because the walk relies on its count. Sequenced tracks
    // go first and keep their callbacks, which the sequence still has to run.
    std::erase_if(State<Running>().tracks, [](const auto& track) {
        if (track->inSequence) return true;
        if (track->isPlaying()) return false;
        // A callback that holds its own tween's handle would keep it alive for ever.
        track->onStart = track->onComplete = nullptr;
        return true;
    });
}

double Tweens::SecondsUntilDue() {
    double soonest = std::numeric_limits<double>::infinity();
    // Tweens move with the game clock's delta.
    if (Application::IsPaused() || Time::TimeScale() <= 0) return soonest;
    ForEachPlaying(Anything, [&soonest](const std::shared_ptr<TweenTrack>& track) {
        // A tween past its delay gives 0, so one running tween makes the whole result due now.
        // With a delay of 2 s and 0.5 s elapsed it gives 1.5 game seconds.
        soonest = std::min(soonest, track->SecondsUntilItMoves());
    });
    return Time::RealSecondsFor(soonest);
}

void Tweens::KillAll() {
    ForEachPlaying(Anything, KillTrack);
    // Nothing is left playing, so this step moves no value and only does the sweep.
    Advance(0);
}

}  // namespace pinloop
