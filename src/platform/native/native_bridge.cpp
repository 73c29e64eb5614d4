/*
 * Picks the bridge anew on each call, by whether the Android plugin is present.
 */
#include "platform/native/native_bridge.h"

#include "engine/runtime/application.h"
#include "engine/runtime/state.h"
#include "platform/native/android_ext.h"
#include "platform/native/dummy_ext.h"
#include "services/android/android_plugin.h"

namespace pinloop {

NativeBridge& NativeBridge::Get() {
    if (AndroidPlugin::IsPresent()) return State<AndroidExt>();
    return State<DummyExt>();
}

// Goes by the platform the device reports, whereas `Get` goes by the plugin.
bool NativeBridge::OnAndroid() { return Application::Device().platform == RuntimePlatform::Android; }

}  // namespace pinloop
