/*
 * Carries the game's requests to the Android plugin and system. Queries return their answer
 * directly. A request that the player answers stores its callback in a member, gives the plugin a
 * new listener whose lambdas lead back to that member, and only then makes the call, so that the
 * listener is ready when the answer comes. Sharing a picture chains two steps: the storage
 * permission is settled first, and then either the picture or the plain text goes out.
 */
#include "platform/native/android_ext.h"

#include "engine/backend/image_files.h"
#include "engine/core/text.h"
#include "engine/data/files.h"
#include "engine/render/screen.h"
#include "engine/runtime/application.h"
#include "foundation/diagnostics/debugger.h"
#include "platform/native/native_interface_manager.h"
#include "services/android/android_system.h"

namespace pinloop {
namespace {

constexpr const char* kStoragePermission = "android.permission.WRITE_EXTERNAL_STORAGE";

// Gives the plugin a fresh listener, whose slots the caller fills before it makes its request.
NativeInterfaceManager& Listen() {
    const auto listener = std::make_shared<NativeInterfaceManager>();
    AndroidPlugin::Get().setListener(listener);
    // The local pointer ends here, so the reference relies on the share that the plugin was given.
    return *listener;
}

// The callback is cleared first, so that it can make the next request of its kind.
template <class Callback, class Value>
void Answer(Callback& pending, const Value& value) {
    // An empty callback is skipped, so a request made without one, or a second answer to the same
    // request, does nothing.
    if (const Callback callback = std::exchange(pending, nullptr)) callback(value);
}

// The intent goes out even if the file cannot be written, but then without a stream, so the title
// and text are still shared.
void SendImage(const std::string& title, const std::string& message, const Texture& texture) {
    AndroidSystem::SendIntent intent{.type = "image/*", .subject = title, .title = title, .text = message};
    const std::filesystem::path file = Application::DataFolder() / "shot.png";
    if (const std::error_code error = WriteFile(file, EncodePng(texture))) {
        Log::Error("The picture to share cannot be written: " + error.message());
    } else {
        intent.stream = file;
    }
    AndroidSystem::Get().StartActivity(intent);
}

}  // namespace

std::string AndroidExt::GetBundleIdentifier() {
    return OnAndroid() ? AndroidSystem::Get().GetPackageName() : "com.zentro.unknown";
}

std::string AndroidExt::GetBundleVersion() {
    return OnAndroid() ? AndroidSystem::Get().GetVersionName() : "1.0";
}

std::string AndroidExt::GetCurrentLocaleID() {
    if (!OnAndroid()) country_ = "KR";
    // The system is asked only while no country is known. An empty reply is not kept as an answer,
    // so the next call asks again.
    if (country_.empty()) country_ = AndroidSystem::Get().GetCountry();
    Log::Info("Current Locale : " + country_);
    return country_;
}

// A failed lookup is logged and turned into kNoIdentifier, so callers need no handler for standard
// exceptions.
std::string AndroidExt::AdvertiserIdentifier() {
    try {
        return AndroidSystem::Get().GetAdvertisingId();
    } catch (const std::exception& error) {
        Log::Warning(std::string("AndroidExt.AdvertiserIdentifier fail : ") + error.what());
        return kNoIdentifier;
    }
}

Vec2 AndroidExt::GetContentSize() { return AndroidSystem::Get().GetRootViewSize(); }

Vec2 AndroidExt::GetDeviceSize() { return AndroidPlugin::Get().GetDeviceSize(); }

float AndroidExt::GetScreenDPI() {
    return OnAndroid() ? AndroidSystem::Get().GetDisplayMetrics().ydpi : Screen::Dpi();
}

int AndroidExt::GetBannerHeightInPixel(AdSize adSize) {
    return AndroidPlugin::Get().GetBannerHeightInPixel(adSize);
}

int64_t AndroidExt::GetUsedMemoryByMegabytes() { return AndroidPlugin::Get().getPSS(); }

bool AndroidExt::HasCamera() {
    const int cameras = AndroidSystem::Get().GetNumberOfCameras();
    Log::Info("AndroidExt.Camera.getNumberOfCameras : " + std::to_string(cameras));
    return cameras > 0;
}

void AndroidExt::InitWebReloadManager() { Debugger::Log("AndroidExt.InitWebGLManager no implemented"); }

// While one callback waits, a further alert is neither shown nor answered, and its callback is
// dropped. An alert without a callback leaves the member empty and so does not block the next one.
// Off Android the callback is not kept or called.
void AndroidExt::ShowAlert(const Alert& alert, FlagCallback callback) {
    if (alertCallback_) {
        Log::Info("alertCallBack is not null!! 2nd call is ignored..");
        return;
    }
    if (!OnAndroid()) return;
    alertCallback_ = std::move(callback);
    // The plugin reports a click by the button's text, so the text is kept for comparison. If both
    // buttons had the same text, either would count as the positive one.
    alertPositiveText_ = alert.positiveButton;

    // An alert without a callback may lie under a later one, whose callback its answer must not reach.
    const bool awaited = alertCallback_ != nullptr;
    NativeInterfaceManager& listener = Listen();
    listener.onAlertButtonClicked = [this, awaited](const std::string& text) {
        Log::Info("alertButtonClickedEvent: " + text);
        if (awaited) Answer(alertCallback_, text == alertPositiveText_);
    };
    // Cancelling gives the same answer as the negative button.
    listener.onAlertButtonCanceled = [this, awaited] {
        Log::Info("alertCanceledEvent");
        if (awaited) Answer(alertCallback_, false);
    };
    AndroidPlugin::Get().showAlert(alert.title, alert.message, alert.positiveButton, alert.negativeButton);
}

// Uses the same pending callback as ShowAlert, so either kind of alert holds off the other.
void AndroidExt::SystemAlert(const Alert& alert, FlagCallback callback) {
    ShowAlert(alert, std::move(callback));
}

bool AndroidExt::CanOpenURL(const std::string& url) { return AndroidPlugin::Get().CanOpenURL(url); }

void AndroidExt::OpenURL(const std::string& url) { AndroidPlugin::Get().OpenURL(url); }

void AndroidExt::OpenStore(const std::string& appid) { AndroidPlugin::Get().OpenStore(appid); }

void AndroidExt::ShowWebPage(const std::string&) { Log::Error("The web-page module is not installed."); }

void AndroidExt::ChoosePhotoAlbum(PictureCallback) { Log::Error("The photo-album module is not installed."); }

void AndroidExt::ShowShare(const std::string& title, const std::string& message, FlagCallback callback) {
    if (!OnAndroid()) return;
    // Without a callback the current listener stays in place and a callback that is still waiting
    // is left alone. A new callback replaces the waiting one.
    if (callback) {
        shareCallback_ = std::move(callback);
        Listen().onShareClosed = [this](bool canceled) {
            Log::Info("shareClosedEvent");
            Answer(shareCallback_, canceled);
        };
    }
    AndroidPlugin::Get().showShare(title, message);
}

void AndroidExt::ShowShare(const std::string& title, const std::string& message,
                           std::shared_ptr<const Texture> texture, FlagCallback callback) {
    if (!OnAndroid()) return;
    // The answer may come after this function has returned, so the lambda holds copies of the
    // texts, the texture pointer and the callback. A refused permission or a missing texture falls
    // back to sharing the text alone.
    HasImageSharePermission([=, this](bool permitted) {
        if (permitted && texture) {
            SendImage(title, message, *texture);
        } else {
            ShowShare(title, message, callback);
        }
    });
}

void AndroidExt::TakePhoto(Vec2i size, const std::string& fileName, PathCallback callback) {
    if (!OnAndroid()) return;
    // Replaces a callback that still waits, without answering it. Only a success reaches the
    // callback: a cancel is just logged, and the callback then stays until the next request
    // replaces it.
    photoCallback_ = std::move(callback);
    NativeInterfaceManager& listener = Listen();
    listener.onTakePhotoSucceeded = [this](const std::string& path) {
        Log::Info("takePhotoSucceededEvent: " + path);
        Answer(photoCallback_, path);
    };
    listener.onTakePhotoCanceled = [] { Log::Info("takePhotoCanceledEvent: "); };
    AndroidPlugin::Get().takePhoto(size.x, size.y, fileName);
}

void AndroidExt::SelectAlbum(Vec2i size, const std::string& fileName, PathCallback callback) {
    if (!OnAndroid()) return;
    // Kept apart from the photo callback, so choosing from the album does not overwrite a pending
    // TakePhoto.
    albumCallback_ = std::move(callback);
    NativeInterfaceManager& listener = Listen();
    listener.onSelectAlbumSucceeded = [this](const std::string& path) {
        Log::Info("selectAlbumSucceededEvent: " + path);
        Answer(albumCallback_, path);
    };
    listener.onSelectAlbumCanceled = [] { Log::Info("selectAlbumCanceledEvent: "); };
    AndroidPlugin::Get().selectAlbum(size.x, size.y, fileName);
}

int AndroidExt::HasPermission(const std::string& permission) {
    Debugger::Log("AndroidExt.HasPermission: " + permission);
    return AndroidPlugin::Get().HasPermission(permission);
}

void AndroidExt::GrantPermission(const std::string& permission, PermissionCallback callback) {
    Debugger::Log("AndroidExt.GrantPermission : " + permission);
    // Stored before the plugin is called, so even an answer given inside that call would find it.
    permissionCallback_ = std::move(callback);
    Listen().onPermissionGranted = [this](int code) {
        Debugger::Log("AndroidExt.PermissionRequestCallback : permissionGranted - " + std::to_string(code));
        Answer(permissionCallback_, code);
    };
    AndroidPlugin::Get().grantPermission(permission);
}

void AndroidExt::HasImageSharePermission(const FlagCallback& answer) {
    Debugger::Log(std::string("AndroidExt.HasImageSharePermission : permissionKey - ") + kStoragePermission);
    // Copies `answer`, because the player may reply long after the caller's reference has ended.
    const auto decide = [answer](int code) { answer(code == AndroidPlugin::kPermissionGranted); };
    const int code = HasPermission(kStoragePermission);
    // Only a requestable permission leads to a question. Every other code is final: the granted
    // one answers true at once, and the rest answer false.
    if (code == AndroidPlugin::kPermissionRequestable) {
        GrantPermission(kStoragePermission, decide);
    } else {
        decide(code);
    }
}

int AndroidExt::GetMediaVolume() { return AndroidPlugin::Get().GetMediaVolume(); }

void AndroidExt::SetMediaVolume(int volume) { AndroidPlugin::Get().SetMediaVolume(volume); }

void AndroidExt::MakePlusOneButton(const std::string& url, int annotation, int size, int x, int y) {
    AndroidPlugin::Get().makePlusOneButton(url, annotation, size, x, y);
}

void AndroidExt::RemovePlusOneButton() { AndroidPlugin::Get().removePlusOneButton(); }

bool AndroidExt::HasSystemFeature(const std::string& feature) {
    const bool present = AndroidSystem::Get().HasSystemFeature(feature);
    Log::Info("AndroidExt.hasSystemFeature for " + feature + " returned " + BoolText(present));
    return present;
}

}  // namespace pinloop
