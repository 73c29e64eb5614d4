/*
 * Makes types and static functions available to a test driver by name. Each facade gets a TypeInfo
 * of its own, kept in State<Facades>, and the chained Static calls attach functions to it under
 * the names a driver uses. RegisterDriverTypes adds the base components and then runs the four
 * groups of facades. Registering only stores function addresses: nothing listed here runs until a
 * driver calls it.
 */
#include "automation/driver_types.h"

#include <deque>

#include "engine/audio/audio_source.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/event_system.h"
#include "engine/data/prefs.h"
#include "engine/data/resources.h"
#include "engine/data/settings.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/screen.h"
#include "engine/runtime/application.h"
#include "engine/runtime/log.h"
#include "engine/runtime/pacing.h"
#include "engine/runtime/random.h"
#include "engine/runtime/registry.h"
#include "engine/runtime/state.h"
#include "engine/runtime/time.h"
#include "engine/scene/engine_scenes.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "foundation/diagnostics/trace_listener.h"
#include "foundation/extensions/string_ext.h"
#include "foundation/tools/zt_tool.h"
#include "platform/attribution/attribution_invite_info.h"
#include "platform/attribution/attribution_sdk.h"
#include "platform/events/business_analytics.h"
#include "platform/events/session_counter.h"
#include "platform/native/android_ext.h"
#include "platform/native/native_bridge.h"
#include "platform/remote_data/remote_config_data_model.h"
#include "platform/social/achievement_reporter.h"
#include "puzzle/flow/progress.h"
#include "services/android/shared_data_android.h"
#include "services/stand_in/browser.h"

namespace pinloop {
namespace {

// A deque leaves its elements where they are when it grows at the end. A vector would move them
// and leave the registry with dangling addresses. For the same reason no entry may be erased while
// the registry is in use.
struct Facades {
    // The registry keeps their addresses.
    std::deque<TypeInfo> types;
};

// Creates the description of T, registers it and returns it for the Static calls to fill in. T
// needs no base class or registration code of its own, since only its typeid is used. Nothing
// checks for an earlier entry, so name each class once: a second call would make a second
// description instead of extending the first.
template <class T>
TypeInfo& Facade() {
    // The function tells whether an object is an instance of the type. A facade is used through
    // its static functions alone, so the answer is false for every object.
    TypeInfo& type = State<Facades>().types.emplace_back(typeid(T), [](const Trackable&) { return false; });
    // The type goes in while it still has no functions. That works because the registry holds its
    // address, so what the caller attaches afterwards shows up there too.
    Registry::Add(type);
    return type;
}

// clang-format off
void RegisterEngineFacades() {
    // The strings are the names a driver must send. The compiler does not compare them with the
    // functions beside them, so renaming a function leaves the driver's name as it was, and
    // changing a string breaks scripts without an error here.
    Facade<Application>()
        .Static("Version", &Application::Version)
        .Static("GraphicsDeviceName", &Application::GraphicsDeviceName)
        .Static("DataFolder", &Application::DataFolder)
        .Static("IsEditor", &Application::IsEditor)
        .Static("IsPaused", &Application::IsPaused)
        .Static("Quit", &Application::Quit);
    Facade<Audio>()
        .Static("MasterVolume", &Audio::MasterVolume)
        .Static("Paused", &Audio::Paused);
    // Load goes through a lambda that settles its form as one string taken by value. The plus sign
    // turns the lambda into a plain function pointer, the same kind of argument as the other
    // entries pass.
    Facade<EngineScenes>()
        .Static("Exists", &EngineScenes::Exists)
        .Static("Load", +[](std::string name) { EngineScenes::Load(std::move(name)); })
        .Static("Unload", &EngineScenes::Unload)
        .Static("IsLoaded", &EngineScenes::IsLoaded)
        .Static("Active", &EngineScenes::Active)
        .Static("SetActive", &EngineScenes::SetActive);
    // The object returned here is the one that Element::GetSelected compares an element's object
    // with.
    Facade<EventSystem>()
        .Static("Selected", &EventSystem::Selected);
    Facade<Input>()
        .Static("PointerDown", &Input::PointerDown)
        .Static("PointerHeld", &Input::PointerHeld)
        .Static("PointerUp", &Input::PointerUp)
        .Static("PointerCanceled", &Input::PointerCanceled)
        .Static("PointerPosition", &Input::PointerPosition)
        .Static("WheelDelta", &Input::WheelDelta)
        .Static("TypedText", &Input::TypedText)
        .Static("MultiTouchEnabled", &Input::MultiTouchEnabled);
    Facade<Log>()
        .Static("Info", &Log::Info)
        .Static("Warning", &Log::Warning)
        .Static("Error", &Log::Error);
    Facade<Pacing>()
        .Static("KeepAwake", &Pacing::KeepAwake)
        .Static("IsIdle", &Pacing::IsIdle);
    // A function pointer carries no default arguments, so a call that gives only the key has to be
    // written out as a lambda, as for GetInt and GetFloat. SetString is the only setter offered,
    // so a driver can write text here but not numbers.
    Facade<Prefs>()
        .Static("GetInt", +[](std::string_view key) { return Prefs::GetInt(key); })
        .Static("GetFloat", +[](std::string_view key) { return Prefs::GetFloat(key); })
        .Static("GetString", &Prefs::GetString)
        .Static("SetString", &Prefs::SetString)
        .Static("HasKey", &Prefs::HasKey)
        .Static("DeleteKey", &Prefs::DeleteKey)
        .Static("DeleteAll", &Prefs::DeleteAll)
        .Static("Save", &Prefs::Save)
        .Static("DamageNotice", &Prefs::DamageNotice);
    Facade<Random>()
        .Static("Guid", &Random::Guid);
    Facade<Resources>()
        .Static("LoadText", &Resources::LoadText)
        .Static("SourceFolder", &Resources::SourceFolder)
        .Static("UnloadUnused", &Resources::UnloadUnused)
        .Static("HasTemplate", &Resources::HasTemplate);
    Facade<Screen>()
        .Static("Width", &Screen::Width)
        .Static("Height", &Screen::Height)
        .Static("Size", &Screen::Size)
        .Static("Aspect", &Screen::Aspect)
        .Static("Dpi", &Screen::Dpi);
    Facade<Settings>()
        .Static("GetBool", &Settings::GetBool)
        .Static("GetNumber", &Settings::GetNumber)
        .Static("GetString", &Settings::GetString);
    Facade<Time>()
        .Static("DeltaTime", &Time::DeltaTime)
        .Static("UnscaledDeltaTime", &Time::UnscaledDeltaTime)
        .Static("GameTime", &Time::GameTime)
        .Static("RealTime", &Time::RealTime)
        .Static("FrameCount", &Time::FrameCount)
        .Static("TimeScale", &Time::TimeScale)
        .Static("UtcNow", &Time::UtcNow)
        .Static("LocalNow", &Time::LocalNow);
    // The lambda calls CompleteAll without arguments and passes its result on to the driver.
    Facade<Tweens>()
        .Static("CompleteAll", +[] { return Tweens::CompleteAll(); })
        .Static("KillAll", &Tweens::KillAll);
    Facade<World>()
        .Static("Find", &World::Find);
}

void RegisterToolFacades() {
    Facade<Browser>()
        .Static("CanOpen", &Browser::CanOpen)
        .Static("Open", &Browser::Open)
        .Static("ShowStorePage", &Browser::ShowStorePage);
    Facade<SharedDataAndroid>()
        .Static("DeleteAll", &SharedDataAndroid::DeleteAll)
        .Static("Save", &SharedDataAndroid::Save)
        .Static("Sync", &SharedDataAndroid::Sync);
    // Encoding and decoding are both narrowed to a single text argument. Names keep the spelling
    // of the class, including the small first letter of parseQueryString.
    Facade<StringExt>()
        .Static("Base64Encode", +[](std::string_view text) { return StringExt::Base64Encode(text); })
        .Static("Base64Decode", +[](std::string_view text) { return StringExt::Base64Decode(text); })
        .Static("IsBase64String", &StringExt::IsBase64String)
        .Static("parseQueryString", &StringExt::parseQueryString)
        .Static("Like", &StringExt::Like);
    Facade<TraceListener>()
        .Static("AddDefaultTable", &TraceListener::AddDefaultTable)
        .Static("FilterPolicyRemove", &TraceListener::FilterPolicyRemove)
        .Static("GetMessageParts", &TraceListener::GetMessageParts);
    Facade<ZTTool>()
        .Static("GetScreenDPI", &ZTTool::GetScreenDPI)
        .Static("GetScreenPixelSize", &ZTTool::GetScreenPixelSize)
        .Static("UseSeed", &ZTTool::UseSeed)
        .Static("Seed", &ZTTool::Seed);
}

void RegisterPlatformFacades() {
    Facade<AchievementReporter>()
        .Static("PackAchievementId", &AchievementReporter::PackAchievementId);
    Facade<AndroidExt>()
        .Static("GetMediaVolume", &AndroidExt::GetMediaVolume)
        .Static("RemovePlusOneButton", &AndroidExt::RemovePlusOneButton)
        .Static("HasSystemFeature", &AndroidExt::HasSystemFeature);
    Facade<AttributionInviteInfo>()
        .Static("HaveMetaFile", &AttributionInviteInfo::HaveMetaFile);
    // Here too init is registered with its small first letter, beside capitalised neighbours.
    Facade<AttributionSdk>()
        .Static("init", &AttributionSdk::init)
        .Static("RegisterUninstallToken", &AttributionSdk::RegisterUninstallToken)
        .Static("InstallId", &AttributionSdk::InstallId);
    Facade<BusinessAnalytics>()
        .Static("Initialize", &BusinessAnalytics::Initialize);
    Facade<NativeBridge>()
        .Static("OnAndroid", &NativeBridge::OnAndroid)
        .Static("IsMusicPlaying", &NativeBridge::IsMusicPlaying)
        .Static("IsCloudAvailable", &NativeBridge::IsCloudAvailable)
        .Static("SaveUserDataToCloud", &NativeBridge::SaveUserDataToCloud)
        .Static("LoadUserDataFromCloud", &NativeBridge::LoadUserDataFromCloud);
    Facade<RemoteConfigDataModel>()
        .Static("LocalFile", &RemoteConfigDataModel::LocalFile)
        .Static("VersionCheck", &RemoteConfigDataModel::VersionCheck)
        .Static("DisplayData", &RemoteConfigDataModel::DisplayData);
    Facade<SessionCounter>()
        .Static("Begin", &SessionCounter::Begin)
        .Static("End", &SessionCounter::End);
}

void RegisterGameFacades() {
    Facade<Progress>()
        .Static("GetClearCount", &Progress::GetClearCount)
        .Static("BestReachTimeAttack", &Progress::BestReachTimeAttack);
}
// clang-format on

}  // namespace

// Run this once for a given set of engine state. Every call appends new descriptions for all the
// facades, and nothing here looks for those of an earlier call.
void RegisterDriverTypes() {
    // These classes can describe themselves, so naming them is enough and they need no entry in
    // Facades. Registering the bases lets a driver ask for a general kind, such as Renderer,
    // instead of a concrete class.
    Registry::Add<Component, Renderer, Ribbon, Collider, View, Camera, canvas::Graphic, canvas::Selectable>();
    RegisterEngineFacades();
    RegisterToolFacades();
    RegisterPlatformFacades();
    RegisterGameFacades();
}

}  // namespace pinloop
