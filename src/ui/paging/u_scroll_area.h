// A canvas scroll view for use inside another: a drag across its own direction goes to its ancestors.
#pragma once

#include "engine/canvas/scroll_rect.h"

namespace pinloop {

class UScrollArea final : public canvas::ScrollRect {
private:
    void OnInitializePotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    void SendToAncestors(const PointerEvent& event) const;

    bool routeToParent_ = false;
};

}  // namespace pinloop
