/*
 * Builds the clear popup's objects and hands them to the handler, which fills in and moves them
 * later. `AddClearPopup` creates the handler first, because the other functions hang their parts
 * under its object and store them in its fields. Texts and pictures that depend on the level are
 * only placeholders here; the handler sets them when the popup opens.
 */
#include "screens/clear/clear_layout.h"

#include "engine/data/resources.h"
#include "engine/render/particle_system.h"
#include "screens/clear/clear_popup_handler.h"
#include "screens/clear/milestone_gauge.h"
#include "screens/scenery/pop_in.h"
#include "ui/layout/edge_anchor.h"
#include "ui/layout/member.h"
#include "ui/layout/widgets.h"

namespace pinloop {
namespace {

void AddHonours(ClearPopupHandler& handler) {
    SceneObject& trophy = PopIn::Add(handler.object(), "trophy", {0, 8.3f, 0});
    Sprite& shine = AddPicture(trophy, "bgShine", "rewards/shine", {0, -0.3f, 0}, 10);
    shine.color = look::kGold.WithAlpha(0.45f);
    handler.trophyObj = trophy;
    handler.bgShine = shine.transform();
    handler.spriteTrophyRendere = AddPicture(trophy, "cup", "rewards/trophy", {0, 0, 0}, 3.7f);

    SceneObject& ribbon = PopIn::Add(handler.object(), "ribbon", {0, 6.1f, 0});
    handler.ribbonSprite = AddPicture(ribbon, "band", "rewards/ribbon_clear", {0, 0, 0});
    handler.txtRibbon =
        AddLabel(ribbon, "txtRibbon", "", {0, 0.23f, 0}, {.size = 0.82f, .color = Colors::kWhite});
    handler.txtRibbon->shadowColor = look::kTextShadow;

    // The handler's stamp routine leaves this object at a scale of 3, so the size is divided by
    // it: about 0.73 × 3 gives the 2.2 that is seen.
    handler.imgPerfect = AddPicture(handler.object(), "imgPerfect", "rewards/perfect_stamp", {4.3f, 5.85f, 0},
                                    2.2f / ClearPopupHandler::kStampScale);
    handler.imgPerfect->transform().SetLocalAngle(-12);
}

SceneObject& AddSparks(SceneObject& gauge) {
    auto& sparks = gauge.AddChild("particle").AddComponent<ParticleSystem>();
    sparks.picture = Resources::LoadPicture("ui/sparkle");
    sparks.startColor = look::kText;
    // Switching the object on is enough to start the sparks, and those already in the air don't
    // move along with it.
    sparks.playOnEnable = sparks.worldSpace = true;
    // The time that a progress of 1 takes at the gauge's speed.
    sparks.duration = 1 / MilestoneGauge::PROGRESS_SPEED;
    // With lifetimes of 0.4 to 0.7 seconds, some 20 to 35 sparks are alive at once.
    sparks.ratePerSecond = 50;
    sparks.lifetime = {0.4f, 0.7f};
    sparks.size = {0.25f, 0.5f};
    sparks.speed = {0.8f, 2.2f};
    return sparks.object();
}

MilestoneGauge& AddGauge(SceneObject& popup) {
    // The shift of -5.6 puts the bar, which runs from 2.2 to 8.6 among the parts, at -3.4 to 3 in
    // the popup.
    SceneObject& object = PopIn::Add(popup, "gauge", {0, -5.25f, 0}).AddChild("parts", {-5.6f, -0.468f, 0});
    auto& gauge = object.AddComponent<MilestoneGauge>();
    const float y = MilestoneGauge::guageCoverOffset.y;
    const Vec3 left{2.2f, y, 0}, middle{5.4f, y, 0}, right{8.6f, y, 0};
    gauge.fromTr = object.AddChild("fromTr", left).transform();
    gauge.toTr = object.AddChild("toTr", right).transform();

    AddPicture(object, "frame", "rewards/gauge_frame", middle);
    gauge.progress = object.AddChild("progress", left).AddComponent<TiledSprite>("rewards/gauge_fill");
    // The fill grows to the right from the gauge's left end.
    gauge.progress->SetPivot(Pivot::kLeft);
    gauge.guageCover =
        AddPicture(object, "guageCover", "rewards/gauge_cover", MilestoneGauge::guageCoverOffset).object();
    gauge.particle = AddSparks(object);
    gauge.coin = AddPicture(object, "milestoneCoin", "rewards/coin", MilestoneGauge::fromCoin);
    // Beside the gauge, because its bright cap would run through a text on it.
    gauge.txtProgress =
        AddLabel(object, "txtProgress", "", {1.8f, y, 0}, {.size = 0.55f, .pivot = Pivot::kRight});
    return gauge;
}

void AddButtons(ClearPopupHandler& handler) {
    // The 0.07 cancels the -0.07 in `buttonSeqs`, which centres both buttons. Their places are
    // 2.49 apart, so buttons 1.8 high leave a gap of 0.69.
    SceneObject& buttons = handler.object().AddChild("buttons", {0.07f, -3.68f, 0});
    ButtonLook look{.text = "Next", .size = {5.6f, 1.8f}, .textSize = 0.85f};
    handler.btnNextObj = PopIn::Add(buttons, "next", ClearPopupHandler::buttonSeqs[1]);
    // The handler's `OnClick` tells the buttons apart by the names "btnClear" and "btnReward", so
    // a new name has to be changed there too.
    AddButton(*handler.btnNextObj, "btnClear", {0, 0, 0}, look);

    look.face = ButtonLook::kAccent;
    handler.btnReward = PopIn::Add(buttons, "reward", ClearPopupHandler::buttonSeqs[0]);
    const ButtonParts reward = AddButton(*handler.btnReward, "btnReward", {0, 0, 0}, look);
    AddPicture(reward.object, "video", "icons/video", {-1.6f, 0.12f, 0}, 0.95f);
    AddPicture(reward.object, "coin", "rewards/coin", {1.6f, 0.12f, 0}, 1);
    // The label still reads "Next" from the shared look, until the handler writes the reward on
    // it.
    handler.txtX2 = reward.label;
}

}  // namespace

// It has neither a panel nor a dimmer, so that the finished drawing shows.
void AddClearPopup() {
    auto& handler = Member::Add<ClearPopupHandler>(ClearPopupHandler::kName);
    AddHonours(handler);
    handler.gauge = AddGauge(handler.object());
    AddButtons(handler);
    handler.txtCoin =
        AddCoinBar(EdgeAnchor::Add(handler.object(), "top", Pivot::kTopRight), {4.2f, 9.45f, 0});
    // The stars fly to the coin picture, which is found by name beside the label in the coin bar.
    handler.targetTr = handler.txtCoin->object().parent()->Find("coin")->transform();
}

}  // namespace pinloop
