// The search for one element or for a list of them.
#include <fmt/format.h>

#include "automation/elements/element_id.h"
#include "automation/elements/element_registry.h"
#include "automation/requests/commands.h"
#include "engine/runtime/log.h"
#include "engine/scene/world.h"

namespace pinloop::requests {
namespace {

using Objects = std::vector<SceneObject*>;

[[noreturn]] void Fail(const std::string& message) { throw std::invalid_argument(message); }

// The strategies that can match many objects, active or not.
Objects Matches(const std::string& strategy, const std::string& wanted) {
    // Checked before the walk, so an unknown strategy fails even when no object would match.
    if (strategy != "name" && strategy != "tag name" && strategy != "class name") {
        Fail("Find strategy type unsupported: " + strategy);
    }
    Objects objects = World::Objects(Inactive::Include);
    // Works on the local list alone. The predicate is true for what must go, hence the negated
    // tests.
    std::erase_if(objects, [&](const SceneObject* object) {
        if (strategy == "class name") return !ElementRegistry::ComponentNamed(*object, wanted);
        return (strategy == "name" ? object->name() : object->tag) != wanted;
    });
    return objects;
}

// "id" and "xpath" lead straight to one object. The other strategies take the first match in the
// order of `World::Objects`.
SceneObject* FindObject(const std::string& strategy, const std::string& wanted) {
    if (strategy == "id") return &ElementRegistry::GetElementById(wanted).object();
    if (strategy == "xpath") return World::Find(wanted);
    const Objects matches = Matches(strategy, wanted);
    // A class without a match returns null instead, and `FindOne` then reports it with its own
    // message.
    if (matches.empty() && strategy != "class name")
        Fail(fmt::format("No element matches the {} <{}>", strategy, wanted));
    if (strategy == "name") Log::Info(wanted);
    return matches.empty() ? nullptr : matches.front();
}

JobResponse FindOne(const std::string& strategy, const std::string& selector) {
    // "Play:Button" gives "Play" and "Button"; "Play" alone gives "Play" and "Transform". By class
    // name, "Button" therefore finds an object that has a `Button` but replies with the id of its
    // transform.
    const std::string objectPart = ElementId::ObjectPart(selector);
    const std::string componentPart = ElementId::ComponentPart(selector);
    if (strategy == "class name" && !objectPart.empty() && ElementId::HasComponentPart(selector)) {
        Fail("Find strategy type class name cannot have component part: " + selector);
    }
    // An empty selector, or one of colons only, skips the search and ends in the error below.
    const SceneObject* object = objectPart.empty() ? nullptr : FindObject(strategy, objectPart);
    Component* element = object ? ElementRegistry::ComponentNamed(*object, componentPart) : nullptr;
    if (!element) Fail(fmt::format("Could not find <{}> on <{}>", componentPart, objectPart));

    const std::string id = ElementRegistry::ConstructElementId(*element);
    // Later requests with this id find the component in the map without walking the world.
    ElementRegistry::RegisterElement(id, element);
    return JSONResponse::FromObject({{"ELEMENT", id}});
}

// No match gives an empty array, not an error. The ids are not registered here; `GetElementById`
// resolves each on its first use.
JobResponse FindAll(const std::string& strategy, const std::string& selector) {
    if (ElementId::HasComponentPart(selector)) {
        Fail("FindElement - Multiple strategy does not currently support component selection");
    }
    if (strategy == "id") Fail("FindElement - You cannot find multiple of the same id");
    if (strategy == "xpath") Fail("FindElement - Do not currently support xpath");

    JobResponse::Array found;
    for (const SceneObject* object : Matches(strategy, selector)) {
        // The protocol lists a match by class once for each component of its object.
        const size_t times = strategy == "class name" ? object->components().size() : 1;
        const JobResponse::Object entry{
            {"ELEMENT", ElementRegistry::ConstructElementId(object->transform())}};
        // By class name, an object with three components is listed three times under the same id.
        found.insert(found.end(), times, entry);
    }
    return JSONResponse::FromArray(std::move(found));
}

}  // namespace

JobResponse FindElement(const Params& params) {
    // Both functions have the same signature, so the flag picks one of them; an absent "multiple"
    // means `FindOne`.
    return (params.Flag("multiple") ? FindAll : FindOne)(params.Text("strategy"), params.Text("selector"));
}

}  // namespace pinloop::requests
