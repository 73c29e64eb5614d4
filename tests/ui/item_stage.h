// A bare screen for tests of UI items: a camera, a handler that records its messages, and buttons on request.
#pragma once

#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "foundation/tools/zt_tool.h"
#include "support/game_test.h"
#include "ui/items/sprite_ui_item.h"
#include "ui/scene/scene.h"

namespace pinloop {

// Stands at the receiving end of the buttons' messages and turns each into a word, so that a test
// can compare a whole exchange as one string.
class MessageRecorder final : public Component, public IHandlerBase {
public:
    // Buttons name their handlers by string, so a handler needs an entry here under the same
    // spelling that AddButton or a test assigns.
    static void Describe(TypeInfo& type) {
        type.Method("OnDown", &MessageRecorder::OnDown)
            .Method("OnUp", &MessageRecorder::OnUp)
            .Method("OnClick", &MessageRecorder::OnClick)
            .Method("OnRelease", &MessageRecorder::OnRelease)
            .Method("CoOnClick", &MessageRecorder::CoOnClick);
    }

    void DoDataExchange() override {}
    // What has come since the last call.
    std::string Take() { return std::exchange(heard_, ""); }

private:
    // One space separates the messages, with none in front: a down followed by an up reads "down
    // up".
    void Hear(const std::string& message) { heard_ += (heard_.empty() ? "" : " ") + message; }
    void OnDown() { Hear("down"); }
    void OnUp() { Hear("up"); }
    void OnClick(SpriteUIItem& item) { Hear("click:" + item.name()); }
    void OnRelease() { Hear("release"); }
    // The note is made before the wait, so it is heard at the start while the routine itself lasts
    // another second. AddButton does not choose this handler.
    Routine CoOnClick() {
        Hear("routine");
        co_await Seconds{1};
    }

    std::string heard_;
};

class ItemStage : public GameTest {
protected:
    static constexpr float kButtonSide = 2;

    // The scope ties the camera to one object's tree, so a test can add a second tree with a
    // camera of its own.
    static Camera& AddCamera(SceneObject& scope, float depth) {
        auto& camera = scope.AddChild("Camera", {0, 0, -50}).AddComponent<SpriteCamera>();
        camera.orthographicSize = 10.5f;
        camera.depth = depth;
        camera.scope = scope;
        return camera;
    }

    // `configure` runs before the button wakes.
    SpriteUIItem& AddButton(std::string name, SceneObject& parent, Vec2 at,
                            const std::function<void(SpriteUIItem&)>& configure = {}) {
        // The lambda captures by reference, which holds because the object is complete when Build
        // returns, within this call.
        const auto build = [&](SceneObject& object) {
            object.transform().SetLocalPosition({at, -1});
            object.AddComponent<Sprite>().SetSize(Vec2(kButtonSide));
            object.AddComponent<BoxCollider>(Vec3(kButtonSide, kButtonSide, 0.2f));
            auto& item = object.AddComponent<SpriteUIItem>();
            // Uses both screen_ and messages_, so these must be initialized before any fixture
            // member that calls AddButton.
            item.sendMessageTarget = screen_;
            item.sendMessageTargetComponent = messages_;
            item.SendMessageOnDownMethodName = "OnDown";
            item.SendMessageOnUpMethodName = "OnUp";
            item.SendMessageOnClickMethodName = "OnClick";
            item.SendMessageOnReleaseMethodName = "OnRelease";
            // Comes last, so a test can replace any of the defaults set above.
            if (configure) configure(item);
        };
        return *SceneObject::Build(std::move(name), &parent, build).GetComponent<SpriteUIItem>();
    }

    // Converts through camera_, so a press given in world units lands on the button placed there.
    Vec2 At(float x, float y) const { return camera_.WorldToScreenPoint({x, y, 0}); }
    float Millimeters(float count) const { return ZTTool::ConvertMillimeterToWorldLength(&camera_, count); }

    // Members are initialized in this order: the recorder and the camera both need the screen. A
    // derived fixture's members follow, which lets them call AddButton in their own initializers.
    SceneObject& screen_ = SceneObject::Create("Screen");
    MessageRecorder& messages_ = screen_.AddComponent<MessageRecorder>();
    Camera& camera_ = AddCamera(screen_, 0);
};

}  // namespace pinloop
