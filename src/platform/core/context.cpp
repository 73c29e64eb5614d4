/*
 * Keeps one Ref for each service in a shared Slots record. A setter overwrites its slot without
 * looking at the old value, so the last registration counts and a null Ref empties the slot; a
 * getter hands out a copy of the Ref.
 */
#include "platform/core/context.h"

#include "engine/runtime/state.h"

namespace pinloop {
namespace {

struct Slots {
    Ref<PlatformContext> platform;
    Ref<TillboxContext> tillbox;
    Ref<SocialPlatformContext> social;
    Ref<AdManager> ads;
    Ref<AttributionManager> attribution;
    Ref<HelpDeskManager> helpDesk;
};

}  // namespace

Ref<PlatformContext> Context::ZTPlatform() { return State<Slots>().platform; }
Ref<TillboxContext> Context::Tillbox() { return State<Slots>().tillbox; }
Ref<SocialPlatformContext> Context::SocialPlatformBase() { return State<Slots>().social; }
Ref<AdManager> Context::AdManager() { return State<Slots>().ads; }
Ref<AttributionManager> Context::AttributionHelper() { return State<Slots>().attribution; }
Ref<HelpDeskManager> Context::HelpDeskManager() { return State<Slots>().helpDesk; }

void Context::SetZTPlatform(const Ref<PlatformContext>& component) { State<Slots>().platform = component; }
void Context::SetTillbox(const Ref<TillboxContext>& component) { State<Slots>().tillbox = component; }
void Context::SetSocialPlatformBase(const Ref<SocialPlatformContext>& component) {
    State<Slots>().social = component;
}
// Within the scope of Context the name AdManager means the getter, so the parameter's type needs
// its namespace. The getter's own return type is looked up outside that scope and does without.
void Context::SetAdManager(const Ref<pinloop::AdManager>& component) { State<Slots>().ads = component; }
void Context::SetAttributionHelper(const Ref<AttributionManager>& component) {
    State<Slots>().attribution = component;
}
void Context::SetHelpDeskManager(const Ref<pinloop::HelpDeskManager>& component) {
    State<Slots>().helpDesk = component;
}

}  // namespace pinloop
