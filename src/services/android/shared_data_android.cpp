/*
 * Gives access to the plugin's shared-data object through one kept state.
 */
#include "services/android/shared_data_android.h"

#include "engine/runtime/state.h"
#include "services/android/android_plugin.h"

namespace pinloop {
namespace {

struct InitializedSharedData {
    // Members are initialised before the constructor's body runs, so `plugin` is already bound
    // here.
    InitializedSharedData() { plugin.Inititialize(); }

    SharedDataPlugin& plugin = AndroidPlugin::Get().sharedData();
};

}  // namespace

SharedDataPlugin& SharedDataAndroid::Instance() { return State<InitializedSharedData>().plugin; }

}  // namespace pinloop
