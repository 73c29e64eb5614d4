/*
 * Picks the provided plugin or the local one, and reads from the settings whether there is a
 * plugin at all.
 */
#include "services/android/android_plugin.h"

#include "engine/data/settings.h"
#include "engine/runtime/state.h"
#include "services/android/local_android_plugin.h"

namespace pinloop {

AndroidPlugin& AndroidPlugin::Get() { return ProvidedOr<AndroidPlugin, LocalAndroidPlugin>(); }

bool AndroidPlugin::IsPresent() { return Settings::GetBool("device.hasPlugin"); }

}  // namespace pinloop
