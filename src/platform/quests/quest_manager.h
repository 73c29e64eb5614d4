// Keeps the list of live quests, and shows a banner for each that is achieved, one at a time.
#pragma once

#include <deque>

#include "foundation/containers/scene_singleton.h"
#include "platform/quests/quest.h"

namespace pinloop {

// Main thread only.
class QuestManager final : public SceneSingleton<QuestManager> {
public:
    // Shows one quest's banner and ends when it is gone.
    using BannerRoutine = std::function<Routine(Ref<Quest>)>;

    static void Describe(TypeInfo& type);

    static void Register(Quest& quest);
    static void Unregister(Quest& quest);
    // In the order in which they registered.
    static std::vector<Ref<Quest>> Quests();
    static Ref<Quest> GetQuestWithID(std::string_view id);
    // Without those that are rewarded.
    static int AchievedCount();
    static int RewardedCount();

    // Replaces the child object "Quest", and every quest in it, by an empty one.
    static void ResetQuest();
    // Null until the first `ResetQuest`.
    static Ref<SceneObject> QuestObj() { return Instance().questObj_; }

    // Without one, achieved quests get no banner.
    static void SetOnAchievedQuest(BannerRoutine routine);
    static void ShowNotifiactionBanner(Quest& quest);

private:
    Routine CoShowBanners();

    std::vector<Ref<Quest>> quests_;
    std::deque<Ref<Quest>> displayQueue_;
    bool isDisplayingBanner_ = false;
    Ref<SceneObject> questObj_;
};

}  // namespace pinloop
