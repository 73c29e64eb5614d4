/*
 * Makes `ServerHost` the automation host, whose `AttachServer` registers the driver types and then
 * puts a `Server` on the object it is given.
 */
#include "automation/install.h"

#include "automation/driver_types.h"
#include "automation/server/server.h"
#include "engine/runtime/state.h"
#include "engine/scene/scene_object.h"
#include "platform/core/hosts.h"

namespace pinloop {
namespace {

class ServerHost final : public AutomationHost {
    void AttachServer(SceneObject& object) override {
        RegisterDriverTypes();
        object.AddComponent<Server>();
    }
};

}  // namespace

void InstallAutomation() { Provide<AutomationHost, ServerHost>(); }

}  // namespace pinloop
