// Asks whether to quit the game, and closes with an `EXIT_RESULT`.
#pragma once

#include "engine/scene/component.h"
#include "puzzle/screen_names.h"
#include "ui/scene/handlers.h"

namespace pinloop {

class SpriteUIItem;

class ExitPopupHandler final : public Component, public IPopupWnd {
public:
    enum class EXIT_RESULT { STAY, QUIT };

    static constexpr const char* kName = screen_name::kExitPopup;

    static void Describe(TypeInfo& type);

private:
    void DoDataExchange() override {}
    void OnEnterPopup(const Any&) override {}
    void OnLeavePopup() override {}
    void OnEscape() override;
    void OnClick(SpriteUIItem& item);
};

}  // namespace pinloop
