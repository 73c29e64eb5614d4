#include "automation/driver_types.h"

#include <deque>

#include "engine/canvas/controls.h"
#include "engine/data/prefs.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/screen.h"
#include "engine/runtime/application.h"
#include "engine/runtime/registry.h"
#include "engine/runtime/state.h"
#include "engine/runtime/time.h"
#include "engine/scene/engine_scenes.h"
#include "foundation/extensions/string_ext.h"
#include "foundation/tools/zt_tool.h"
#include "platform/attribution/attribution_sdk.h"
#include "platform/events/business_analytics.h"
#include "platform/events/session_counter.h"
#include "puzzle/flow/progress.h"
#include "services/stand_in/browser.h"

namespace pinloop {
namespace {

struct Facades {
    // The registry keeps their addresses.
    std::deque<TypeInfo> types;
};

template <class T>
TypeInfo& Facade() {
    TypeInfo& type = State<Facades>().types.emplace_back(typeid(T), [](const Trackable&) { return false; });
    Registry::Add(type);
    return type;
}

// clang-format off
void RegisterEngineFacades() {
    using Key = std::string_view;
    Facade<Application>()
        .Static("Version", &Application::Version)
        .Static("IsPaused", &Application::IsPaused)
        .Static("Quit", &Application::Quit);
    Facade<EngineScenes>()
        .Static("Active", &EngineScenes::Active)
        .Static("IsLoaded", &EngineScenes::IsLoaded);
    Facade<Prefs>()
        .Static("GetInt", +[](Key key) { return Prefs::GetInt(key); })
        .Static("GetFloat", +[](Key key) { return Prefs::GetFloat(key); })
        .Static("GetString", &Prefs::GetString)
        .Static("SetString", &Prefs::SetString)
        .Static("HasKey", &Prefs::HasKey)
        .Static("DeleteKey", &Prefs::DeleteKey)
        .Static("Save", &Prefs::Save);
    Facade<Screen>()
        .Static("Width", &Screen::Width)
        .Static("Height", &Screen::Height);
    Facade<Time>()
        .Static("FrameCount", &Time::FrameCount)
        .Static("GameTime", &Time::GameTime)
        .Static("RealTime", &Time::RealTime);
}

void RegisterGameFacades() {
    Facade<AttributionSdk>()
        .Static("init", &AttributionSdk::init)
        .Static("RegisterUninstallToken", &AttributionSdk::RegisterUninstallToken)
        .Static("InstallId", &AttributionSdk::InstallId);
    Facade<Browser>()
        .Static("CanOpen", &Browser::CanOpen)
        .Static("Open", &Browser::Open);
    Facade<BusinessAnalytics>()
        .Static("Initialize", &BusinessAnalytics::Initialize);
    Facade<Progress>()
        .Static("GetClearCount", &Progress::GetClearCount);
    Facade<SessionCounter>()
        .Static("Begin", &SessionCounter::Begin)
        .Static("End", &SessionCounter::End);
    Facade<StringExt>()
        .Static("IsBase64String", &StringExt::IsBase64String)
        .Static("Like", &StringExt::Like);
    Facade<ZTTool>()
        .Static("UseSeed", &ZTTool::UseSeed)
        .Static("Seed", &ZTTool::Seed);
}
// clang-format on

}  // namespace

void RegisterDriverTypes() {
    Registry::Add<Component, Renderer, Ribbon, Collider, View, Camera, canvas::Graphic, canvas::Selectable>();
    RegisterEngineFacades();
    RegisterGameFacades();
}

}  // namespace pinloop
