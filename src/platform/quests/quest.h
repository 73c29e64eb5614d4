// The base of a component that tracks one goal of the player. Its state lives in the preferences.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace pinloop {

class QuestManager;

// A derived quest sets `ACHIEVED` when it sees its goal met; the game sets `REWARDED` when the player
// collects.
class Quest : public Component {
public:
    // The numbers are stored.
    enum class STATE : int32_t { TRACKING = 0, ACHIEVED = 1, REWARDED = 2 };

    static constexpr const char* SAVE_KEY_PREFIX = "ZT_QUEST_";

    virtual int GroupIndex() const = 0;
    // Within the group.
    virtual int Index() const = 0;
    virtual std::string Title() const = 0;
    virtual std::string Description() const = 0;
    // A wallet item's id.
    virtual std::string RewardItemName() const = 0;
    virtual int RewardCount() const = 0;
    virtual std::string ID() const = 0;
    // Whether the goal is met right now. Asked when the quest is enabled, and then achieves it quietly.
    virtual bool IsAchieved() const { return false; }
    virtual void BeginTracking() = 0;
    virtual void EndTracking() = 0;

    std::string Key() const { return SAVE_KEY_PREFIX + ID(); }
    STATE State() const;
    // The state never goes back. A registered quest grants its reward on reaching `REWARDED`.
    void SetState(STATE value);

    // After the new state has been saved.
    Event<Quest&, STATE> OnChangeState;

protected:
    // An override calls these.
    void OnEnable() override;
    void OnDestroy() override;

private:
    friend class QuestManager;

    void Store(STATE value);

    // Set while the quest is registered.
    Ref<QuestManager> manager_;
};

}  // namespace pinloop
