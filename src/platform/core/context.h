// The service locator: where the long-lived service components register when they wake.
#pragma once

#include "engine/core/ref.h"

namespace pinloop {

class AdManager;
class AttributionManager;
class HelpDeskManager;
class PlatformContext;
class SocialPlatformContext;
class TillboxContext;

// A slot is null until its component has registered, and `->` on a null one throws.
class Context final {
public:
    static Ref<PlatformContext> ZTPlatform();
    static Ref<TillboxContext> Tillbox();
    static Ref<SocialPlatformContext> SocialPlatformBase();
    static Ref<pinloop::AdManager> AdManager();
    static Ref<AttributionManager> AttributionHelper();
    static Ref<pinloop::HelpDeskManager> HelpDeskManager();

    static void SetZTPlatform(const Ref<PlatformContext>& component);
    static void SetTillbox(const Ref<TillboxContext>& component);
    static void SetSocialPlatformBase(const Ref<SocialPlatformContext>& component);
    static void SetAdManager(const Ref<pinloop::AdManager>& component);
    static void SetAttributionHelper(const Ref<AttributionManager>& component);
    static void SetHelpDeskManager(const Ref<pinloop::HelpDeskManager>& component);
};

}  // namespace pinloop
