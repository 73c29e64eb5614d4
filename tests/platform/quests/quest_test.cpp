/*
 * Takes quests through their states using toy parts: a quest that counts its tracking, a wallet
 * that holds coins in memory until saved, and a routine that notes banners. QuestTest hands the
 * wallet and the banner routine over inside Start's callback. The tests then crash, restart,
 * destroy or reset, and compare what the prefs, the banner list and QuestManager still know.
 */
#include "platform/control_center/game_keys.h"
#include "platform/online_test.h"
#include "platform/quests/quest_manager.h"

namespace pinloop {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using STATE = Quest::STATE;

class ToyQuest final : public Quest {
public:
    ToyQuest(std::string id, bool met) : id_(std::move(id)), met_(met) {}

    int GroupIndex() const override { return 0; }
    int Index() const override { return 0; }
    std::string Title() const override { return id_; }
    std::string Description() const override { return id_; }
    std::string RewardItemName() const override { return "coin"; }
    int RewardCount() const override { return 25; }
    std::string ID() const override { return id_; }
    bool IsAchieved() const override { return met_; }
    void BeginTracking() override { ++tracking; }
    void EndTracking() override { --tracking; }

    // Goes up on BeginTracking and down on EndTracking, so 1 means tracked and 0 not. A doubled
    // call would show as 2 or -1.
    int tracking = 0;

private:
    std::string id_;
    bool met_;
};

// As in the real wallet, a gain is lost unless the wallet is saved.
class UnsavedWallet final : public GiftReceiver {
public:
    void Gain(const std::string&, int count, const std::string&) override { coins_ += count; }
    void SaveWallet() override {
        Prefs::SetInt("wallet_coin", coins_);
        Prefs::Save();
    }

private:
    int coins_ = 0;
};

Routine CoBanner(Ref<Quest> quest, std::vector<std::string>* banners) {
    // Read before the wait, so the quest may vanish while its banner is up.
    banners->push_back(quest->Title());
    // Keeps the banner busy for one second, which is how long the next one has to wait.
    co_await Seconds{1};
}

class QuestTest : public OnlineTest {
protected:
    QuestTest() {
        Start([this] {
            Provide<GiftReceiver, UnsavedWallet>();
            QuestManager::SetOnAchievedQuest([this](Ref<Quest> quest) { return CoBanner(quest, &banners); });
        });
    }

    // The scene object takes the quest's id as its name, which is how a test can find it again
    // with Object(id).
    static ToyQuest& Add(const std::string& id, bool met = false, SceneObject* parent = nullptr) {
        return SceneObject::Create(id, parent).AddComponent<ToyQuest>(id, met);
    }

    std::vector<std::string> banners;
};

TEST_F(QuestTest, AQuestOnlyMovesForwardAndPaysOnce) {
    ToyQuest& quest = Add("a");
    QuestManager::Register(quest);
    EXPECT_EQ(quest.tracking, 1);
    std::vector<STATE> changes;
    quest.OnChangeState.Add(quest, [&](Quest&, STATE state) { changes.push_back(state); });
    // Five calls but two changes: repeating a state and stepping back from ACHIEVED to TRACKING
    // are both ignored.
    for (const STATE state :
         {STATE::ACHIEVED, STATE::ACHIEVED, STATE::TRACKING, STATE::REWARDED, STATE::REWARDED}) {
        quest.SetState(state);
    }
    EXPECT_THAT(changes, ElementsAre(STATE::ACHIEVED, STATE::REWARDED));
    EXPECT_EQ(quest.tracking, 0);
    EXPECT_TRUE(IsGameKey(quest.Key()));

    CrashAndRestart();
    EXPECT_EQ(Prefs::GetInt("ZT_QUEST_a"), 2);
    // One payment of RewardCount, although REWARDED was set twice.
    EXPECT_EQ(Prefs::GetInt("wallet_coin"), 25);
    EXPECT_EQ(Add("a").tracking, 0);
    EXPECT_EQ(Add("met", true).tracking, 0);
    EXPECT_EQ(QuestManager::AchievedCount(), 1);
    EXPECT_EQ(QuestManager::RewardedCount(), 1);
    EXPECT_THAT(banners, ElementsAre("a"));
}

TEST_F(QuestTest, ACrashBeforeTheRewardIsSavedLeavesItToCollect) {
    struct CrashingWallet final : GiftReceiver {
        void Gain(const std::string&, int, const std::string&) override { throw std::runtime_error("crash"); }
    };
    Provide<GiftReceiver, CrashingWallet>();
    // The wallet throws in the middle of the payment, so REWARDED must not have been stored by
    // then.
    EXPECT_ANY_THROW(Add("a", true).SetState(STATE::REWARDED));
    CrashAndRestart();
    // This quest is added with its condition unmet, so ACHIEVED can only come from what was stored
    // before the crash.
    EXPECT_EQ(Add("a").State(), STATE::ACHIEVED);
}

TEST_F(QuestTest, BannersShowOneAtATimeAndSkipAQuestThatIsGone) {
    for (const char* id : {"a", "gone", "b"}) Add(id).SetState(STATE::ACHIEVED);
    Object("gone").Destroy();
    // Shorter than the one second of a banner, so the second has not begun.
    Advance(0.9f);
    EXPECT_THAT(banners, ElementsAre("a"));
    // Long enough for "b" to come and go. The queue is then empty, and "c" shows at once without
    // time moving on.
    Advance(2);
    Add("c").SetState(STATE::ACHIEVED);
    EXPECT_THAT(banners, ElementsAre("a", "b", "c"));
}

TEST_F(QuestTest, AQuestThatIsUnregisteredDestroyedOrResetLeavesTheList) {
    ToyQuest& quest = Add("a");
    QuestManager::Unregister(quest);
    EXPECT_EQ(quest.tracking, 0);
    EXPECT_FALSE(QuestManager::GetQuestWithID("a"));
    QuestManager::Register(quest);
    EXPECT_EQ(QuestManager::GetQuestWithID("a").get(), &quest);
    quest.SetState(STATE::ACHIEVED);
    EXPECT_THAT(banners, ElementsAre("a"));
    quest.Destroy();
    Step();

    QuestManager::ResetQuest();
    // The first reset met a quest that was already destroyed; this one gives the second reset a
    // live quest to remove.
    Add("b", false, QuestManager::QuestObj().get());
    QuestManager::ResetQuest();
    EXPECT_THAT(QuestManager::Quests(), IsEmpty());
    // Two resets leave a single child, the one QuestObj returns, so holders do not pile up.
    EXPECT_THAT(QuestManager::Instance().object().children(), ElementsAre(QuestManager::QuestObj().get()));
}

}  // namespace
}  // namespace pinloop
