/*
 * Passes the game's questions and requests on to the bridge that `NativeBridge::Get` picks, and
 * adds what the bridges leave out: recover points, a cached country, fallback ids and the tablet
 * test. Plain questions go straight to the bridge at each call. Most requests that open something
 * go through `LeavingFor`, which sets the recover point before the bridge is reached. The country
 * is kept in the program's state and the device id in the preferences, so both hold still between
 * calls.
 */
#include "platform/native/native_interface.h"

#include <fmt/format.h>

#include "engine/data/prefs.h"
#include "engine/runtime/application.h"
#include "engine/runtime/state.h"
#include "foundation/diagnostics/debugger.h"
#include "platform/core/platform.h"
#include "platform/core/profile.h"
#include "platform/native/native_bridge.h"
#include "services/android/android_system.h"

namespace pinloop {
namespace {

// Under another key an existing install would no longer find its id and would settle on one
// afresh.
constexpr const char* kDeviceIdKey = "DeviceUniqueId";
// The smallest screen diagonal, in inches, that counts as a tablet.
constexpr float kTabletInches = 6;

// A type of its own, because `State` is asked for by type and a bare string could clash with other
// code.
struct KnownCountry {
    std::string code;
};

// The bridge, for an operation that takes the player out of the app.
NativeBridge& LeavingFor(const char* recoverPoint) {
    // Set before the bridge is returned, so the point is in place by the time the request runs.
    Platform::SetRecoverPoint(recoverPoint);
    return NativeBridge::Get();
}

}  // namespace

// Registers the operations under the names by which the registry finds them; those that take a
// callback are left out. `ShowShare` is overloaded, so a lambda picks the form with two texts, and
// the plus turns it into a plain function pointer like the other entries.
void NativeInterface::Describe(TypeInfo& type) {
    type.Static("GetBundleIdentifier", &GetBundleIdentifier)
        .Static("GetBundleVersion", &GetBundleVersion)
        .Static("GetCurrentLocaleID", &GetCurrentLocaleID)
        .Static("StaticAdvertiserIdentifier", &StaticAdvertiserIdentifier)
        .Static("AdvertiserIdentifier", &AdvertiserIdentifier)
        .Static("GetContentSize", &GetContentSize)
        .Static("GetDeviceSize", &GetDeviceSize)
        .Static("GetScreenDPI", &GetScreenDPI)
        .Static("IsTablet", &IsTablet)
        .Static("GetUsedMemoryByMegabytes", &GetUsedMemoryByMegabytes)
        .Static("IsMusicPlaying", &IsMusicPlaying)
        .Static("IsCloudAvailable", &IsCloudAvailable)
        .Static("HasCamera", &HasCamera)
        .Static("InitWebReloadManager", &InitWebReloadManager)
        .Static("OpenURL", &OpenURL)
        .Static("CanOpenURL", &CanOpenURL)
        .Static("OpenStore", &OpenStore)
        .Static("OpenReviewPage", &OpenReviewPage)
        .Static("ShowWebPage", &ShowWebPage)
        .Static(
            "ShowShare", +[](const std::string& title, const std::string& text) { ShowShare(title, text); })
        .Static("HasPermission", &HasPermission)
        .Static("PlatformName", &PlatformName)
        .Static("ScreenDPI", &ScreenDPI);
}

std::string NativeInterface::GetBundleIdentifier() { return NativeBridge::Get().GetBundleIdentifier(); }

std::string NativeInterface::GetBundleVersion() { return NativeBridge::Get().GetBundleVersion(); }

std::string NativeInterface::GetCurrentLocaleID() {
    std::string& code = State<KnownCountry>().code;
    // The first answer that is not empty is kept, so a later change of locale goes unnoticed while
    // this state lives. An empty answer is not kept, and the next call asks again.
    if (code.empty()) code = NativeBridge::Get().GetCurrentLocaleID();
    return code;
}

// `Share` puts this text into the addresses it opens, so a changed name also changes what the help
// site receives.
std::string NativeInterface::PlatformName() {
    switch (Application::Device().platform) {
        case RuntimePlatform::Android: return "Android";
        case RuntimePlatform::IPhone: return "IPhone";
        default: return "Other";
    }
}

std::string NativeInterface::StaticAdvertiserIdentifier() {
    // A stored id wins even if the bridge would now give a different one; that is what keeps the
    // id fixed.
    if (Prefs::HasKey(kDeviceIdKey)) return Prefs::GetString(kDeviceIdKey);
    std::string id = NativeBridge::Get().AdvertiserIdentifier();
    // The marker must not be stored as if it were an id, or every device without one would share
    // it.
    if (id == NativeBridge::kNoIdentifier) id = Profile::GenerateId();
    // Saved at once, so that the next call finds this id and does not generate another.
    Prefs::SetStringAndSave(kDeviceIdKey, id);
    return id;
}

// Unlike `StaticAdvertiserIdentifier`, this asks the bridge every time and stores nothing, so the
// result follows a change on the device. Without an advertiser id it gives the `Profile` id.
std::string NativeInterface::AdvertiserIdentifier() {
    const std::string id = NativeBridge::Get().AdvertiserIdentifier();
    return id == NativeBridge::kNoIdentifier ? Profile::UUID() : id;
}

Vec2 NativeInterface::GetContentSize() { return NativeBridge::Get().GetContentSize(); }

Vec2 NativeInterface::GetDeviceSize() { return NativeBridge::Get().GetDeviceSize(); }

// Never cached, because the window that stands for the phone can be resized.
float NativeInterface::ScreenDPI() { return GetScreenDPI(); }

float NativeInterface::GetScreenDPI() { return NativeBridge::Get().GetScreenDPI(); }

// Divides each side by its own density to get inches, then takes the diagonal. For example, 1200
// by 1920 pixels at 240 dpi is 5 by 8 inches, a diagonal of about 9.4, so a tablet. 1080 by 1920
// at 480 dpi is 2.25 by 4 inches, about 4.6, so not one.
bool NativeInterface::IsTablet() {
    // Returns before `AndroidSystem` is asked for its metrics, which are wanted on Android alone.
    if (!NativeBridge::OnAndroid()) return false;
    const AndroidSystem::DisplayMetrics metrics = AndroidSystem::Get().GetDisplayMetrics();
    const Vec2 inches = Vec2(metrics.widthPixels, metrics.heightPixels) / Vec2(metrics.xdpi, metrics.ydpi);
    return glm::length(inches) >= kTabletInches;
}

int NativeInterface::GetBannerHeightInPixel(AdSize adSize) {
    const int height = NativeBridge::Get().GetBannerHeightInPixel(adSize);
    // Any size other than `Banner` is logged as "SmartBanner".
    Debugger::Log(fmt::format("NativeInterface.GetBannerHeightInPixel : {} => {}",
                              adSize == AdSize::Banner ? "Banner" : "SmartBanner", height));
    return height;
}

float NativeInterface::GetUsedMemoryByMegabytes() {
    // A float holds whole numbers exactly up to 16,777,216, far above a memory size in megabytes.
    return static_cast<float>(NativeBridge::Get().GetUsedMemoryByMegabytes());
}

// A static answer of the base class, the same for both bridges, so none has to be picked.
bool NativeInterface::IsMusicPlaying() { return NativeBridge::IsMusicPlaying(); }

bool NativeInterface::IsCloudAvailable() { return NativeBridge::IsCloudAvailable(); }

bool NativeInterface::HasCamera() { return NativeBridge::Get().HasCamera(); }

void NativeInterface::InitWebReloadManager() { NativeBridge::Get().InitWebReloadManager(); }

void NativeInterface::ShowAlert(const std::string& title, const std::string& message,
                                const std::string& positiveButton, FlagCallback callback) {
    // The empty negative button marks an alert with one button.
    ShowAlert(title, message, positiveButton, "", std::move(callback));
}

void NativeInterface::ShowAlert(const std::string& title, const std::string& message,
                                const std::string& positiveButton, const std::string& negativeButton,
                                FlagCallback callback) {
    LeavingFor("showalert").ShowAlert({title, message, positiveButton, negativeButton}, std::move(callback));
}

void NativeInterface::SystemAlert(const std::string& title, const std::string& message,
                                  const std::string& positiveButton,
                                  const std::optional<std::string>& negativeButton, FlagCallback callback) {
    // A missing negative button becomes an empty text, so null and "" both give an alert with one
    // button.
    LeavingFor("alert").SystemAlert({title, message, positiveButton, negativeButton.value_or("")},
                                    std::move(callback));
}

void NativeInterface::OpenURL(const std::string& url) { LeavingFor("openurl").OpenURL(url); }

bool NativeInterface::CanOpenURL(const std::string& url) { return NativeBridge::Get().CanOpenURL(url); }

void NativeInterface::OpenStore(const std::string& appid) { NativeBridge::Get().OpenStore(appid); }

// Sends the bridge the same request as `OpenStore`, but sets a recover point first.
void NativeInterface::OpenReviewPage(const std::string& appid) {
    LeavingFor("openReviewPage").OpenStore(appid);
}

void NativeInterface::ShowWebPage(const std::string& url) { LeavingFor("webpage").ShowWebPage(url); }

void NativeInterface::ShowShare(const std::string& title, const std::string& message) {
    // The null becomes an empty callback and selects the overload without a picture, which sets
    // the recover point.
    ShowShare(title, message, nullptr);
}

void NativeInterface::ShowShare(const std::string& title, const std::string& message, FlagCallback callback) {
    LeavingFor("showshare").ShowShare(title, message, std::move(callback));
}

void NativeInterface::ShowShare(const std::string& title, const std::string& message,
                                std::shared_ptr<const Texture> texture, FlagCallback callback) {
    // Shares its recover point with the form without a picture. The caller's hold on the texture
    // is moved on to the bridge.
    LeavingFor("showshare").ShowShare(title, message, std::move(texture), std::move(callback));
}

void NativeInterface::TakePhoto(int width, int height, const std::string& fileName, PathCallback callback) {
    LeavingFor("takephoto").TakePhoto({width, height}, fileName, std::move(callback));
}

void NativeInterface::SelectAlbum(int width, int height, const std::string& fileName, PathCallback callback) {
    LeavingFor("selectalbum").SelectAlbum({width, height}, fileName, std::move(callback));
}

void NativeInterface::ChoosePhotoAlbum(PictureCallback callback) {
    LeavingFor("photoalbum").ChoosePhotoAlbum(std::move(callback));
}

int NativeInterface::HasPermission(const std::string& permission) {
    return NativeBridge::Get().HasPermission(permission);
}

// Goes straight to the bridge, so asking for a permission leaves the recover point as it was.
void NativeInterface::GrantPermission(const std::string& permission, PermissionCallback callback) {
    NativeBridge::Get().GrantPermission(permission, std::move(callback));
}

}  // namespace pinloop
