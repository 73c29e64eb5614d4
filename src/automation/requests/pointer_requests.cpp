// The requests that send pointer events. An event goes to one object, whatever lies in front of it.
#include "automation/elements/element_registry.h"
#include "automation/requests/commands.h"
#include "automation/server/server.h"
#include "engine/canvas/event_system.h"
#include "engine/runtime/application.h"
#include "engine/runtime/time.h"
#include "ui/items/sprite_ui_item.h"

namespace pinloop::requests {
namespace {

SceneObject& Target(const Params& params) {
    return ElementRegistry::GetElementById(params.Text("elementId")).object();
}

PointerEvent EventAt(PointerEventType type, const Params& params) {
    return {.type = type, .position = {params.Number("x"), params.Number("y")}};
}

PointerEvent PressAt(PointerEventType type, const Params& params) {
    PointerEvent event = EventAt(type, params);
    event.pressPosition = event.position;
    return event;
}

JobResponse Send(SceneObject& target, const PointerEvent& event) {
    EventSystem::Execute(target, event);
    return StringResponse();
}

class LongClick final : public JobRequest {
public:
    explicit LongClick(Params params) : params_(std::move(params)) {}

    std::optional<JobResponse> Process() override {
        if (!secondsLeft_) {
            secondsLeft_ = params_.Number("duration");
            Send(Target(params_), PressAt(PointerEventType::Down, params_));
            return std::nullopt;
        }
        // Game time stands still under a sheet, and this job would hold up the one that closes it.
        *secondsLeft_ -= Application::IsPaused() ? Time::UnscaledDeltaTime() : Time::DeltaTime();
        if (*secondsLeft_ > 0) return std::nullopt;
        return Send(Target(params_), PressAt(PointerEventType::Up, params_));
    }

private:
    Params params_;
    // Set at the press.
    std::optional<double> secondsLeft_;
};

}  // namespace

JobResponse ClickElement(const Params& params) {
    SceneObject& target = Target(params);
    Send(target, PressAt(PointerEventType::Click, params));
    if (auto* item = target.GetComponent<SpriteUIItem>()) item->SimulateClick();
    return StringResponse();
}

JobResponse ComplexTapElement(const Params& params) {
    return Send(Ref<Server>(Server::Find())->object(), PressAt(PointerEventType::Click, params));
}

JobResponse TouchDownElement(const Params& params) {
    return Send(Target(params), EventAt(PointerEventType::Down, params));
}

JobResponse TouchMoveElement(const Params& params) {
    return Send(Target(params), EventAt(PointerEventType::Move, params));
}

JobResponse TouchUpElement(const Params& params) {
    return Send(Target(params), EventAt(PointerEventType::Up, params));
}

std::unique_ptr<JobRequest> TouchLongClickElement(Params params) {
    return std::make_unique<LongClick>(std::move(params));
}

}  // namespace pinloop::requests
