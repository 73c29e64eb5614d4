/*
 * Runs the pack screen: entering it redraws tiles, coins and best score, and a tap becomes a popup
 * or a change of scene. Update records where a touch begins and ends, and OnClickWidget uses that
 * to tell taps from drags before it looks at what was hit. The choice is written to Selection,
 * which the next scene reads, so it has to be set before the scene changes. Locked choices go
 * through a MessagePopupHandler question, whose answer leads to a purchase or a reward video.
 */
#include "screens/packs/package_scene_handler.h"

#include <fmt/format.h>

#include "engine/core/text.h"
#include "engine/render/camera.h"
#include "engine/runtime/state.h"
#include "monetisation/wallet/wallet.h"
#include "puzzle/data/data_container.h"
#include "puzzle/flow/progress.h"
#include "screens/director/director.h"
#include "screens/levels/level_scene_handler.h"
#include "screens/message/message_popup_handler.h"
#include "screens/packs/btn_daily_challenge.h"
#include "screens/packs/package_widget.h"
#include "screens/packs/packs.h"
#include "screens/packs/time_attack_draw.h"
#include "screens/play/play_scene_handler.h"
#include "screens/store/shopping.h"
#include "screens/store/store_popup_handler.h"
#include "screens/title/intro_scene_handler.h"
#include "ui/feedback/button_scaler.h"
#include "ui/scene/scene.h"
#include "ui/scrolling/sprite_scrollable_area.h"

namespace pinloop {
namespace {

// Stands for the time-attack button, which takes the same path as the tiles but is not one of
// them.
constexpr int kNoTile = -1;
constexpr Color kOtherPageDot{0.5f, 0.5f, 0.5f, 1};
constexpr Key kClearPacksKey{'z'};
constexpr int kPacksClearedByKey = 3;

bool HasLevels() { return Root::FindLevel(0, 0) != nullptr; }

// A pack is clear when its count reaches kLevelsPerPack or when its data says that all is perfect.
// A pack that is not found counts as not clear.
bool IsAllClear(int packIdx) {
    if (ClearedLevels(packIdx) >= kLevelsPerPack) return true;
    Data::Pack2* pack = Root::FindPack(packIdx);
    return pack && pack->AllPerfectClear();
}

}  // namespace

void PackageSceneHandler::Describe(TypeInfo& type) {
    IGameScene::Describe(type);
    type.Method("OnClick", &PackageSceneHandler::OnClick)
        .Method("InvalidateCoin", &PackageSceneHandler::InvalidateCoin)
        .Method("InvalidatePacks", &PackageSceneHandler::InvalidatePacks)
        .Static("ResetTimeAttackInfo", &ResetTimeAttackInfo)
        .Static("StartTimeAttack", &StartTimeAttack);
}

PackageSceneHandler* PackageSceneHandler::Instance() { return State<Ref<PackageSceneHandler>>().get(); }

void PackageSceneHandler::ResetTimeAttackInfo() {
    Selection& selection = Selection::Get();
    selection.timeAttackIdx = 0;
    selection.timeAttackLevels = BringTimeAttackLevels();
    // A time attack has no pack of its own, so a special index takes the place of one.
    selection.selectPackageIdx = Selection::kTimeAttack;
}

void PackageSceneHandler::StartTimeAttack() {
    // Entering this screen again runs OnEnterScene, which puts up the notice in place of the
    // choices.
    if (!HasLevels()) return Scene::ChangeTo(kName);
    ResetTimeAttackInfo();
    Scene::ChangeTo(PlaySceneHandler::kName, Selection::kTimeAttack);
}

void PackageSceneHandler::Awake() {
    // Instance() reads this slot, which is why it is null before the screen wakes.
    State<Ref<PackageSceneHandler>>() = this;
    PackageWidget::onClickWidget().Add(this, &PackageSceneHandler::OnClickWidget);
}

void PackageSceneHandler::Update() {
    const auto pointer = [this] {
        return Vec2(Scene::GetCamera(&object())->ScreenToWorldPoint(Input::PointerPosition()));
    };
    // The press is handled before the release, so a touch that does both in one frame still ends
    // with a position and counts as a tap. Clearing lastPosition_ keeps the end of an earlier
    // touch from being measured against this start.
    if (Input::PointerDown()) {
        firstPosition_ = pointer();
        lastPosition_.reset();
    }
    if (Input::PointerUp()) lastPosition_ = pointer();

    if (Input::KeyUp(kClearPacksKey)) {
        for (int pack = 0; pack < kPacksClearedByKey; ++pack) Progress::SetMostRun(pack, kLevelsPerPack);
    }
}

void PackageSceneHandler::OnEnterScene(const Any&) {
    Selection& selection = Selection::Get();
    selection.selectPackageIdx = 0;
    // A trial granted by a video lasts until the player is back here. Without this reset the next
    // ordinary run would still be marked as a demo.
    selection.timeAttackDemo = selection.onDemo = false;

    noLevelsObj->SetActive(!HasLevels());
    // The notice and the choices exclude each other, so without level data there is nothing to tap
    // that leads to a level.
    choicesObj->SetActive(!noLevelsObj->activeSelf());
    scaler->Activate();
    const int best = Progress::BestReachTimeAttack();
    txtBest->SetText(best > 0 ? fmt::format("Best {}", best) : "Mode");
    BtnDailyChallenge::onInvalidate().Raise();

    area->OnScroll.Add(this, &PackageSceneHandler::OnScroll);
    // The list goes back to its start without raising OnScroll, so the page dots have to be set by
    // hand.
    area->SetScrollPercentWithoutEvent(0);
    InvalidatePages(0);

    StorePopupHandler::onChangeItemCount().Add(this, &PackageSceneHandler::InvalidateCoin);
    InvalidatePacks();
    InvalidateCoin();
    Director::InvalidateShopButtons();
}

// Takes back the subscriptions that OnEnterScene makes on each visit. The one from Awake stays, as
// it is made just once.
void PackageSceneHandler::OnLeaveScene() {
    scaler->Deactive();
    area->OnScroll.Remove(this);
    StorePopupHandler::onChangeItemCount().Remove(this);
}

void PackageSceneHandler::OnEscape() { Scene::ChangeTo(IntroSceneHandler::kName); }

void PackageSceneHandler::OnClick(SpriteUIItem& item) {
    Director::LoadWavFile("click");
    const std::string& button = item.name();
    if (button == "BtnTimeAttack") {
        // The button goes through the same tap test as the tiles, and counts as locked until the
        // time attack has been bought.
        OnClickWidget(item, !Director::IsPurchasedTimeAttack());
    } else if (button == "btnBack" || button == "btnPause") {
        OnEscape();
    } else if (button == "btnShop") {
        Scene::ShowPopup(StorePopupHandler::kName);
    }
}

void PackageSceneHandler::InvalidateCoin() { ShowCoinCount(*txtCoin); }

void PackageSceneHandler::InvalidatePacks() {
    for (int i = 0; i < std::ssize(packages); ++i) {
        PackageWidget& tile = *packages[i];
        // Init comes first with both flags off, and the clear state is put on top of it. A tile
        // that has been redrawn therefore carries nothing over from its last state.
        tile.Init(i, ShownPackName(i) + " Pack", fmt::format("( {} / {} )", ClearedLevels(i), kLevelsPerPack),
                  /*clear=*/false, /*islock=*/false);
        if (IsAllClear(i)) {
            tile.ShowAllClear();
        } else {
            tile.EnableClearBadge(false);
        }
    }
}

void PackageSceneHandler::OnScroll(SpriteScrollableArea& scrolled) { InvalidatePages(scrolled.Value()); }

void PackageSceneHandler::InvalidatePages(float value) {
    // Just the exact start of the list lights the first dot. Any other value, such as 0.2 or 1,
    // lights the second.
    const size_t shown = value == 0 ? 0 : 1;
    pages[shown]->color = Colors::kWhite;
    pages[1 - shown]->color = kOtherPageDot;
}

void PackageSceneHandler::OnClickWidget(SpriteUIItem& item, bool islock) {
    // A tap needs a recorded release less than DRAG_DIST from the press. Moving by (0.3, 0.4) is
    // 0.5 units and counts, while (0.6, 0.8) is 1 unit and is taken for a drag. Only the two ends
    // are compared, not the way between them.
    if (!lastPosition_ || glm::distance(*lastPosition_, firstPosition_) >= DRAG_DIST) return;
    Selection& selection = Selection::Get();
    // The selection is set before the question is built, because GetCurrentPackName below reads
    // it. For the time-attack button it is kNoTile until StartTimeAttack replaces it.
    const int tile = selection.selectPackageIdx = IndexOfTile(item);

    if (tile != kNoTile && islock) {
        MessagePopupHandler::Ask(
            {.type = POPUP_TYPE::PACKAGE_LOCK, .packIdx = tile, .packName = selection.GetCurrentPackName()},
            Guarded(this, [this](const PopupParam& answer) { OnPackLockAnswered(answer); }));
    } else if (tile != kNoTile) {
        Scene::ChangeTo(LevelSceneHandler::kName);
    } else if (islock) {
        scaler->Deactive();
        MessagePopupHandler::Ask(
            {.type = POPUP_TYPE::TIME_ATTACK_LOCK},
            Guarded(this, [this](const PopupParam& answer) { OnTimeAttackLockAnswered(answer); }));
    } else {
        StartTimeAttack();
    }
}

int PackageSceneHandler::IndexOfTile(const SpriteUIItem& item) const {
    // The item sits on the card, and the widget on the card's parent. The time-attack button's
    // parent has no such widget, so the search finds nothing and gives kNoTile.
    const PackageWidget* tile = item.object().parent()->GetComponent<PackageWidget>();
    const auto found = std::find(packages.begin(), packages.end(), tile);
    return found == packages.end() ? kNoTile : static_cast<int>(found - packages.begin());
}

void PackageSceneHandler::OnTimeAttackLockAnswered(const PopupParam& answer) {
    // NEGATIVE is the left button, "Use 30Coin", and POSITIVE the right one, "Watch Ads". CLOSE
    // does neither.
    if (answer.clickInfo == CLICK_INFO::NEGATIVE) BuyTimeAttack();
    if (answer.clickInfo != CLICK_INFO::POSITIVE) return;
    OfferRewardVideo("timeattack", [](bool rewarded) {
        if (!rewarded) return;
        Director::SetTimeAttackOpen();
        // Marks the run as a trial before it starts. StartTimeAttack leaves the flag alone, and no
        // purchase is recorded on this path.
        Selection::Get().timeAttackDemo = true;
        StartTimeAttack();
    });
}

void PackageSceneHandler::BuyTimeAttack() {
    // The check comes before anything is taken: 29 coins open the store and change nothing, while
    // 30 are enough and leave 0.
    if (Wallet::GetItemCount(Wallet::kCoin) < COST_UNLOCK_TIME_ATTACK) {
        Scene::ShowPopup(StorePopupHandler::kName);
        return;
    }
    Wallet::Use(Wallet::kCoin, COST_UNLOCK_TIME_ATTACK);
    Director::SetPurchasedTimeAttack();
    Director::SetTimeAttackOpen();
    Wallet::Save();

    Director::ActiveCoinGain(std::to_string(-COST_UNLOCK_TIME_ATTACK), 0, kCoinTextSpeed,
                             txtCoin->transform());
    InvalidateCoin();
    StartTimeAttack();
}

void PackageSceneHandler::OnPackLockAnswered(const PopupParam& answer) {
    // Here POSITIVE is "Buy", and the pack's name in lower case is the key of its shop item.
    // NEGATIVE is the button with the video mark.
    if (answer.clickInfo == CLICK_INFO::POSITIVE) OnClickShopItem(ToLower(answer.packName));
    if (answer.clickInfo != CLICK_INFO::NEGATIVE) return;
    OfferRewardVideo("playdemo", [](bool rewarded) {
        if (!rewarded) return;
        // The pack to try is still the one that OnClickWidget selected, so only the demo flag is
        // added here.
        Selection::Get().onDemo = true;
        Scene::ChangeTo(PlaySceneHandler::kName, 1);
    });
}

void PackageSceneHandler::OnClickShopItem(const std::string& itemKeyName) {
    // The callback keeps its own copy of the key, as the reference may be gone by the time the
    // shop replies. The pack is added to the wallet under that same key and saved before the tiles
    // are drawn again.
    BuyShopItem(itemKeyName, Guarded(this, [this, itemKeyName] {
                    Wallet::Gain(itemKeyName, 1);
                    Wallet::Save();
                    InvalidatePacks();
                }));
}

}  // namespace pinloop
