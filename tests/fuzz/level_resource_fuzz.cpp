// The encoded set of levels that the game loads.
#include "fuzz/fuzz_target.h"
#include "fuzz/level_checks.h"
#include "puzzle/data/data_builder.h"

namespace pinloop {
namespace {

// Treats any standard exception as a refusal of the bytes, so only crashes and broken promises
// count as findings.
std::optional<Data::Root> Decode(std::string_view bytes) try {
    Data::Root root;
    DataBuilder::Deserialize(bytes, root);
    return root;
} catch (const std::exception&) {
    return std::nullopt;
}

class LevelResource final : public FuzzTarget {
    // The shipped set, cut down to a size that can be mutated with profit.
    Inputs Seeds() override {
        // Throws if the shipped set itself cannot be decoded.
        Data::Root root = Decode(ShippedFile("Data.Root.bin.bytes")).value();
        for (auto* packs : {&root.packs, &root.timeattackPacks}) {
            // Keeps the first pack of each kind, and of that the first level.
            packs->resize(1);
            packs->front().levels.resize(1);
        }
        return {DataBuilder::Serialize(root), DataBuilder::Serialize(root, Zeros::Write)};
    }

    void Run(std::string_view bytes) override {
        const std::optional<Data::Root> root = Decode(bytes);
        if (!root) return;
        // The set goes once through the form that writes zeros and must then serialise to the same
        // bytes as before, so both forms carry the same content. The input itself is not compared,
        // as it may encode the same set differently.
        const std::string written = DataBuilder::Serialize(*root);
        const std::optional<Data::Root> again = Decode(DataBuilder::Serialize(*root, Zeros::Write));
        Require(again && DataBuilder::Serialize(*again) == written, "a set reads back as it was written");

        for (const auto* packs : {&root->packs, &root->timeattackPacks}) {
            for (const Data::Pack2& pack : *packs) {
                for (const Data::Level2& level : pack.levels) CheckPlayable(Data::Conv(level));
            }
        }
    }
};

}  // namespace

std::unique_ptr<FuzzTarget> LevelResourceTarget() { return std::make_unique<LevelResource>(); }

}  // namespace pinloop
