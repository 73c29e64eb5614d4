// The title screen: continues where the player left off, and leads to everything else.
#pragma once

#include <string>

#include "engine/render/text_mesh.h"
#include "puzzle/flow/selection.h"
#include "puzzle/screen_names.h"
#include "ui/scene/handlers.h"

namespace pinloop {

class BannerAnchor;
class SpriteUIItem;

class IntroSceneHandler final : public Component, public IGameScene {
public:
    static constexpr const char* kName = screen_name::kIntro;

    static void Describe(TypeInfo& type);
    // Null until the screen has woken.
    static IntroSceneHandler* Instance();

    void InvalidateCoin();

    // The two captions of the start button.
    Ref<SceneObject> sprContinue;
    Ref<SceneObject> sprNewGame;
    // Says where the start button leads, between two ornaments.
    Ref<TextMesh> txtRedirect;
    Ref<SceneObject> leftClose;
    Ref<SceneObject> rightClose;
    Ref<Transform> shineTr;
    Ref<TextMesh> txtCoin;
    Ref<BannerAnchor> bannerAnchor;
    // For developers; players never see them.
    Ref<SceneObject> absetObj;
    Ref<SceneObject> btnEditor;

private:
    void Awake() override;
    void Update() override;

    void DoDataExchange() override {}
    void OnEnterScene(const Any& param) override;
    void OnLeaveScene() override;
    void OnEscape() override;
    void OnClick(SpriteUIItem& item);

    void QueueDuePopups();
    void OfferUpdate();
    void SuggestLevel();
    void InvalidateShadow(bool newPlayer);
    void InvalidateAB();
    void UpdatePositionBanner();
    bool SuggestsTimeAttack() const { return near_.pack >= Selection::Get().PackCount(); }
    void StartPlaying();
    void SwitchDataSet();

    // Where the start button leads.
    LevelAddress near_;
    // The day on which the store's answer came after the player had left; empty when none waits.
    std::string updateDueOn_;
};

}  // namespace pinloop
