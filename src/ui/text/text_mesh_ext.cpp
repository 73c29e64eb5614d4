/*
 * Shrinks a text mesh evenly once its text outgrows the room: 20 decoded characters in room for 10
 * give a scale of 0.5.
 */
#include "ui/text/text_mesh_ext.h"

#include "engine/core/text.h"

namespace pinloop {

void TextSetScaleExt::SetTextScale(TextMesh& textMesh, int maxLength) {
    const auto length = static_cast<float>(DecodeUtf8(textMesh.text()).size());
    const auto room = static_cast<float>(maxLength);
    textMesh.transform().SetLocalScale(Vec3(length > room ? room / length : 1));
}

}  // namespace pinloop
