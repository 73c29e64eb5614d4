/*
 * Builds the play screen and gives its handler references to the parts that change during play.
 * `AddPlayScene` adds the handler first, then the bars, then the board, which needs the undo
 * button, and last the hint finger, which needs the board. The buttons' names are the strings that
 * `PlaySceneHandler::OnClick` compares, so a renamed button stops answering.
 */
#include "screens/play/play_layout.h"

#include "engine/render/line_renderer.h"
#include "puzzle/board/board.h"
#include "puzzle/board/board_builder.h"
#include "screens/play/hint_finger.h"
#include "screens/play/play_scene_handler.h"
#include "screens/play/time_attack_run.h"
#include "screens/play/tutorial.h"
#include "screens/scenery/pop_in.h"
#include "screens/store/shop_button_control.h"
#include "ui/feedback/button_scaler.h"
#include "ui/layout/edge_anchor.h"
#include "ui/layout/member.h"
#include "ui/layout/widgets.h"

namespace pinloop {
namespace {

// In front of the board and its hint finger.
constexpr float kBarZ = -15;
constexpr float kTopRowY = 9.45f, kLevelRowY = 7.95f, kBottomRowY = -8.85f;
constexpr float kToolSize = 2;

SceneObject& AddBar(SceneObject& screen, std::string name, Vec2 edge) {
    SceneObject& bar = EdgeAnchor::Add(screen, std::move(name), edge);
    bar.transform().SetLocalPosition({0, 0, kBarZ});
    return bar;
}

TimeAttackRun& AddTimeAttack(PlaySceneHandler& handler, SceneObject& bar) {
    // The run sits on the handler's object in every mode. Outside a time attack,
    // `PlaySceneHandler::Reset` hides its panel.
    auto& run = handler.object().AddComponent<TimeAttackRun>(handler);
    SceneObject& panel = bar.AddChild("timeAttack");
    SceneObject& clock = AddBox(panel, "clock", "ui/pill", {-1.6f, kTopRowY, 0}, {3.6f, 1.1f}).object();
    AddPicture(clock, "icon", "icons/stopwatch", {-1.1f, 0.02f, 0}, 0.75f).color = look::kGold;
    // The caption ends at 0.3 and the number starts at 0.55, so the number can gain digits to the
    // right without touching the caption.
    AddLabel(panel, "caption", "Level", {0.3f, kLevelRowY, 0},
             {.size = look::kButtonSize, .color = look::kMutedText, .pivot = Pivot::kRight});
    // Clock, caption and number all hang from this panel, so switching off one object hides them
    // together.
    run.timeAttackUIObj = panel;
    run.txtTime = AddLabel(clock, "txtTime", "", {0.35f, 0, 0}, {.size = look::kTitleSize});
    run.txtTimeAttackLevel =
        AddLabel(panel, "txtTimeAttackLevel", "", {0.55f, kLevelRowY, 0},
                 {.size = look::kButtonSize, .color = look::kGold, .pivot = Pivot::kLeft});
    return run;
}

void AddStatusBar(PlaySceneHandler& handler) {
    SceneObject& bar = AddBar(handler.object(), "uiTop", Pivot::kTop);
    handler.uiTopTr = bar.transform();
    SceneObject& left = EdgeAnchor::Add(bar, "left", Pivot::kLeft);
    AddRoundButton(left, "btnPause", {-4.9f, 9.4f, 0}, {.icon = "icons/back"});
    handler.perfectObj =
        AddPicture(left, "perfect", "rewards/perfect_stamp", {-3.2f, kTopRowY, 0}, 1.1f).object();

    SceneObject& right = EdgeAnchor::Add(bar, "right", Pivot::kRight);
    handler.txtCoin = AddCoinBar(right, {2.5f, kTopRowY, 0});
    AddShopButton(right, {4.9f, 9.4f, 0});

    handler.txtLevel =
        AddLabel(bar, "txtLevel", "", {0, kLevelRowY, 0}, {.size = look::kButtonSize, .fitWidth = 6});
    // The mascot is a child of the title, so its position counts from the text. The zero is only a
    // start: `SetLevelIdx` moves it to the left of the words.
    handler.manObj =
        AddPicture(handler.txtLevel->object(), "man", "illustrations/mascot", {0, 0, 0}, 0.95f).object();
    handler.timeAttack = AddTimeAttack(handler, bar);
}

SceneObject& AddPriceTag(SceneObject& button, std::string name) {
    SceneObject& tag = button.AddChild(std::move(name), {0, -0.95f, 0});
    // Only the pill is scaled, to about 1.5 by 0.66. Icons and prices are added to the tag itself
    // and keep their own size.
    AddBox(tag, "pill", "ui/pill", {0, 0, 0}, {2.5f, 1.1f}).transform().SetLocalScale(Vec3(0.6f));
    return tag;
}

void AddHintButton(PlaySceneHandler& handler, SceneObject& bar, Vec3 at) {
    // This extra parent takes the scaling, so the button, its price tags and the glow all grow and
    // shrink as one.
    SceneObject& pulse = bar.AddChild("hint", at);
    handler.scaler = pulse.AddComponent<ButtonScaler>();
    SceneObject& button =
        AddRoundButton(pulse, "btnHint", {0, 0, 0},
                       {.icon = "icons/hint", .diameter = kToolSize, .face = RoundButtonLook::kAccent});

    // The coin tag and the video tag lie on the same spot. `InvalidateCoin` keeps exactly one of
    // them active.
    handler.coinBoxObj = AddPriceTag(button, "coinBox");
    AddPicture(*handler.coinBoxObj, "coin", "rewards/coin", {-0.28f, 0, 0}, 0.5f);
    // The label is made from the constant that `BuyHint` charges, so the two cannot drift apart.
    AddLabel(*handler.coinBoxObj, "price", std::to_string(PlaySceneHandler::COST_HINT), {0.25f, 0, 0},
             {.size = 0.45f});

    handler.videoBoxObj = AddPriceTag(button, "videoBox");
    AddPicture(*handler.videoBoxObj, "video", "icons/video", {0, 0, 0}, 0.6f);
    handler.addictiveBulb = AddPicture(*handler.videoBoxObj, "bulb", "ui/glow", {0, 1.05f, 0}, 2.6f);
    // Added light only brightens what lies behind. The handler's `Update` moves this sprite's
    // alpha up and down.
    handler.addictiveBulb->blend = Blend::Additive;
}

// Gives the undo button.
SceneObject& AddBottomBar(PlaySceneHandler& handler) {
    SceneObject& bar = AddBar(handler.object(), "uiBottom", Pivot::kBottom);
    handler.uiBottomTr = bar.transform();
    const auto addTool = [&bar](const char* name, std::string_view icon, Vec2 at) -> SceneObject& {
        return AddRoundButton(bar, name, {at, 0}, {.icon = icon, .diameter = kToolSize});
    };
    addTool("btnSetting", "icons/settings", {-4.2f, kBottomRowY});
    addTool("btnRetry", "icons/retry", {-1.4f, kBottomRowY});
    AddHintButton(handler, bar, {4.2f, kBottomRowY, 0});
    // Stands above the hint button, at -8.85 + 2.3 = -6.55. `Reset` switches it off on each load.
    handler.btnStartPointObj = addTool("btnStartPoint", "icons/flag", {4.2f, kBottomRowY + 2.3f});
    return addTool("btnUndo", "icons/undo", {1.4f, kBottomRowY});
}

HintFinger& AddHintFinger(SceneObject& screen, Board& board) {
    Sprite& hand = AddPicture(board.object(), "finger", "board/finger", {0, 0, 0});
    hand.object().SetActive(false);
    // The offset undoes the hand's own offset of 0.3 and -1, so the trail runs through the dots
    // and not through the wrist. In depth it ends up at -10 + 7 = -3, behind the hand.
    auto& trail = hand.object().AddChild("trail", {-0.3f, 1, 7}).AddComponent<TrailRenderer>();
    // At half a second a move, the trail shows a little more than the last two moves.
    trail.seconds = 1.2f;
    trail.startWidth = 0.3f;
    trail.endWidth = 0.12f;
    trail.startColor = look::kGold.WithAlpha(0.9f);
    trail.endColor = look::kGold.WithAlpha(0);
    // The component sits on the screen and not on the hand, because the hand is inactive between
    // runs and would take the component with it.
    return screen.AddComponent<HintFinger>(board, hand, trail);
}

Tutorial& AddTutorial(PlaySceneHandler& handler) {
    SceneObject& panel = PopIn::Add(handler.object(), "tutorial", {0, 5.75f, kBarZ});
    AddBox(panel, "panel", "ui/panel", {0, 0, 0}, {10.6f, 3.2f});
    AddPicture(panel, "mascot", "illustrations/mascot", {-3.7f, 0.1f, 0}, 1.9f);
    TextMesh& text = AddLabel(panel, "txtTutorial", "", {1, 0.05f, 0}, {.fitWidth = 7.2f});
    return handler.object().AddComponent<Tutorial>(handler, panel, text);
}

}  // namespace

void AddPlayScene() {
    auto& handler = Member::Add<PlaySceneHandler>(PlaySceneHandler::kName);
    SceneObject& screen = handler.object();
    AddStatusBar(handler);
    SceneObject& undo = AddBottomBar(handler);

    // The zone and the board are separate objects so that the handler can move the one while it
    // scales the other, as it does for the clear popup.
    SceneObject& zone = screen.AddChild("boardZone");
    handler.boardZoneTr = zone.transform();
    handler.board = BuildBoard(zone, *Scene::GetCamera(&screen), &undo);
    handler.txtStage = AddLabel(screen, "txtStage", "", {0, 0, 0}, {.color = look::kMutedText});
    handler.hintFinger = AddHintFinger(screen, *handler.board);
    handler.tutorial = AddTutorial(handler);
}

}  // namespace pinloop
