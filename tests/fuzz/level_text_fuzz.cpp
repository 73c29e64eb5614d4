// The text form of a level, which designers and the editor write.
#include "fuzz/fuzz_target.h"
#include "fuzz/level_checks.h"

namespace pinloop {
namespace {

class LevelText final : public FuzzTarget {
    Inputs Seeds() override {
        return {ShippedFile("pack1/level1.txt"), ShippedFile("pack3/level10.txt"),
                ShippedFile("pack9/level5.txt")};
    }

    void Run(std::string_view bytes) override {
        std::string error;
        const std::optional<Level> level = Level::FromJson(bytes, &error);
        // The reason is demanded only on refusal; what it holds after success is not looked at.
        if (!level) return Require(!error.empty(), "a refusal has a reason");
        // Compares levels, not text, so the input's spacing and field order do not matter. A
        // second reading that fails is unequal too.
        Require(Level::FromJson(level->ToJson()) == level, "a level reads back as it was written");
        CheckPlayable(*level);
    }
};

}  // namespace

std::unique_ptr<FuzzTarget> LevelTextTarget() { return std::make_unique<LevelText>(); }

}  // namespace pinloop
