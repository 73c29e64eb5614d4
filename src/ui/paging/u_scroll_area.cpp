/*
 * Decides once, as a drag begins, who gets it, and keeps to that until the drag ends, so a finger
 * that changes direction midway cannot split one drag between this view and its ancestors.
 */
#include "ui/paging/u_scroll_area.h"

namespace pinloop {

void UScrollArea::OnInitializePotentialDrag(const PointerEvent& event) {
    SendToAncestors(event);
    ScrollRect::OnInitializePotentialDrag(event);
}

void UScrollArea::OnBeginDrag(const PointerEvent& event) {
    const Vec2 travel = glm::abs(event.position - event.pressPosition);
    // With only vertical scrolling on, a travel of (30, 10) goes to the ancestors, while (10, 30)
    // and an even (20, 20) scroll here.
    routeToParent_ = (!horizontal && travel.x > travel.y) || (!vertical && travel.x < travel.y);
    routeToParent_ ? SendToAncestors(event) : ScrollRect::OnBeginDrag(event);
}

void UScrollArea::OnDrag(const PointerEvent& event) {
    routeToParent_ ? SendToAncestors(event) : ScrollRect::OnDrag(event);
}

void UScrollArea::OnEndDrag(const PointerEvent& event) {
    std::exchange(routeToParent_, false) ? SendToAncestors(event) : ScrollRect::OnEndDrag(event);
}

void UScrollArea::SendToAncestors(const PointerEvent& event) const {
    for (SceneObject* ancestor = object().parent(); ancestor; ancestor = ancestor->parent()) {
        EventSystem::Execute(*ancestor, event);
    }
}

}  // namespace pinloop
