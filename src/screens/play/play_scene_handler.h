// The play screen: one level on the board, between a bar at the top and a bar of buttons at the bottom.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "puzzle/screen_names.h"
#include "ui/scene/handlers.h"

namespace pinloop {

class Board;
class ButtonScaler;
class HintFinger;
class Sprite;
class SpriteUIItem;
class TextMesh;
class TimeAttackRun;
class Tutorial;

// It is entered with the level's number in the selected pack, or with `Selection::kTimeAttack` for a run.
class PlaySceneHandler final : public Component, public IGameScene {
public:
    static constexpr const char* kName = screen_name::kPlay;
    static constexpr int START_LEVEL = 1;
    static constexpr int COST_HINT = 3;
    static constexpr int VIDEO_REWARD = 3;

    static void Describe(TypeInfo& type);
    // Null outside the main scene.
    static PlaySceneHandler* Instance();
    // Nothing has been undone since the level was loaded.
    static bool nonUseItem();
    // The names of the levels in a pack's folder.
    static std::vector<std::string> GetFileList(const std::string& path);
    static bool IsTimeAttackMode();

    // The board also calls it, to go on with the next pack.
    void OnEnterScene(const Any& param) override;
    // The screen is up, and neither paused nor being left.
    bool iShow() const { return iShow_; }

    int levelIdx() const { return levelIdx_; }
    void SetLevelIdx(int level);
    // Ends the attempt, and begins another with an empty stroke.
    void RestartLevel();
    // `onDone` runs when the popup has closed.
    void ShowClearPopup(bool newClear, int level, Action onDone);

    bool IsClickDot() const;
    void ShowMan(bool active) { manObj->SetActive(active); }
    void ScaleBars(float scale);

    // Coins and what they buy: play_scene_coins.cpp.

    void InvalidateCoin();
    // Saves them, and lets their number float up below the count, clear of the level's name.
    void GrantCoins(int coins);

    Ref<Board> board;
    Ref<HintFinger> hintFinger;
    Ref<Tutorial> tutorial;
    Ref<TimeAttackRun> timeAttack;

    Ref<Transform> uiTopTr, uiBottomTr;
    // Holds the board.
    Ref<Transform> boardZoneTr;
    Ref<TextMesh> txtLevel, txtCoin;
    // Takes the place of a level that cannot be loaded.
    Ref<TextMesh> txtStage;
    Ref<SceneObject> perfectObj, manObj;
    // The hint button's pulse, its two price tags, and the glow of the one for a video.
    Ref<ButtonScaler> scaler;
    Ref<SceneObject> coinBoxObj, videoBoxObj;
    Ref<Sprite> addictiveBulb;
    Ref<SceneObject> btnStartPointObj;

private:
    void Awake() override;
    void Update() override;
    void DoDataExchange() override {}
    void OnWillLeaveScene() override { iShow_ = false; }
    void OnLeaveScene() override;
    void OnEscape() override;
    void OnClick(SpriteUIItem& item);

    void ChooseLevel(int requested);
    void Reset();
    void ShowBars(bool active);
    void ShrinkBoard();
    void ForwardTouch();
    bool IsBoardBusy() const;
    bool IsTeaching() const;
    void OnPauseClosed(bool leave);

    void OnClickHint();
    void BuyHint();
    void PlayCoinVideo();
    void OnClickStartPoint();

    int levelIdx_ = START_LEVEL;
    bool iShow_ = false;
    bool nonUseItem_ = true;
    // A start-point video is running.
    bool requestReward_ = false;
    Tween shrink_;
};

}  // namespace pinloop
