// The busy indicator: a spinner and a text over a dimmed screen that takes no touches.
#pragma once

#include <string>

#include "engine/canvas/graphics.h"

namespace pinloop {

// There is one, made on first use, and it survives engine-scene loads.
class IndicatorWithMessage final : public Component {
public:
    static constexpr const char* kTemplateName = "IndicatorWithMessage";

    static void Describe(TypeInfo& type);
    static void BuildTemplate(SceneObject& root);

    static void Show(const std::string& message);
    static void Hide();
    static void Initialize();

    std::string Text() const;
    void SetText(const std::string& text);

    Ref<canvas::Text> message;
    Ref<Transform> boxCollider;

private:
    void Awake() override;
};

}  // namespace pinloop
