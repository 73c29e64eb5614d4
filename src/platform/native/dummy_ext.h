// The bridge of a build without the Android plugin: fixed answers, and requests that are never answered.
#pragma once

#include "platform/native/native_bridge.h"

namespace pinloop {

// Requests that take a callback drop it uncalled, except `ChoosePhotoAlbum`, which answers with
// null. Code that waits for an answer must therefore not block on one in this build.
class DummyExt final : public NativeBridge {
public:
    static std::string VendorIdentifier() { return kNoIdentifier; }

    // `Share::GetPubId` splits this at the dots and, because it begins with "com", returns the
    // second part.
    std::string GetBundleIdentifier() override { return "com.zentro.platform"; }
    std::string GetBundleVersion() override { return "1.0"; }
    std::string GetCurrentLocaleID() override { return "KR"; }
    // This marker makes `NativeInterface` fall back to an id from `Profile`.
    std::string AdvertiserIdentifier() override { return kNoIdentifier; }
    // Both sizes are zero, so a caller that divides by one has to allow for that.
    Vec2 GetContentSize() override { return {0, 0}; }
    Vec2 GetDeviceSize() override { return {0, 0}; }
    float GetScreenDPI() override;
    // The same height whatever the ad size.
    int GetBannerHeightInPixel(AdSize) override { return kBannerHeight; }
    int64_t GetUsedMemoryByMegabytes() override { return 0; }
    bool HasCamera() override { return true; }
    void InitWebReloadManager() override {}

    void ShowAlert(const Alert&, FlagCallback) override {}
    void SystemAlert(const Alert&, FlagCallback) override;
    bool CanOpenURL(const std::string&) override { return true; }
    void OpenURL(const std::string&) override {}
    void OpenStore(const std::string&) override {}
    void ShowWebPage(const std::string& url) override;
    void ShowShare(const std::string&, const std::string&, FlagCallback) override {}
    void ShowShare(const std::string&, const std::string&, std::shared_ptr<const Texture>,
                   FlagCallback) override {}
    void TakePhoto(Vec2i, const std::string&, PathCallback) override {}
    void SelectAlbum(Vec2i, const std::string&, PathCallback) override {}
    void ChoosePhotoAlbum(PictureCallback callback) override;
    // Neither 2 (granted) nor 1 (may be requested), so callers see the permission as not
    // available.
    int HasPermission(const std::string&) override { return 0; }
    void GrantPermission(const std::string&, PermissionCallback) override {}

private:
    static constexpr int kBannerHeight = 60;
};

}  // namespace pinloop
