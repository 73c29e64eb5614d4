#include "platform/install.h"

#include "engine/runtime/state.h"
#include "platform/consent/consent_layouts.h"
#include "platform/core/module.h"
#include "platform/core/platform_context.h"
#include "platform/core/platform_diagnostics.h"
#include "platform/native/memory_reporter.h"
#include "platform/native/share.h"

namespace pinloop {

void InstallPlatform() {
    Provide<DiagnosticsHost, PlatformDiagnostics>();
    Registry::Add<Platform, Module, Profile, NativeInterface, Share, MemoryReporter>();
    AddConsentTemplates();
    Module::AddPart(ModuleOrder::Platform, PlatformContext::AddTo);
}

}  // namespace pinloop
