// The stand-in for the Android plugin: each of the phone's screens is a sheet.
#pragma once

#include <set>

#include "engine/core/ref.h"
#include "services/android/android_plugin.h"

namespace pinloop {

class SceneObject;
struct SheetContent;

// Unless the setting "standIn.plugin" is "ok", every request is cancelled without a sheet; "fail" also makes
// `init` give false. The buttons of its sheets are "btnSheetOk" and "btnSheetCancel". Open to tests, which
// answer in ways that its sheets cannot.
class LocalAndroidPlugin : public AndroidPlugin, private SharedDataPlugin, public Trackable {
public:
    bool init() override;
    Vec2i GetDeviceSize() override;
    int GetBannerHeightInPixel(AdSize adSize) override;
    int64_t getPSS() override;
    int GetMediaVolume() override { return mediaVolume_; }
    void SetMediaVolume(int volume) override { mediaVolume_ = std::clamp(volume, 0, kLoudest); }
    SharedDataPlugin& sharedData() override { return *this; }

    bool CanOpenURL(const std::string& url) override;
    void OpenURL(const std::string& url) override;
    void OpenStore(const std::string& appid) override;
    void makePlusOneButton(const std::string& url, int annotation, int size, int x, int y) override;
    void removePlusOneButton() override;

    void setListener(std::shared_ptr<NativeInterfaceListener> listener) override;
    void showAlert(const std::string& title, const std::string& message, const std::string& positive,
                   const std::string& negative) override;
    void showShare(const std::string& title, const std::string& message) override;
    // Both write a test picture to photos/<fileName> in the data folder.
    void takePhoto(int width, int height, const std::string& fileName) override;
    void selectAlbum(int width, int height, const std::string& fileName) override;
    // What is granted lasts for this run.
    void grantPermission(const std::string& permission) override;
    int HasPermission(const std::string& permission) override;

private:
    using Listener = NativeInterfaceListener;
    using Report = std::function<void(Listener&)>;
    struct PictureRequest;

    static constexpr int kLoudest = 15;

    void Inititialize() override;
    // An action that has the present listener told, later and on another thread.
    Action Reporting(Report report) const;
    void AskForPicture(SheetContent sheet, const std::string& confirmLabel,
                       const PictureRequest& request) const;

    std::shared_ptr<Listener> listener_;
    std::set<std::string> granted_;
    int mediaVolume_ = kLoudest;
    Ref<SceneObject> plusOneButton_;
};

}  // namespace pinloop
