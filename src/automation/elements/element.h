// What a driver can ask about an element, which is always a component of a scene object.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace pinloop {

struct ScreenRect {
    // As the protocol reports them: cut toward zero.
    Vec2i WholePosition() const;
    Vec2i WholeSize() const;

    Vec2 position{0, 0};
    Vec2 size{0, 0};
};

class Element final {
public:
    // Of the component's type.
    static std::string GetName(const Component& element) { return element.type().name(); }
    static std::string GetClassName(const Component& element) { return element.type().fullName(); }
    // "/GameScene/PlayScene/btnHint" for a transform; any other component adds ":" and its type.
    static std::string ConstructXPath(const Component& element);

    // Screen pixels from the top left for a rectangle on a canvas; one under no canvas throws. Anything else
    // is taken through no camera: its world units count as pixels, and its height is negative or zero.
    static ScreenRect ConstructScreenRect(const Component& element);
    static bool DetermineDisplayed(const Component& element);
    static bool GetEnabled(const Component& element) { return element.enabled(); }
    static bool GetSelected(const Component& element);

    // The text form of the result, or else the kind and the message of whatever went wrong.
    static std::string ReflectProperty(Component& element, const std::string& name);
    static std::string ReflectMethod0(Component& element, const std::string& name);
};

}  // namespace pinloop
