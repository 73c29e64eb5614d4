#include "ui/effects/chain_pop_builder.h"

#include <optional>

#include "ui/items/sprite_ui_item.h"

namespace pinloop {
namespace {

// For items that are made right after the builder.
constexpr float kSecondLookSeconds = 0.01f;
constexpr float kPopSeconds = 0.2f;
constexpr float kBumpSeconds = 0.2f;
constexpr float kBumpScale = 0.95f;

// The bump is part of the chain, so that completing the chain leaves nothing to change the item's scale.
void InsertPop(const Sequence& chain, float atSeconds, Transform& item) {
    const Vec3 restingScale = item.localScale();
    const auto appear = [&item, restingScale] {
        // What wakes with the item takes its present scale for the resting one.
        item.SetLocalScale(restingScale);
        item.object().SetActive(true);
        item.SetLocalScale(Vec3(0));
    };
    const auto squeeze = [&item] { item.SetLocalScale(Vec3(kBumpScale)); };
    chain.Insert(atSeconds,
                 Tweens::Scale(item, restingScale, kPopSeconds).SetEase(Ease::InQuad).OnStart(appear));
    chain.Insert(atSeconds + kPopSeconds,
                 Tweens::Scale(item, restingScale, kBumpSeconds).SetEase(Ease::InOutBack).OnStart(squeeze));
}

}  // namespace

void ChainPopBuilder::OnDisable() {
    routine_.Stop();
    chain_.Complete(Callbacks::Skip);
}

void ChainPopBuilder::OnCopied(const CopyMap& copies) {
    for (Ref<Transform>& ignored : ignoreList) copies.Relink(ignored);
    for (Ref<Transform>& item : items) copies.Relink(item);
    routine_ = {};
    chain_ = {};
}

void ChainPopBuilder::CollectItems() {
    for (const SpriteUIItem* found : object().GetComponentsInChildren<SpriteUIItem>(Inactive::Include)) {
        const Ref<Transform> item = found->transform();
        if (std::ranges::find(items, item) == items.end()) items.push_back(item);
    }
    std::erase_if(items, [this](const Ref<Transform>& item) { return !item || IsIgnored(*item); });
    const float sign = direction == Y_DIRECTION::UP ? 1 : -1;
    std::ranges::stable_sort(items, {},
                             [sign](const Ref<Transform>& item) { return sign * item->position().y; });
}

bool ChainPopBuilder::IsIgnored(const Transform& item) const {
    return std::ranges::any_of(ignoreList, [&item](const Ref<Transform>& ignored) {
        return ignored && ignored->name() == item.name();
    });
}

Routine ChainPopBuilder::CoPop() {
    Tweens::Complete(name(), Callbacks::Skip);
    if (items.empty()) {
        co_await Seconds{kSecondLookSeconds};
        CollectItems();
    }
    BuildChain();
}

void ChainPopBuilder::BuildChain() {
    std::erase_if(items, [](const Ref<Transform>& item) { return !item; });
    const Sequence chain(this);
    float atSeconds = delaySecOnStart;
    std::optional<float> rowHeight;
    for (const Ref<Transform>& item : items) {
        const float height = item->position().y;
        if (rowHeight && *rowHeight != height) atSeconds += popIntervalSec;
        rowHeight = height;
        InsertPop(chain, atSeconds, *item);
    }
    // Not at once: the items are enabled after the builder, and note or restore their scales as they are.
    chain_ = chain.SetId(name()).OnStart([this] {
        for (const Ref<Transform>& item : items) {
            if (item) item->SetLocalScale(Vec3(0));
        }
    });
}

}  // namespace pinloop
