// Tweens move a value over time; sequences chain them. Both start by themselves, after this frame's routines,
// and die with their owner.
//
//     Tweens::Scale(transform(), Vec3(1), 0.3f).SetEase(Ease::OutBack).OnComplete([this] { Settle(); });
#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/tween/ease.h"

namespace pinloop {

class AudioSource;
class Renderer;
class Transform;
class TweenTrack;

using TweenId = std::variant<int, std::string>;

enum class LoopType { Restart, Yoyo };
enum class RotateMode { Shortest, Beyond360 };
enum class Callbacks { Run, Skip };

// A handle. An empty one, like that of a finished tween, ignores every call. `co_await` waits until the tween
// has completed or been killed.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(std::shared_ptr<TweenTrack> track) : track_(std::move(track)) {}

    // The default is `OutQuad`.
    Tween SetEase(Ease ease, float overshoot = EaseCurve::kDefaultOvershoot, float period = 0) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    // The given value is an offset from the value at the start. Call it before `From`.
    Tween SetRelative() const;
    // Jumps to the given value now and runs back to the present one.
    Tween From() const;
    Tween SetId(TweenId id) const;
    // Each replaces the callback set before. When it captures anything but the owner, wrap it in `Guarded`.
    Tween OnStart(Action action) const;
    Tween OnComplete(Action action) const;

    explicit operator bool() const { return track_ != nullptr; }
    bool isPlaying() const;
    bool isDone() const { return !isPlaying(); }
    void Kill() const;
    // Jumps to the end. An endless tween is left running.
    void Complete(Callbacks callbacks = Callbacks::Run) const;

protected:
    friend class Sequence;

    std::shared_ptr<TweenTrack> track_;
};

// Takes over the tweens that it is given; an empty handle is ignored.
class Sequence final : public Tween {
public:
    explicit Sequence(Owner owner);

    const Sequence& Append(const Tween& tween) const;
    const Sequence& Insert(float atSeconds, const Tween& tween) const;
    const Sequence& AppendInterval(float seconds) const;
    const Sequence& AppendCallback(Action action) const;
};

class Tweens final {
public:
    // Any value. The start value is read when the tween first runs.
    static Tween To(Owner owner, std::function<float()> get, std::function<void(float)> set, float end,
                    float seconds);
    static Tween To(Owner owner, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end,
                    float seconds);
    static Tween To(Owner owner, std::function<Color()> get, std::function<void(Color)> set, Color end,
                    float seconds);

    // The first argument is the owner and the target.
    static Tween Move(Transform& transform, Vec3 end, float seconds);
    static Tween LocalMove(Transform& transform, Vec3 end, float seconds);
    static Tween Scale(Transform& transform, Vec3 end, float seconds);
    static Tween LocalRotate(Transform& transform, Vec3 degrees, float seconds,
                             RotateMode mode = RotateMode::Shortest);
    // Along a Catmull-Rom curve through world points, at an even speed; `resolution` samples per stretch.
    static Tween Path(Transform& transform, std::vector<Vec3> points, float seconds, int resolution = 10);
    static Tween Tint(Renderer& renderer, Color end, float seconds);
    static Tween Fade(Renderer& renderer, float alpha, float seconds);
    static Tween Volume(AudioSource& source, float end, float seconds);

    // Each gives the number of tweens that it found.
    static int Kill(const TweenId& id);
    static int Kill(const Trackable& target);
    static int Complete(const TweenId& id, Callbacks callbacks = Callbacks::Run);
    static int Complete(const Trackable& target, Callbacks callbacks = Callbacks::Run);
    static int CompleteAll(Callbacks callbacks = Callbacks::Run);

    // The engine's own.
    static void Advance(float seconds);
    // Real seconds until the first of them moves; infinite while the game is paused.
    static double SecondsUntilDue();
    static void KillAll();
};

}  // namespace pinloop
