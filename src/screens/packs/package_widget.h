// One tile of the pack screen.
#pragma once

#include <array>

#include "engine/core/event.h"
#include "engine/render/sprite.h"
#include "engine/render/text_mesh.h"

namespace pinloop {

class SpriteUIItem;

// The tile's button is a child of its object.
class PackageWidget final : public Component {
public:
    enum Background { kOpen, kLocked, kAllClear };
    static constexpr Color GREEN_COLOR = Color::Hex(0x276b03);

    static void Describe(TypeInfo& type);
    // With the tapped tile's button, and whether the tile is locked.
    static Event<SpriteUIItem&, bool>& onClickWidget();

    void Init(int idx, const std::string& packName, const std::string& process, bool clear, bool islock);
    void Init(bool islock);
    void ShowAllClear();
    void EnableClearBadge(bool active) { imgClear->SetActive(active); }

    Ref<Sprite> constellationSpr;
    Ref<TextMesh> txtTitle;
    Ref<TextMesh> txtInfo;
    // By `Background`.
    std::array<PictureRef, 3> sprites;
    Ref<Sprite> btnSprite;
    Ref<SceneObject> sprMedal;
    Ref<SceneObject> imgClear;
    Ref<Transform> sprCurtain;

private:
    void OnClick(SpriteUIItem& item);

    bool islock_ = false;
};

}  // namespace pinloop
