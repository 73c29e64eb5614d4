/*
 * Keeps GUI rectangles sorted by falling depth as they are added, and draws overlay textures
 * through that list.
 */
#include "engine/render/gui.h"

#include "engine/render/screen.h"
#include "engine/scene/transform.h"

namespace pinloop {

void Gui::Draw(const Rect& area, PictureRef picture, Color color, int depth) {
    // Among depths 5, 2, 0, another 2 goes in before the 0, so the later of two equals is in
    // front.
    const auto inFront = std::ranges::upper_bound(items_, depth, std::greater(), &Item::depth);
    items_.insert(inFront, {area, std::move(picture), color, depth});
}

void OverlayTexture::OnGUI(Gui& gui) {
    if (!texture) return;
    const Vec2 center(transform().position().x, 1 - transform().position().y);
    gui.Draw(Rect::FromSize(Vec2(transform().localScale()) * Screen::Size()).Moved(center * Screen::Size()),
             texture);
}

}  // namespace pinloop
