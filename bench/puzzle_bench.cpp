// How long the level data takes to decode, and a large level to appear.
#include <benchmark/benchmark.h>

#include "engine/data/resources.h"
#include "puzzle/board/board_builder.h"
#include "puzzle/data/data_builder.h"
#include "puzzle/data/data_container.h"
#include "puzzle/flow/selection.h"
#include "puzzle/install.h"
#include "support/test_game.h"

namespace pinloop {
namespace {

// All 420 levels, freeing them included. The budget is 3 ms.
void DecodeLevelData(benchmark::State& state) {
    TestGame game;
    game.Start();
    const std::string bytes = Resources::LoadText("Data.Root.bin").value();
    for (auto _ : state) {
        Data::Root root;
        DataBuilder::Deserialize(bytes, root);
        benchmark::DoNotOptimize(root);
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(DecodeLevelData)->Unit(benchmark::kMillisecond);

// The longest level of the last pack, with the frame that removes the one before. The budget is 1 ms.
void LoadLargeLevel(benchmark::State& state) {
    TestGame game;
    game.Start(InstallPuzzle);
    SceneObject& screen = SceneObject::Create("screen");
    Board& board = BuildBoard(screen, screen.AddComponent<SpriteCamera>());
    Selection& selection = Selection::Get();
    selection.selectPackageIdx = selection.PackCount() - 1;
    const auto& levels = Root::FindPack(selection.selectPackageIdx)->levels;
    const auto longest =
        std::ranges::max_element(levels, {}, [](const auto& level) { return level.x.size(); });
    for (auto _ : state) {
        board.LoadLevel(static_cast<int>(longest - levels.begin()) + 1);
        game.Step();
    }
    state.counters["segments"] = static_cast<double>(board.figure().segments().size());
}
BENCHMARK(LoadLargeLevel)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pinloop
