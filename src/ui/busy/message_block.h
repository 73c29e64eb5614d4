// A dimming panel with a spinning circle and a text, for a screen that wants them in its own camera.
#pragma once

#include <string>

#include "engine/render/camera.h"
#include "engine/render/text_mesh.h"

namespace pinloop {

class MessageBlock final : public Component {
public:
    // A hidden block in the game's own look.
    static MessageBlock& Create(SceneObject* parent = nullptr);

    // Becomes a child of the camera, and stays one after `Hide`.
    void Show(Camera& cam);
    void Hide();
    void UpdateScale(const Camera* cam);
    static Vec3 GetCameraScale(const Camera& cam) { return {cam.screenExtents().size(), 1}; }

    void SetPlaneColor(Color color) { plane->color = color; }
    const std::string& Text() const { return message->text(); }
    void SetText(std::string_view text) { message->SetText(text); }

    Ref<SceneObject> circle;
    Ref<TextMesh> message;
    Ref<Renderer> plane;
    float fadeTarget = 0.5f;

private:
    void OnCopied(const CopyMap& copies) override;
};

}  // namespace pinloop
