// The hand that swells over the undo button when the stroke has run into a dead end.
#pragma once

#include "engine/scene/scene_object.h"

namespace pinloop {

class UndoFinger final : public Component {
public:
    // A hidden finger that points down at the middle of `button`.
    static UndoFinger& Build(SceneObject& button);

    explicit UndoFinger(SceneObject& picture) : picture_(picture) {}

    void Show() { remaining_ = 1; }
    void Hide();

private:
    void Update() override;

    Ref<SceneObject> picture_;
    // Of one showing, from 1 down to 0.
    float remaining_ = 0;
};

}  // namespace pinloop
