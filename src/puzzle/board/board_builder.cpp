#include "puzzle/board/board_builder.h"

#include "engine/physics/collider.h"
#include "puzzle/view/undo_finger.h"

namespace pinloop {
namespace {

// The grid draws a figure above the board's origin.
constexpr Vec3 kBoardPosition{0, -1.3f, 0};
// Larger than any view, so that the loose rope follows the finger everywhere.
constexpr Vec3 kBackdropSize{200, 200, 0.1f};
constexpr float kBackdropDepth = 4;

}  // namespace

Board& BuildBoard(SceneObject& screen, Camera& camera, SceneObject* undoButton) {
    SceneObject& object = screen.AddChild("Board", kBoardPosition);
    object.AddComponent<BoxCollider>(kBackdropSize).center.z = kBackdropDepth;
    auto& view = object.AddComponent<FigureView>();
    return object.AddComponent<Board>(camera, view, undoButton ? &UndoFinger::Build(*undoButton) : nullptr);
}

}  // namespace pinloop
