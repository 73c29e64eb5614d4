/*
 * Keeps the requested orientation and the forbidden ones in the engine's state, and works out the
 * reported orientation from them and the screen's present shape.
 */
#include <set>

#include "engine/render/screen.h"
#include "engine/runtime/state.h"

namespace pinloop {
namespace {

struct Rotation {
    ScreenOrientation requested = ScreenOrientation::AutoRotation;
    // Holds what is refused, so the empty set that it starts with allows every orientation.
    std::set<ScreenOrientation> forbidden;
};

}  // namespace

ScreenOrientation Screen::Orientation() {
    const ScreenOrientation requested = State<Rotation>().requested;
    if (requested != ScreenOrientation::AutoRotation) return requested;
    // A square screen counts as portrait, as its width is not greater than its height.
    const auto shape = Width() > Height() ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
    return AutoRotatesTo(shape) ? shape : requested;
}

void Screen::SetOrientation(ScreenOrientation orientation) { State<Rotation>().requested = orientation; }

bool Screen::AutoRotatesTo(ScreenOrientation orientation) {
    return !State<Rotation>().forbidden.contains(orientation);
}

void Screen::SetAutoRotatesTo(ScreenOrientation orientation, bool allowed) {
    std::set<ScreenOrientation>& forbidden = State<Rotation>().forbidden;
    if (allowed) {
        forbidden.erase(orientation);
    } else {
        forbidden.insert(orientation);
    }
}

}  // namespace pinloop
