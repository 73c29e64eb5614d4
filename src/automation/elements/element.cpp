/*
 * Answers a driver's questions about a component: its path, its place on the screen, its state,
 * and the value of a member looked up by name. Places start as two world corners, which are then
 * flipped so that y runs down from the top. Member lookups go through the component's type
 * description, and their exceptions come back as text, whereas the questions about place let
 * theirs through.
 */
#include "automation/elements/element.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/rect_transform.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"

namespace pinloop {
namespace {

// Converting a float outside the range of int is undefined, so the value is first held within a
// billion either way, and NaN becomes 0. The cast cuts toward zero: -3.7 gives -3.
int Whole(float value) {
    constexpr float kFar = 1e9f;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp(value, -kFar, kFar));
}

std::string PathOf(const SceneObject& object) {
    return (object.parent() ? PathOf(*object.parent()) : "") + "/" + object.name();
}

// The two corners that span the rectangle, with y running up.
std::pair<Vec2, Vec2> CornersOf(const SceneObject& object) {
    // Tried before the renderer, so an object that has both is measured by its rectangle.
    if (const auto* rectTransform = object.GetComponent<RectTransform>()) {
        auto* canvas = object.GetComponentInParent<Canvas>();
        if (!canvas) throw std::runtime_error("No canvas holds " + PathOf(object));
        // Brings the layout up to date first; otherwise the rectangle could be that of an earlier
        // layout.
        canvas->ApplyLayout();
        const Rect rect = rectTransform->worldRect();
        return {rect.At(Pivot::kTopLeft), rect.At(Pivot::kBottomRight)};
    }
    if (const auto* renderer = object.GetComponent<Renderer>()) {
        const Bounds bounds = renderer->bounds();
        return {bounds.min, bounds.max};
    }
    // With neither a rectangle nor a renderer, the object is a point of zero size.
    return {object.transform().position(), object.transform().position()};
}

// On a screen 960 high, y = 900 becomes 60.
Vec2 FromTop(Vec2 point) { return {point.x, Screen::Size().y - point.y}; }

template <class Read>
std::string TextOrError(Read read) {
    try {
        return ToText(read());
    } catch (const std::exception& error) {
        return TypeName(typeid(error)) + ": " + error.what();
    }
}

// An unknown name throws, and TextOrError turns that into the driver's answer.
Any ReadProperty(Component& element, const std::string& name) {
    const auto* property = element.type().FindProperty(name);
    if (!property) throw std::invalid_argument(Element::GetName(element) + " has no member " + name);
    return property->get(element);
}

Any CallMethod0(Component& element, const std::string& name) {
    const auto* method = element.type().FindMethod(name);
    // A getter is registered as a property, whichever way a driver thinks of it.
    if (!method) return ReadProperty(element, name);
    // The call below passes an empty argument, so a method that expects one is refused here.
    if (method->takesArgument) throw std::invalid_argument(name + " takes an argument");
    return method->call(element, {});
}

}  // namespace

Vec2i ScreenRect::WholePosition() const { return {Whole(position.x), Whole(position.y)}; }

Vec2i ScreenRect::WholeSize() const { return {Whole(size.x), Whole(size.y)}; }

std::string Element::ConstructXPath(const Component& element) {
    std::string path = PathOf(element.object());
    // Both kinds of transform stand for the object itself, so the path gets no suffix.
    if (&element == &element.transform() || dynamic_cast<const RectTransform*>(&element)) return path;
    // When the type's name equals the element's name, the path ends at the colon.
    return path + ":" + (GetName(element) == element.name() ? "" : GetName(element));
}

// Canvas corners (100, 900) and (300, 800) on a screen 960 high give position (100, 60) and size
// (200, 100). Renderer bounds start at the lower corner instead: (0, 0) to (2, 3) gives position
// (0, 960) and size (2, -3).
ScreenRect Element::ConstructScreenRect(const Component& element) {
    const auto [first, second] = CornersOf(element.object());
    return {FromTop(first), FromTop(second) - FromTop(first)};
}

bool Element::DetermineDisplayed(const Component& element) {
    // Rounding must not push a rectangle that fills the screen off it.
    constexpr float kSlack = 0.01f;
    const ScreenRect rect = ConstructScreenRect(element);
    // The smallest gap between the rectangle and the screen's edges, negative once it sticks out.
    // With x = 500 and width 60 on a screen 540 wide it is -20, so a partly hidden element counts
    // as not displayed.
    const Vec2 room = glm::min(rect.position, Screen::Size() - rect.position - rect.size);
    return std::min(room.x, room.y) >= -kSlack && element.object().activeInHierarchy();
}

bool Element::GetSelected(const Component& element) { return EventSystem::Selected() == &element.object(); }

std::string Element::ReflectProperty(Component& element, const std::string& name) {
    return TextOrError([&] { return ReadProperty(element, name); });
}

std::string Element::ReflectMethod0(Component& element, const std::string& name) {
    return TextOrError([&] { return CallMethod0(element, name); });
}

}  // namespace pinloop
