#include "ui/shapes/flat_shape.h"

#include "foundation/extensions/scene_object_ext.h"

namespace pinloop {

// A new mesh each time, because a copy of the object shares the old one.
void FlatShape::BuildMesh() {
    SceneObjectExt::GetOrCreateComponent<MeshRenderer>(object()).mesh = std::make_shared<Mesh>(MakeMesh());
}

}  // namespace pinloop
