#include "ui/effects/widget.h"

#include "engine/core/text.h"
#include "engine/data/resources.h"
#include "engine/runtime/log.h"

namespace pinloop {

Component* Widget::Create(const TypeInfo& handler) {
    const std::string resource = "widgets/" + ReplaceAll(handler.name(), "Handler", "");
    SceneObject* widget = Resources::Instantiate(resource);
    if (!widget) return nullptr;
    widget->transform().SetLocalPosition({0, 0, 0});
    widget->transform().SetLocalAngle(0);
    for (const auto& component : widget->components()) {
        if (handler.IsInstance(*component)) return component.get();
    }
    Log::Error("Widget.Create Fail : " + handler.fullName());
    widget->Destroy();
    return nullptr;
}

}  // namespace pinloop
