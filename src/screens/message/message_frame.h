// The pieces of a popup that shows a picture, a short text and its answers, on a panel of the default size.
#pragma once

#include "ui/layout/widgets.h"

namespace pinloop {

class MessageFrame final {
public:
    enum class Slot { Left, Center, Right };

    static constexpr Vec3 kPictureAt{0, 2.4f, 0};

    // The well that the text lies in.
    static SceneObject& AddTextArea(SceneObject& panel);
    static TextMesh& AddText(SceneObject& panel, std::string text);
    static ButtonParts AddAnswer(SceneObject& panel, std::string name, Slot slot, std::string text,
                                 std::string_view face = ButtonLook::kPrimary);
};

}  // namespace pinloop
