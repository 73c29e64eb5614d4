// Gives a scene object an element id that does not depend on the order in which things were made.
#pragma once

#include "engine/scene/component.h"

namespace pinloop {

class Sticky final : public Component {
public:
    static void Describe(TypeInfo& type);

    // Gets a new GUID in every run, which its id shows by "UNSAFE-".
    Sticky() = default;
    // For a layout: the id is the same in every run.
    explicit Sticky(std::string guid) : guid_(std::move(guid)), unsafe_(false) {}

    std::string Id();
    std::string Path() const;
    const std::string& Name() const { return name(); }
    // Never replaces a GUID.
    void GenerateUId();

private:
    void Start() override;

    std::string guid_;
    bool unsafe_ = true;
};

}  // namespace pinloop
