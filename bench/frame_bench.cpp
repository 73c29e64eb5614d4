// The engine's own cost of a frame: update and draw list.

#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/runtime/time.h"
#include "support/test_game.h"

namespace pinloop {
namespace {

class Circling final : public Component {
    void Update() override {
        transform().SetLocalPosition(
            {Rotated(transform().localPosition(), 90 * Time::DeltaTime()), transform().localPosition().z});
    }
};

void ThousandSpritesWithAHundredMoving(benchmark::State& state) {
    TestGame game;
    game.Start();
    game.backend().drawEveryFrame = true;
    SceneObject& root = SceneObject::Create("root");
    root.AddComponent<SpriteCamera>();
    for (int i = 0; i < 1000; ++i) {
        SceneObject& object = root.AddChild("sprite", Vec3(i % 9 - 4, i % 7 - 3, i % 5));
        object.AddComponent<Sprite>(i % 2 == 0 ? "board/pin" : "rewards/coin");
        if (i % 10 == 0) object.AddComponent<Circling>();
    }
    game.Step(3);

    int64_t allocations = 0;
    for ([[maybe_unused]] auto frame : state) {
        const int64_t before = AllocationCount();
        game.Step();
        allocations += AllocationCount() - before;
    }
    state.counters["allocations"] = static_cast<double>(allocations);
    // A steady frame must not touch the heap: a figure that only grows is easy to miss.
    if (allocations != 0) state.SkipWithError("a steady frame allocated memory");
}
BENCHMARK(ThousandSpritesWithAHundredMoving)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pinloop
