// What a `Tween` handle stands for: a stretch of time, and what happens along it.
#pragma once

#include <optional>

#include "engine/tween/tween.h"

namespace pinloop {

class TweenTrack {
public:
    TweenTrack(Owner trackOwner, float seconds);
    virtual ~TweenTrack() = default;

    // Moves forward to that many seconds after its start, delay included.
    void Seek(double time, Callbacks callbacks);
    // Moves back, for a sequence that loops.
    void Rewind(double time);
    // With its delay and its loops; an endless one counts once.
    float length() const { return delay + duration * static_cast<float>(std::max(loops, 1)); }
    bool isPlaying() const { return !done && owner.alive(); }
    // Game seconds until it next moves: 0 once its delay is over.
    double SecondsUntilItMoves() const { return std::max(delay - elapsed, 0.0); }

    Owner owner;
    Owner target;
    std::optional<TweenId> id;
    EaseCurve curve;
    Action onStart;
    Action onComplete;
    double elapsed = 0;
    float duration;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool inSequence = false;
    bool done = false;

private:
    virtual void Begin() {}
    // Between two loops that both run forward.
    virtual void Restart() {}
    // `time` lies within one loop.
    virtual void Apply(float time, Callbacks callbacks) = 0;

    void Show(double time, Callbacks callbacks);

    bool started_ = false;
    int64_t loop_ = 0;
};

// Every tweened value travels as four floats.
class ValueTrack final : public TweenTrack {
public:
    ValueTrack(Owner trackOwner, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 end,
               float seconds);

    void RunBackToPresentValue();

    bool relative = false;
    // The values are degrees, and each takes the shorter way round.
    bool shortestTurn = false;

private:
    void Begin() override;
    void Apply(float time, Callbacks callbacks) override;

    std::function<Vec4()> get_;
    std::function<void(Vec4)> set_;
    std::optional<Vec4> start_;
    Vec4 end_;
};

class SequenceTrack final : public TweenTrack {
public:
    explicit SequenceTrack(Owner trackOwner) : TweenTrack(std::move(trackOwner), 0) {}

    void Insert(float atSeconds, std::shared_ptr<TweenTrack> track);

private:
    struct Item {
        float at;
        std::shared_ptr<TweenTrack> track;
    };

    void Restart() override;
    void Apply(float time, Callbacks callbacks) override;
    void RewindItems(float time);

    std::vector<Item> items_;
    float shown_ = 0;
};

}  // namespace pinloop
