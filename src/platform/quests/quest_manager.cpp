#include "platform/quests/quest_manager.h"

#include <algorithm>

#include "engine/core/scope_exit.h"

namespace pinloop {
namespace {

using STATE = Quest::STATE;

// Outlives the manager, which goes with its scene.
struct Banners {
    QuestManager::BannerRoutine onAchievedQuest;
};

int CountIn(STATE state) {
    const auto isInState = [state](const Ref<Quest>& quest) { return quest->State() == state; };
    return static_cast<int>(std::ranges::count_if(QuestManager::Quests(), isInState));
}

void OnChangeState(Quest& quest, STATE state) {
    if (state != STATE::ACHIEVED) return;
    quest.EndTracking();
    QuestManager::ShowNotifiactionBanner(quest);
}

}  // namespace

void QuestManager::Describe(TypeInfo& type) {
    type.Static("GetQuestWithID", &GetQuestWithID)
        .Static("ResetQuest", &ResetQuest)
        .Static("AchievedCount", &AchievedCount)
        .Static("RewardedCount", &RewardedCount)
        .Static("QuestObj", &QuestObj);
}

void QuestManager::Register(Quest& quest) {
    QuestManager& manager = Instance();
    if (std::ranges::count(manager.quests_, Ref<Quest>(quest)) > 0) return;
    manager.quests_.emplace_back(quest);
    quest.manager_ = manager;
    quest.OnChangeState.Add(manager, OnChangeState);
    if (quest.State() == STATE::TRACKING) quest.BeginTracking();
}

// Through the quest's own manager: when a scene ends, `Instance` would make a new one.
void QuestManager::Unregister(Quest& quest) {
    const Ref<QuestManager> manager = std::exchange(quest.manager_, nullptr);
    if (!manager || std::erase(manager->quests_, &quest) == 0) return;
    quest.OnChangeState.Remove(manager);
    if (quest.State() == STATE::TRACKING) quest.EndTracking();
}

std::vector<Ref<Quest>> QuestManager::Quests() {
    // A quest that was registered by hand and never woke is destroyed without being told.
    std::erase(Instance().quests_, nullptr);
    return Instance().quests_;
}

Ref<Quest> QuestManager::GetQuestWithID(std::string_view id) {
    for (const Ref<Quest>& quest : Quests()) {
        if (quest->ID() == id) return quest;
    }
    return nullptr;
}

int QuestManager::AchievedCount() { return CountIn(STATE::ACHIEVED); }

int QuestManager::RewardedCount() { return CountIn(STATE::REWARDED); }

void QuestManager::ResetQuest() {
    QuestManager& manager = Instance();
    if (const Ref<SceneObject> old = manager.questObj_) {
        // The object lasts until the end of the frame, but nobody may find it or its quests meanwhile.
        for (Quest* quest : old->GetComponentsInChildren<Quest>(Inactive::Include)) Unregister(*quest);
        old->SetActive(false);
        old->SetParent(nullptr);
        old->Destroy();
    }
    manager.questObj_ = manager.object().AddChild("Quest");
}

void QuestManager::SetOnAchievedQuest(BannerRoutine routine) {
    State<Banners>().onAchievedQuest = std::move(routine);
}

void QuestManager::ShowNotifiactionBanner(Quest& quest) {
    QuestManager& manager = Instance();
    manager.displayQueue_.emplace_back(quest);
    if (!manager.isDisplayingBanner_) manager.StartRoutine(manager.CoShowBanners());
}

Routine QuestManager::CoShowBanners() {
    isDisplayingBanner_ = true;
    // Also when the routine is stopped, or no banner would ever show again.
    const ScopeExit finishing(Guarded(this, [this] { isDisplayingBanner_ = false; }));
    while (!displayQueue_.empty()) {
        const Ref<Quest> quest = displayQueue_.front();
        displayQueue_.pop_front();
        const BannerRoutine showBanner = State<Banners>().onAchievedQuest;
        if (quest && showBanner) co_await showBanner(quest);
    }
}

}  // namespace pinloop
