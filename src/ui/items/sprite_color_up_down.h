// Tints a button's sprites and texts while the UI item on its object is held.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/tween/tween.h"

namespace pinloop {

class SpriteUIItem;

// What sits on the target itself goes between `upColor` and `downColor`. Its descendants keep their own
// colours, multiplied by `downColor` while held.
class SpriteColorUpDown final : public Component {
public:
    static void Describe(TypeInfo& type);

    Color UpColor() const { return upColor; }
    void SetUpColor(Color color) { upColor = color; }
    // Takes the present colours as the resting ones; call it again after recolouring the button. With `apply`
    // the target shows `upColor` at once.
    void SetColor(bool apply);
    void OnDown(SpriteUIItem& item);
    void OnUp(SpriteUIItem& item);

    // When null: the object of `buttonSprite`, or else this component's own.
    Ref<SceneObject> target;
    Ref<Sprite> buttonSprite;
    bool isChildTween = false;
    float tweenDuration = 0.2f;
    Color upColor = Colors::kWhite;
    Color downColor = Colors::kWhite;

private:
    struct Record {
        Ref<Renderer> renderer;
        Color upColor;
        std::optional<Color> upBottomColor;
    };

    void OnEnable() override;
    void Start() override { SetColor(false); }
    void OnDisable() override;
    void OnCopied(const CopyMap& copies) override;

    void OnChangeTheme() { SetColor(true); }
    void TweenColors(bool down);
    void FinishTint();

    std::vector<Record> records_;
    // One of the running tweens, which all end together.
    Tween tint_;
    bool held_ = false;
};

}  // namespace pinloop
