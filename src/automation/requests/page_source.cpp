// The active objects of the canvas UI, as the XML of a mobile page source.
#include <fmt/format.h>

#include <pugixml.hpp>
#include <sstream>

#include "automation/elements/element.h"
#include "automation/elements/sticky.h"
#include "automation/requests/commands.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/graphics.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/scene/world.h"

namespace pinloop::requests {
namespace {

using namespace canvas;

constexpr const char* kObjectClass = "pinloop::SceneObject";

template <class... Types>
bool CarriesAny(const SceneObject& object) {
    return (object.GetComponent<Types>() || ...);
}

// Every part of the canvas toolkit.
bool IsInteresting(const SceneObject& object) {
    return CarriesAny<Canvas, CanvasGroup, CanvasScaler, Graphic, MeshEffect, Selectable, ToggleGroup,
                      EventTrigger, ScrollRect>(object);
}

bool IsNameStart(char c) {
    const bool beyondAscii = static_cast<unsigned char>(c) > 0x7F;
    return beyondAscii || c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsNamePart(char c) { return IsNameStart(c) || c == '-' || c == '.' || (c >= '0' && c <= '9'); }

std::string TagOf(const SceneObject& object) {
    constexpr std::string_view kReplaced = "() \t\n\v\f\r";
    std::string tag = object.name();
    std::ranges::replace_if(
        tag, [&](char c) { return kReplaced.find(c) != std::string_view::npos; }, '.');
    if (tag.empty() || !IsNameStart(tag.front()) || !std::ranges::all_of(tag, IsNamePart)) {
        throw std::invalid_argument(fmt::format("'{}' is not a valid XML name", tag));
    }
    return tag;
}

std::string BoundsOf(const SceneObject& object) {
    const ScreenRect rect = Element::ConstructScreenRect(object.transform());
    const Vec2i at = rect.WholePosition();
    const Vec2i size = rect.WholeSize();
    return fmt::format("[{},{}][{},{}]", at.x, at.y, size.x, size.y);
}

pugi::xml_node AddNode(pugi::xml_node parent, const SceneObject& object, int index) {
    pugi::xml_node node = parent.append_child(TagOf(object).c_str());
    const auto add = [&node](const char* name, const auto& value) {
        node.append_attribute(name) = fmt::to_string(value).c_str();
    };
    auto* sticky = object.GetComponent<Sticky>();
    add("class", kObjectClass);
    add("package", kObjectClass);
    add("isRVQ", true);
    add("name", object.name());
    add("xpath", Element::ConstructXPath(object.transform()));
    add("index", index);
    add("resource-id", sticky ? sticky->Id() : "");
    add("enabled", object.activeSelf());
    add("displayed", object.activeInHierarchy());
    add("bounds", BoundsOf(object));
    add("clickable", CarriesAny<Button, InputField, Toggle>(object));
    add("checkable", CarriesAny<Toggle>(object));
    return node;
}

void AddSubtree(pugi::xml_node parent, const SceneObject& object, int index) {
    if (!object.activeSelf()) return;
    if (IsInteresting(object)) parent = AddNode(parent, object, index);
    int childIndex = 0;
    for (const SceneObject* child : object.children()) AddSubtree(parent, *child, childIndex++);
}

}  // namespace

JobResponse PageSource(const Params&) {
    pugi::xml_document document;
    const pugi::xml_node hierarchy = document.append_child("hierarchy");
    int index = 0;
    for (const SceneObject* root : World::Roots()) {
        if (root->activeSelf()) AddSubtree(hierarchy, *root, index++);
    }
    std::ostringstream text;
    document.save(text, "", pugi::format_raw);
    return StringResponse(text.str());
}

}  // namespace pinloop::requests
