// The listener that the bridge hands to the plugin. It carries each answer over to the main thread.
#pragma once

#include "engine/core/ref.h"
#include "foundation/tasks/task_manager.h"
#include "services/android/android_plugin.h"

namespace pinloop {

// A request fills the slots of its own kind before the plugin sees the listener; an empty slot is skipped.
class NativeInterfaceManager final : public NativeInterfaceListener {
public:
    using TextSlot = std::function<void(const std::string&)>;

    void alertButtonClicked(const std::string& text) override { Forward(onAlertButtonClicked, text); }
    void alertButtonCanceled() override { Forward(onAlertButtonCanceled); }
    void showShareClosed(bool isCanceled) override { Forward(onShareClosed, isCanceled); }
    void takePhotoSucceeded(const std::string& filePath) override { Forward(onTakePhotoSucceeded, filePath); }
    void takePhotoCanceled() override { Forward(onTakePhotoCanceled); }
    void selectAlbumSucceeded(const std::string& filePath) override {
        Forward(onSelectAlbumSucceeded, filePath);
    }
    void selectAlbumCanceled() override { Forward(onSelectAlbumCanceled); }
    void OnPermissionGranted(int granted) override { Forward(onPermissionGranted, granted); }

    TextSlot onAlertButtonClicked;
    Action onAlertButtonCanceled;
    std::function<void(bool)> onShareClosed;
    TextSlot onTakePhotoSucceeded;
    Action onTakePhotoCanceled;
    TextSlot onSelectAlbumSucceeded;
    Action onSelectAlbumCanceled;
    std::function<void(int)> onPermissionGranted;

private:
    template <class Slot, class... Arguments>
    static void Forward(const Slot& slot, const Arguments&... arguments) {
        if (slot) TaskManager::ExecuteOnMainThread([=] { slot(arguments...); });
    }
};

}  // namespace pinloop
