/*
 * Runs the play screen: chooses a level, has the board load it, forwards touches, answers buttons,
 * and opens the pause and clear popups. `Awake` hooks `Reset` to the board's load event, so first
 * entry, retry and bought hint all return the screen to the same fresh state. `iShow_` gates
 * buttons, touches and escape, and `nonUseItem_` tells whether the level has been played without
 * undo since it was loaded. A play test from the editor takes its own level and leaves no record.
 */
#include "screens/play/play_scene_handler.h"

#include <fmt/format.h>

#include "engine/core/text.h"
#include "engine/data/prefs.h"
#include "engine/data/resources.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/render/text_mesh.h"
#include "engine/runtime/time.h"
#include "foundation/sound/zt_sound_helper.h"
#include "platform/events/analytics_event.h"
#include "puzzle/board/board.h"
#include "puzzle/data/data_container.h"
#include "puzzle/flow/selection.h"
#include "screens/clear/clear_popup_handler.h"
#include "screens/director/director.h"
#include "screens/editor/editor_scene_handler.h"
#include "screens/levels/level_scene_handler.h"
#include "screens/packs/package_scene_handler.h"
#include "screens/packs/packs.h"
#include "screens/pause/pause_popup_handler.h"
#include "screens/play/hint_finger.h"
#include "screens/play/time_attack_run.h"
#include "screens/play/tutorial.h"
#include "screens/settings/settings_popup_handler.h"
#include "screens/store/store_popup_handler.h"
#include "ui/feedback/button_scaler.h"
#include "ui/items/sprite_ui_item.h"
#include "ui/scene/scene.h"

namespace pinloop {
namespace {

constexpr float kBulbAlpha = 0.4f;
constexpr float kShrunkBoardScale = 0.7f, kShrinkSeconds = 0.3f;
// Keeps the tallest figures clear of the level's name.
constexpr Vec3 kBoardRest{0, -0.35f, 0};
// Centres the shrunken drawing between the clear popup's ribbon and its gauge.
constexpr Vec3 kShrunkBoardLift{0, 0.55f, 0};
constexpr float kManGap = 0.65f;
// A shortcut for developers, which ends a time attack soon.
constexpr Key kHurryKey{'g'};
constexpr float kHurrySeconds = 5;

struct CurrentPlayScreen {
    Ref<PlaySceneHandler> handler;
};

// The level comes from the editor, and nothing of it is recorded.
bool IsPlayTest() { return EditorSceneHandler::editorMode(); }

// Null during a time attack and a play test.
Data::Level2* LevelOfSelectedPack(int level) {
    const int pack = Selection::Get().selectPackageIdx;
    // Levels count from 1 on the screen and from 0 in the data, so level 1 is looked up as 0.
    return pack < 0 || IsPlayTest() ? nullptr : Root::FindLevel(pack, level - 1);
}

std::string LevelTitle(int level) {
    if (IsPlayTest()) return EditorSceneHandler::Instance()->PlayTestTitle();
    const Selection& selection = Selection::Get();
    // Empty because the time attack's own panel shows the level number.
    if (selection.IsTimeAttackMode()) return "";
    return fmt::format("{} {}", ShownPackName(selection.selectPackageIdx), level);
}

void LeaveScreen(bool toPacks) {
    if (IsPlayTest()) return Scene::ChangeTo(EditorSceneHandler::kName);
    Scene::ChangeTo(toPacks ? PackageSceneHandler::kName : LevelSceneHandler::kName);
}

}  // namespace

void PlaySceneHandler::Describe(TypeInfo& type) {
    IGameScene::Describe(type);
    type.Method("OnClick", &PlaySceneHandler::OnClick)
        .Method("InvalidateCoin", &PlaySceneHandler::InvalidateCoin)
        .Property("levelIdx", &PlaySceneHandler::levelIdx, &PlaySceneHandler::SetLevelIdx)
        .Static("GetFileList", &GetFileList)
        .Static("IsTimeAttackMode", &IsTimeAttackMode)
        .Static("nonUseItem", &nonUseItem);
}

PlaySceneHandler* PlaySceneHandler::Instance() { return State<CurrentPlayScreen>().handler.get(); }
// False as well when there is no play screen.
bool PlaySceneHandler::nonUseItem() { return Instance() && Instance()->nonUseItem_; }
bool PlaySceneHandler::IsTimeAttackMode() { return Selection::Get().IsTimeAttackMode(); }

std::vector<std::string> PlaySceneHandler::GetFileList(const std::string& path) {
    if (const auto list = Resources::LoadText(path + "/filelist")) return Split(*list, '\n');
    // Without a list file, the names are made up from `level0` onwards, one for each place in a
    // full pack.
    std::vector<std::string> names(Board::kMaxPackLength);
    for (size_t i = 0; i < names.size(); ++i) names[i] = fmt::format("level{}", i);
    return names;
}

void PlaySceneHandler::Awake() {
    State<CurrentPlayScreen>().handler = this;
    board->onLoadLevel.Add(this, &PlaySceneHandler::Reset);
}

void PlaySceneHandler::OnEnterScene(const Any& param) {
    iShow_ = true;
    scaler->Deactive();
    ZTSoundHelper::StopBGM();
    ShowBars(true);
    // Removing first keeps a single subscription even if the screen is entered twice without being
    // left.
    StorePopupHandler::onChangeItemCount().Remove(this);
    StorePopupHandler::onChangeItemCount().Add(this, &PlaySceneHandler::InvalidateCoin);

    // The pointer form of the cast gives null for an empty or differently typed parameter, and
    // play then begins at `START_LEVEL`.
    const int* requested = std::any_cast<int>(&param);
    ChooseLevel(requested ? *requested : START_LEVEL);
    board->LoadLevel(levelIdx_);
    InvalidateCoin();
    // Has to follow the load, since `Reset` ends any tutorial.
    if (!IsPlayTest()) tutorial->Begin(Selection::Get().selectPackageIdx, levelIdx_);
    if (IsTimeAttackMode()) timeAttack->InitTimeAttack();

    Director::InvalidateShopButtons();
    AnalyticsEvent::RetentionEvent({2, 7});
}

void PlaySceneHandler::OnLeaveScene() {
    iShow_ = false;
    ZTSoundHelper::PlayBGM("intro_bgm");
    StorePopupHandler::onChangeItemCount().Remove(this);
}

void PlaySceneHandler::ChooseLevel(int requested) {
    // An existing editor decides the level by itself, and the requested one is ignored.
    if (const EditorSceneHandler* editor = EditorSceneHandler::Instance()) {
        editor->LendLevelTo(*board);
        return SetLevelIdx(editor->targetLevel);
    }
    // Pack files are numbered from 1, so index 0 reads from `pack1`.
    board->SetPackName(fmt::format("pack{}", Selection::Get().selectPackageIdx + 1));
    board->pack1 = GetFileList(board->packName());
    // A request past the pack's end starts the pack over.
    SetLevelIdx(requested > board->GetPackLength() ? START_LEVEL : requested);
}

void PlaySceneHandler::SetLevelIdx(int level) {
    levelIdx_ = level;
    // After a pack's last level the board counts on, to a level that nobody should read of.
    if (level > board->GetPackLength() && !IsPlayTest()) return;
    txtLevel->SetText(LevelTitle(level));
    // Uses the bounds of the new text, so the title must be set first. With a left edge at -2, the
    // mascot stands at -2.65.
    manObj->transform().SetLocalPosition({txtLevel->localBounds().min.x - kManGap, 0, 0});
}

// Shared by the retry button and the bought hint. The running stage's event is ended before the
// reload, except in a play test.
void PlaySceneHandler::RestartLevel() {
    if (!IsPlayTest()) Director::EndStageEvent();
    board->LoadLevel(Board::kCurrentLevel);
}

void PlaySceneHandler::Reset() {
    nonUseItem_ = true;
    requestReward_ = false;
    tutorial->End();
    // A shrink still running would go on moving the zone after it has been put back to rest.
    shrink_.Kill();
    boardZoneTr->SetLocalPosition(kBoardRest);
    ScaleBars(1);
    ShowMan(!IsTimeAttackMode());
    btnStartPointObj->SetActive(false);
    // An empty hint list is taken as the sign that the level did not load.
    txtStage->SetText(board->hints().empty() ? "This level could not be loaded." : "");
    if (!IsTimeAttackMode()) timeAttack->timeAttackUIObj->SetActive(false);
    Data::Level2* level = LevelOfSelectedPack(board->levelIdx());
    // Without a record, as in a time attack or a play test, the stamp stays hidden.
    perfectObj->SetActive(level && level->record().perfect);
}

void PlaySceneHandler::ShowClearPopup(bool newClear, int level, Action onDone) {
    // A level counts as perfect if undo was not used since the last load. The mark is only ever
    // set here, so a later clear with undo does not take it away. Time attacks and play tests have
    // no level here and store nothing.
    if (Data::Level2* cleared = LevelOfSelectedPack(level); cleared && nonUseItem_) {
        cleared->record().perfect = true;
        cleared->SaveContext();
        Prefs::Save();
    }
    tutorial->End();
    hintFinger->Stop();
    ShowBars(false);
    board->HideAllows();
    ShrinkBoard();
    Director::LoadWavFile("clear_popup");
    // The bars come back only when the popup has closed, and before `onDone` decides what follows.
    Scene::ShowPopup(ClearPopupHandler::kName, newClear,
                     Guarded(this, [this, onDone = std::move(onDone)](const Any&) {
                         ShowBars(true);
                         onDone();
                     }));
}

void PlaySceneHandler::ShrinkBoard() {
    const Sequence shrink(this);
    // Inserting the move at time 0 runs it alongside the scaling instead of after it. Within 0.3
    // seconds the zone rises from -0.35 to 0.55 while the board shrinks to 0.7.
    shrink
        .Append(
            Tweens::Scale(board->transform(), Vec3(kShrunkBoardScale), kShrinkSeconds).SetEase(Ease::Linear))
        .Insert(0, Tweens::LocalMove(*boardZoneTr, kShrunkBoardLift, kShrinkSeconds).SetEase(Ease::Linear));
    // Kept so that `Reset` can kill it when a level is loaded.
    shrink_ = shrink;
}

void PlaySceneHandler::ShowBars(bool active) {
    for (const auto& bar : {uiTopTr, uiBottomTr}) bar->object().SetActive(active);
}

void PlaySceneHandler::ScaleBars(float scale) {
    for (const auto& bar : {uiTopTr, uiBottomTr}) bar->SetLocalScale(Vec3(scale));
}

void PlaySceneHandler::Update() {
    if (Input::KeyUp(kHurryKey)) timeAttack->timeValue = kHurrySeconds;
    // When `Tick` gives true, the rest of the frame is skipped and the board gets no touch.
    if (IsTimeAttackMode() && timeAttack->Tick()) return;
    // The first touch anywhere ends the scaling that a retry has started.
    if (Input::PointerDown() && scaler->Active()) scaler->Deactive();
    // The glow climbs to 0.4 in one second and fades in the next, so at 0.5 and at 1.5 seconds it
    // stands at 0.2.
    addictiveBulb->color.a = PingPong(static_cast<float>(Time::GameTime()), 1) * kBulbAlpha;
    ForwardTouch();
}

// The board notices by itself when a finger lifts that it has not been told of.
void PlaySceneHandler::ForwardTouch() {
    // A popup that is still closing blocks touches too, so the tap that dismissed it does not
    // reach the board.
    if (!iShow_ || IsBoardBusy() || Scene::IsPopupOpen() || Scene::IsPopupClosing()) return;
    if (Input::PointerDown()) {
        board->OnDownButton(Input::PointerPosition());
    } else if (Input::PointerHeld()) {
        board->OnHoldButton(Input::PointerPosition());
    } else if (Input::PointerUp()) {
        board->OnUpButton(Input::PointerPosition());
    }
}

bool PlaySceneHandler::IsClickDot() const { return board->IsClickDot(Input::PointerPosition()); }
// Covers an undo in progress and a level already solved. Touches, buttons and escape all wait for
// both.
bool PlaySceneHandler::IsBoardBusy() const { return board->onUndo() || board->clearCondition(); }
bool PlaySceneHandler::IsTeaching() const { return tutorial->onTutorial() || hintFinger->onActiveHint(); }

void PlaySceneHandler::OnClick(SpriteUIItem& item) {
    if (!iShow_ || board->onHover() || IsBoardBusy()) return;
    Director::LoadWavFile("click");
    const std::string& button = item.name();
    if (button == "btnUndo") {
        // Costs the perfect mark until the level is loaded again, when `Reset` restores the flag.
        nonUseItem_ = false;
        board->PlayUndo();
    } else if (button == "btnRetry") {
        RestartLevel();
        // Draws the eye to the hint button after a retry, until the next touch.
        scaler->Activate();
    } else if (button == "btnPause") {
        // Leaves at once, without the pause popup, which only `OnEscape` opens. A time attack
        // returns to the packs, other play to the level list. Nothing happens while the hint
        // finger is at work.
        if (!hintFinger->onActiveHint()) LeaveScreen(IsTimeAttackMode());
    } else if (button == "btnShop") {
        Scene::ShowPopup(StorePopupHandler::kName);
    } else if (button == "btnSetting") {
        Scene::ShowPopup(SettingsPopupHandler::kName);
    } else if (button == "btnHint") {
        OnClickHint();
    } else if (button == "btnStartPoint") {
        OnClickStartPoint();
    }
}

void PlaySceneHandler::OnEscape() {
    if (!iShow_ || IsBoardBusy() || IsTeaching() || Scene::IsPopupClosing()) return;
    // A play test has no pause popup and goes straight back to the editor.
    if (IsPlayTest()) return Scene::ChangeTo(EditorSceneHandler::kName);
    Director::EndStageEvent();
    // Holds off buttons, touches and a second escape while the popup is up. `OnPauseClosed` sets
    // it again if the player stays.
    iShow_ = false;
    Scene::ShowPopup(PausePopupHandler::kName, {}, Guarded(this, [this](const Any& result) {
                         // A missing result, or one that is not a bool, means playing on.
                         const bool* leave = std::any_cast<bool>(&result);
                         OnPauseClosed(leave && *leave);
                     }));
}

void PlaySceneHandler::OnPauseClosed(bool leave) {
    iShow_ = !leave;
    // A demo, like a time attack, goes back to the packs and not to the level list.
    if (leave) LeaveScreen(Selection::Get().onDemo || IsTimeAttackMode());
}

}  // namespace pinloop
