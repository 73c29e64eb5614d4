/*
 * Builds an object's id from a GUID that the layout gave or that is drawn on first need, by `Id`
 * or by `Start`, whichever runs first.
 */
#include "automation/elements/sticky.h"

#include "automation/elements/element.h"
#include "engine/runtime/random.h"
#include "engine/scene/scene_object.h"

namespace pinloop {

void Sticky::Describe(TypeInfo& type) {
    type.Property("Id", &Sticky::Id).Property("Path", &Sticky::Path).Property("Name", &Sticky::Name);
}

std::string Sticky::Id() {
    // An object that has never been active has had no first frame.
    GenerateUId();
    // The hyphen in both prefixes is what `ElementId::IsSticky` looks for.
    return (unsafe_ ? "RVQ-UNSAFE-" : "RVQ-") + guid_;
}

std::string Sticky::Path() const { return Element::ConstructXPath(transform()); }

void Sticky::GenerateUId() {
    if (guid_.empty()) guid_ = Random::Guid();
}

void Sticky::Start() {
    // The count includes this component itself.
    if (object().GetComponents<Sticky>().size() > 1) {
        throw std::logic_error(
            "RVQ.Sticky Error - You cannot attach more than one Sticky component to a single game object.");
    }
    GenerateUId();
}

}  // namespace pinloop
