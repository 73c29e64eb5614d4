// One slot of the level screen.
#pragma once

#include "engine/core/event.h"
#include "engine/render/sprite.h"
#include "engine/render/text_mesh.h"

namespace pinloop {

class LevelWidget final : public Component {
public:
    static void Describe(TypeInfo& type);
    // With the tapped slot, and whether it is open.
    static Event<LevelWidget&, bool>& onClickWidget();

    // Shows that level, counted from 1, of the selected pack.
    void Init(int level, bool open);
    int Level() const { return level_; }

    Ref<TextMesh> txtLevel;
    Ref<SceneObject> imgStarObj;
    Ref<SceneObject> coinObj;
    Ref<SceneObject> maskLevelSlotObj;
    // Lights up the level that is next to be cleared.
    Ref<SceneObject> glowObj;
    Ref<Sprite> cons;
    Ref<Sprite> backBoardSpr;

private:
    void OnClick() { onClickWidget().Raise(*this, open_); }

    int level_ = 0;
    bool open_ = false;
};

}  // namespace pinloop
