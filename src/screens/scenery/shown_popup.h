// The base of the popups that others ask whether they are up.
#pragma once

#include "engine/runtime/state.h"
#include "engine/scene/component.h"
#include "ui/scene/handlers.h"

namespace pinloop {

template <class Handler>
class ShownPopup : public Component, public IPopupWnd {
public:
    // From its entry to the end of its closing.
    static bool iShow() { return static_cast<bool>(State<Shown>().popup); }

private:
    struct Shown {
        Ref<Component> popup;
    };

    virtual void OnShow(const Any& param) = 0;

    void DoDataExchange() final {}
    void OnEnterPopup(const Any& param) final {
        State<Shown>().popup = this;
        OnShow(param);
    }
    void OnLeavePopup() final { State<Shown>().popup = nullptr; }
};

}  // namespace pinloop
