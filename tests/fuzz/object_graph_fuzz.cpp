// The objects that the preference store keeps as Base64 texts.
#include "foundation/extensions/string_ext.h"
#include "foundation/storage/object_graph.h"
#include "fuzz/fuzz_target.h"

namespace pinloop {
namespace {

enum class Shape { Round, Square };

// Without pointers of its own, so that no graph that it reads holds a cycle, which would leak.
struct Charm {
    // The type of self is deduced, so the same list can serve a const object that is written and a
    // mutable one that is read.
    static void Fields(auto& self, auto& visit) {
        visit("name", self.name);
        visit("weight", self.weight);
    }

    std::string name;
    double weight = 0;
};

// Mixes kinds of fields, so that the fuzzer reaches the reader's handling of each: integers of two
// sizes, an enum, an optional, nested containers, shared pointers and plain structs.
struct Keepsake {
    static void Fields(auto& self, auto& visit) {
        visit("label", self.label);
        visit("shape", self.shape);
        visit("kept", self.kept);
        visit("count", self.count);
        visit("size", self.size);
        visit("best", self.best);
        visit("marks", self.marks);
        visit("tag", self.tag);
        visit("charm", self.charm);
        visit("charms", self.charms);
        visit("where", self.where);
        visit("tint", self.tint);
    }

    std::string label;
    Shape shape = Shape::Round;
    bool kept = false;
    int64_t count = 0;
    uint8_t size = 0;
    std::optional<float> best;
    std::map<std::string, std::vector<int>> marks;
    std::pair<int, std::string> tag;
    std::shared_ptr<Charm> charm;
    std::vector<std::shared_ptr<Charm>> charms;
    Vec3 where{0};
    Color tint;
};

constexpr bool kUseSurrogates = true;

// What reads at all must read back as it is written.
void ReadsBack(std::string_view bytes) {
    std::optional<Keepsake> read;
    // Only this first reading may fail. An exception from the writing below, or from reading back
    // what was just written, leaves the function and counts as a finding.
    try {
        read = GraphReader::FromBytes<Keepsake>(bytes, kUseSurrogates);
    } catch (const SerializationError&) {
        return;
    }
    const std::string written = GraphWriter::ToBytes(*read, kUseSurrogates);
    const std::string again =
        GraphWriter::ToBytes(GraphReader::FromBytes<Keepsake>(written, kUseSurrogates), kUseSurrogates);
    // Compares bytes, so neither Keepsake nor Charm needs an equality operator.
    Require(again == written, "an object reads back as it was written");
}

class ObjectGraph final : public FuzzTarget {
    Inputs Seeds() override {
        // The same charm goes into two fields below, so the seed holds a repeated reference beside
        // a null one and one that occurs once.
        const auto charm = std::make_shared<Charm>(Charm{"moon", 0.5});
        const Keepsake keepsake{.label = "lucky",
                                .shape = Shape::Square,
                                .kept = true,
                                .count = -3,
                                .size = 200,
                                .best = 1.25f,
                                .marks = {{"leo", {1, -2}}, {"", {}}},
                                .tag = {7, "seven"},
                                .charm = charm,
                                .charms = {charm, nullptr, std::make_shared<Charm>()},
                                .where = {1, 2, 3},
                                .tint = Colors::kRed};
        const std::string bytes = GraphWriter::ToBytes(keepsake, kUseSurrogates);
        // The second seed gets the fuzzer through the Base64 step of Run, and the third has a null
        // charm and empty containers.
        return {bytes, StringExt::Base64Encode(bytes), GraphWriter::ToBytes(Keepsake(), kUseSurrogates)};
    }

    // The store holds the Base64 text of the bytes, and both readers meet what a damaged file holds.
    void Run(std::string_view bytes) override {
        ReadsBack(bytes);
        // Bytes that are not Base64 end here, having been tried only as a graph.
        if (const std::optional<std::string> decoded = StringExt::Base64Decode(bytes)) ReadsBack(*decoded);
    }
};

}  // namespace

std::unique_ptr<FuzzTarget> ObjectGraphTarget() { return std::make_unique<ObjectGraph>(); }

}  // namespace pinloop
