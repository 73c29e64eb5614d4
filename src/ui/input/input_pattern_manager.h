// Recognises gestures drawn over a grid of three by three cells on the screen, like an unlock pattern.
#pragma once

#include <map>
#include <optional>

#include "foundation/containers/scene_singleton.h"

namespace pinloop {

class Camera;

// A pattern is the digits of the cells passed, which lie as on a numeric keypad: "159" rises from the bottom
// left to the top right. It must begin and end on a cell. The touches come from the `InputManager`.
class InputPatternManager final : public SceneSingleton<InputPatternManager> {
public:
    // A pattern stays with its first owner until that one unregisters it or is gone.
    static void RegisterPattern(const std::string& pattern, Owner owner, Action callback);
    static void UnRegisterPattern(const std::string& pattern, const Owner& owner);

    // When null: the main camera.
    Ref<Camera> viewCamera;

private:
    struct Registration {
        Owner owner;
        Action callback;
    };

    void Start() override;

    // The digit of the cell at that place, if there is one.
    std::optional<char> CellAt(Vec2 screenPosition) const;
    void OnMouseDown(Vec3 position);
    void OnMouseDrag(Vec3 position);
    void OnMouseUp(Vec3 position);

    // Empty when the gesture did not begin on a cell.
    std::string pattern_;
    std::map<std::string, Registration> map_;
};

}  // namespace pinloop
