// The requests that read an element, and those that write its text.
#include <fmt/format.h>

#include "automation/elements/element.h"
#include "automation/elements/element_registry.h"
#include "automation/requests/commands.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/graphics.h"

namespace pinloop::requests {
namespace {

using namespace canvas;

constexpr const char* kUnsupported = "Unsupported element request";

// Throws for an id that cannot be resolved, so the handlers below need no check of their own.
Component& ElementOf(const Params& params) {
    return ElementRegistry::GetElementById(params.Text("elementId"));
}

// For a component that the request cannot do without. The error names the object and the missing
// type, and reaches the driver as the reply.
template <class T>
T& Require(const SceneObject& object) {
    T* component = object.GetComponent<T>();
    if (!component)
        throw std::invalid_argument(fmt::format("<{}> has no {}", object.name(), TypeOf<T>().name()));
    return *component;
}

std::string ReadText(const SceneObject& object) {
    // `Text` is tried first, so an object with both is read by its `Text`. `WriteText` must keep
    // the same order, or appending would read one component and write the other.
    const Text* text = object.GetComponent<Text>();
    return text ? text->text : Require<InputField>(object).text();
}

void WriteText(const SceneObject& object, const std::string& content) {
    if (Text* text = object.GetComponent<Text>()) {
        text->text = content;
    } else {
        Require<InputField>(object).SetText(content);
    }
}

std::string AttributeOf(const Component& element, const std::string& attribute) {
    if (attribute == "name") return Element::GetName(element);
    if (attribute == "className") return Element::GetClassName(element);
    // `fmt` writes a bool as "true" or "false", where `std::to_string` would give "1" or "0".
    if (attribute == "displayed") return fmt::to_string(Element::DetermineDisplayed(element));
    if (attribute == "enabled") return fmt::to_string(Element::GetEnabled(element));
    if (attribute == "selected") return fmt::to_string(Element::GetSelected(element));
    throw std::invalid_argument(kUnsupported);
}

}  // namespace

JobResponse GetElementAttribute(const Params& params) {
    return StringResponse(AttributeOf(ElementOf(params), params.Text("attribute")));
}

JobResponse GetElementLocation(const Params& params) {
    // Location and size come from the same screen rectangle, each reduced to whole numbers and
    // sent as texts.
    const Vec2i at = Element::ConstructScreenRect(ElementOf(params)).WholePosition();
    return JSONResponse::FromObject({{"x", std::to_string(at.x)}, {"y", std::to_string(at.y)}, {"z", "0"}});
}

JobResponse GetElementSize(const Params& params) {
    const Vec2i size = Element::ConstructScreenRect(ElementOf(params)).WholeSize();
    return JSONResponse::FromObject(
        {{"width", std::to_string(size.x)}, {"height", std::to_string(size.y)}, {"depth", "0"}});
}

JobResponse GetElementText(const Params& params) {
    return StringResponse(ReadText(ElementOf(params).object()));
}

JobResponse SetElementText(const Params& params) {
    const SceneObject& object = ElementOf(params).object();
    // With "ab" on the object and "c" sent, the result is "abc", or "c" when "replace" is true.
    // Replacing skips the read, so an object with neither component then fails in `WriteText`.
    WriteText(object, (params.Flag("replace") ? "" : ReadText(object)) + params.Text("text"));
    return StringResponse();
}

JobResponse ClearElementText(const Params& params) {
    Require<Text>(ElementOf(params).object()).text.clear();
    return StringResponse();
}

JobResponse ElementReflection(const Params& params) {
    // Resolved before the type is looked at, so a bad id is reported ahead of an unsupported type.
    Component& element = ElementOf(params);
    const std::string type = params.Text("type");
    if (type == "property") return StringResponse(Element::ReflectProperty(element, params.Text("name")));
    if (type == "method0") return StringResponse(Element::ReflectMethod0(element, params.Text("name")));
    throw std::invalid_argument(kUnsupported);
}

}  // namespace pinloop::requests
