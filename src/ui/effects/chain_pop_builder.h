// Makes the UI items under its object pop in, row after row, whenever it is enabled.
#pragma once

#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

namespace pinloop {

// A row is the items of exactly one height. An inactive item is activated by its pop. Builders on objects of
// one name finish each other's chains.
class ChainPopBuilder final : public Component {
public:
    enum class Y_DIRECTION { UP, DOWN };

    // The way that the pops travel.
    Y_DIRECTION direction = Y_DIRECTION::DOWN;
    float delaySecOnStart = 0;
    float popIntervalSec = 0.03f;
    // Items that share a name with one of these stay out of the chain.
    std::vector<Ref<Transform>> ignoreList;
    // In the order of their pops. Those that are found when the builder wakes join the ones given here.
    std::vector<Ref<Transform>> items;

private:
    void Awake() override { CollectItems(); }
    void OnEnable() override { routine_ = StartRoutine(CoPop()); }
    void OnDisable() override;
    void OnCopied(const CopyMap& copies) override;

    void CollectItems();
    bool IsIgnored(const Transform& item) const;
    Routine CoPop();
    void BuildChain();

    RoutineHandle routine_;
    Tween chain_;
};

}  // namespace pinloop
