// The bridge to the maker's Android plugin and to Android itself.
#pragma once

#include "platform/native/native_bridge.h"

namespace pinloop {

// One request of each kind can wait for its answer. The game's one is `State<AndroidExt>()`.
class AndroidExt final : public NativeBridge {
public:
    // This, the version, the locale and the DPI have a substitute off Android. The other queries
    // of this group go straight to the plugin or the system without that check.
    std::string GetBundleIdentifier() override;
    std::string GetBundleVersion() override;
    std::string GetCurrentLocaleID() override;
    std::string AdvertiserIdentifier() override;
    Vec2 GetContentSize() override;
    Vec2 GetDeviceSize() override;
    float GetScreenDPI() override;
    int GetBannerHeightInPixel(AdSize adSize) override;
    int64_t GetUsedMemoryByMegabytes() override;
    bool HasCamera() override;
    void InitWebReloadManager() override;

    // The callback receives true for the positive button and false otherwise, and runs at most
    // once.
    void ShowAlert(const Alert& alert, FlagCallback callback) override;
    void SystemAlert(const Alert& alert, FlagCallback callback) override;
    bool CanOpenURL(const std::string& url) override;
    void OpenURL(const std::string& url) override;
    void OpenStore(const std::string& appid) override;
    void ShowWebPage(const std::string& url) override;
    void ShowShare(const std::string& title, const std::string& message, FlagCallback callback) override;
    // The texture is shared because the permission may be settled only after the caller has let go
    // of it.
    void ShowShare(const std::string& title, const std::string& message,
                   std::shared_ptr<const Texture> texture, FlagCallback callback) override;
    void TakePhoto(Vec2i size, const std::string& fileName, PathCallback callback) override;
    void SelectAlbum(Vec2i size, const std::string& fileName, PathCallback callback) override;
    void ChoosePhotoAlbum(PictureCallback callback) override;
    // Returns the plugin's code, which has to be compared with its named constants and not read as
    // a yes or no.
    int HasPermission(const std::string& permission) override;
    void GrantPermission(const std::string& permission, PermissionCallback callback) override;

    // Answers inside the call, unless the player has to be asked.
    void HasImageSharePermission(const FlagCallback& answer);

    // Static, like the four below, because none of them keeps a callback or other state.
    static int GetMediaVolume();
    static void SetMediaVolume(int volume);
    static void MakePlusOneButton(const std::string& url, int annotation, int size, int x, int y);
    static void RemovePlusOneButton();
    static bool HasSystemFeature(const std::string& feature);

private:
    // Each callback is empty when no request of its kind waits. The listeners capture `this`, so
    // the object has to outlive the requests it has made.
    FlagCallback alertCallback_;
    FlagCallback shareCallback_;
    PathCallback photoCallback_;
    PathCallback albumCallback_;
    PermissionCallback permissionCallback_;
    // Belongs to the latest alert that was accepted. An ignored alert leaves it untouched.
    std::string alertPositiveText_;
    std::string country_;
};

}  // namespace pinloop
