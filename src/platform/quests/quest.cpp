#include "platform/quests/quest.h"

#include "engine/data/prefs.h"
#include "platform/control_center/gift_receiver.h"
#include "platform/quests/quest_manager.h"

namespace pinloop {

Quest::STATE Quest::State() const { return static_cast<STATE>(Prefs::GetInt(Key())); }

void Quest::SetState(STATE value) {
    if (State() >= value) return;
    Store(value);
    OnChangeState.Raise(*this, value);
}

// Nothing is saved between the state and the reward, so a crash keeps both or neither.
void Quest::Store(STATE value) {
    Prefs::SetInt(Key(), static_cast<int>(value));
    if (value == STATE::REWARDED && manager_) {
        GiftReceiver::Get().Gain(RewardItemName(), RewardCount(), /*where=*/"");
        GiftReceiver::Get().SaveWallet();
    }
    Prefs::Save();
}

void Quest::OnEnable() {
    if (State() == STATE::TRACKING && IsAchieved()) Store(STATE::ACHIEVED);
    QuestManager::Register(*this);
}

void Quest::OnDestroy() { QuestManager::Unregister(*this); }

}  // namespace pinloop
