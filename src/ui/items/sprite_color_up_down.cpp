/*
 * Records the resting colours of the target's sprites and texts, tweens them to a held shade on
 * down and back on up. SetColor takes the records, on start and on a theme change, and OnDown and
 * OnUp work from them. Disabling and recording anew both begin with FinishTint, which puts the
 * recorded colours back at once if a tint is under way.
 */
#include "ui/items/sprite_color_up_down.h"

#include "engine/render/text_mesh.h"
#include "engine/tween/tween.h"
#include "ui/items/sprite_ui_item.h"

namespace pinloop {
namespace {

void TweenBottomColor(TextMesh& text, Color end, float seconds) {
    Tweens::To(
        text, [&text] { return text.bottomColor.value_or(text.color); },
        [&text](Color color) { text.bottomColor = color; }, end, seconds);
}

}  // namespace

void SpriteColorUpDown::Describe(TypeInfo& type) {
    type.Method("OnChangeTheme", &SpriteColorUpDown::OnChangeTheme);
}

void SpriteColorUpDown::OnEnable() {
    auto* item = object().GetComponent<SpriteUIItem>();
    if (!item) return;
    item->OnDownUIItem.Add(this, &SpriteColorUpDown::OnDown);
    item->OnUpUIItem.Add(this, &SpriteColorUpDown::OnUp);
}

void SpriteColorUpDown::OnDisable() {
    // Once the listeners are gone no up can arrive to undo the tint, so it is undone here.
    FinishTint();
    auto* item = object().GetComponent<SpriteUIItem>();
    if (!item) return;
    item->OnDownUIItem.Remove(this);
    item->OnUpUIItem.Remove(this);
}

void SpriteColorUpDown::OnCopied(const CopyMap& copies) {
    copies.Relink(target);
    copies.Relink(buttonSprite);
    for (Record& record : records_) copies.Relink(record.renderer);
}

void SpriteColorUpDown::SetColor(bool apply) {
    // Otherwise a held button's tint would be taken for its resting colour.
    FinishTint();
    if (!target) target = buttonSprite ? buttonSprite->object() : object();
    records_.clear();
    const auto renderers = isChildTween ? target->GetComponentsInChildren<Renderer>(Inactive::Include)
                                        : target->GetComponents<Renderer>();
    for (Renderer* renderer : renderers) {
        const auto* text = dynamic_cast<TextMesh*>(renderer);
        if (!text && !dynamic_cast<Sprite*>(renderer)) continue;
        const bool own = target == &renderer->object();
        if (own && apply) renderer->color = upColor;
        // The target's own renderer is recorded with upColor even when apply is false; it then
        // keeps its present colour until a tween changes it.
        records_.push_back(
            {renderer, own ? upColor : renderer->color, text ? text->bottomColor : std::nullopt});
    }
}

void SpriteColorUpDown::OnDown(SpriteUIItem&) { TweenColors(true); }

void SpriteColorUpDown::OnUp(SpriteUIItem&) { TweenColors(false); }

void SpriteColorUpDown::TweenColors(bool down) {
    held_ = down;
    for (const Record& record : records_) {
        if (!record.renderer) continue;
        Renderer& renderer = *record.renderer;
        const bool own = target == &renderer.object();
        // With downColor at 0.8 grey, a child resting at (1, 0.5, 0.5) goes to (0.8, 0.4, 0.4),
        // and the target itself to plain 0.8 grey.
        const auto shade = [&](Color up) { return !down ? up : own ? downColor : downColor * up; };
        Tweens::Kill(renderer);
        tint_ = Tweens::Tint(renderer, shade(record.upColor), tweenDuration);
        // Only text meshes are recorded with a bottom colour, so the cast holds.
        if (record.upBottomColor) {
            TweenBottomColor(static_cast<TextMesh&>(renderer), shade(*record.upBottomColor), tweenDuration);
        }
    }
}

// A button at rest is left alone: its screen may have recoloured it.
void SpriteColorUpDown::FinishTint() {
    // The flag covers a hold whose down tween is already over, and isPlaying covers a tween on its
    // way back up.
    if (!std::exchange(held_, false) && !tint_.isPlaying()) return;
    for (const Record& record : records_) {
        if (!record.renderer) continue;
        Tweens::Kill(*record.renderer);
        record.renderer->color = record.upColor;
        if (record.upBottomColor) static_cast<TextMesh&>(*record.renderer).bottomColor = record.upBottomColor;
    }
}

}  // namespace pinloop
