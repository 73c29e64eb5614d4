/*
 * Plays the part of the phone's plugin with sheets, a browser and generated pictures. A request
 * builds a sheet whose buttons carry ready-made reports, and `ShowOrCancel` either shows it or
 * runs its cancel action at once. `Reporting` makes those reports: each one holds the listener
 * that was set when the request was made and calls it on another thread. So `setListener` has to
 * come before a request whose answer matters. Sizes in dp are turned into pixels with the density
 * that `AndroidSystem` gives.
 */
#include "services/android/local_android_plugin.h"

#include <fstream>

#include "engine/backend/image_files.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/controls.h"
#include "engine/core/text.h"
#include "engine/data/files.h"
#include "engine/render/screen.h"
#include "engine/runtime/application.h"
#include "engine/runtime/log.h"
#include "services/android/android_system.h"
#include "services/stand_in/browser.h"
#include "services/stand_in/sheet.h"
#include "services/stand_in/stand_in.h"

namespace pinloop {
namespace {

constexpr int kLargestPictureSide = 4096;

StandIn::Outcome Outcome() { return StandIn::OutcomeOf("plugin", /*needsNetwork=*/false); }

// The cancel action may run before this returns, so `onCancel` has to be set by the caller
// beforehand.
void ShowOrCancel(SheetContent sheet) {
    if (Outcome() == StandIn::Outcome::Succeed) {
        Sheet::Show(std::move(sheet));
    } else {
        sheet.onCancel();
    }
}

void Confirm(SheetContent sheet, const std::string& label, Action onConfirm, Action onCancel) {
    // The button takes a copy of `onCancel`, because the line below moves the original into the
    // sheet. Swapping the two steps would leave the cancel button without its action.
    sheet.buttons = {{Sheet::kCancelButton, "Cancel", onCancel},
                     {Sheet::kOkButton, label, std::move(onConfirm)}};
    sheet.onCancel = std::move(onCancel);
    ShowOrCancel(std::move(sheet));
}

float PixelsPerDp() {
    constexpr float kBaselineDpi = 160;
    return AndroidSystem::Get().GetDisplayMetrics().ydpi / kBaselineDpi;
}

// A plain banner has a fixed height, while a smart one goes by the screen's height in dp. A screen
// of 1920 pixels at 320 dpi has 2 pixels per dp and so is 960 dp high, which gives a banner of 90
// dp, or 180 pixels.
float BannerHeightInDp(AdSize adSize) {
    constexpr float kShortScreen = 400, kTallScreen = 720;
    constexpr float kLowBanner = 32, kBanner = 50, kHighBanner = 90;
    if (adSize == AdSize::Banner) return kBanner;
    const float screen =
        static_cast<float>(AndroidSystem::Get().GetDisplayMetrics().heightPixels) / PixelsPerDp();
    // Both limits belong to the lower step: exactly 400 dp gives 32, and exactly 720 dp gives 50.
    if (screen <= kShortScreen) return kLowBanner;
    return screen <= kTallScreen ? kBanner : kHighBanner;
}

Bitmap TestPicture(Vec2i size) {
    constexpr Color kTop = Color::Hex(0x090d2b), kBottom = Color::Hex(0x6e4bd3);
    Bitmap picture(size);
    for (int y = 0; y < size.y; ++y) {
        // The fraction starts at 0 and stays just under 1, so the last row comes close to the
        // bottom colour without reaching it. In a picture 4 rows high it is 0, 0.25, 0.5 and 0.75.
        const Color shade = Lerp(kTop, kBottom, static_cast<float>(y) / static_cast<float>(size.y));
        std::fill_n(&picture.At(0, y), size.x, Color32::From(shade));
    }
    return picture;
}

// Gives the file's path, or nothing when it cannot be written.
std::optional<std::string> WriteTestPicture(Vec2i size, const std::string& fileName) {
    // The name comes from the caller and is checked before it is joined to the folder. A rejected
    // name gives no path, which the listener sees as a cancelled request.
    if (!StaysInside(fileName)) return std::nullopt;
    const std::filesystem::path path = Application::DataFolder() / "photos" / fileName;
    // A true result from `WriteFile` is an error. Clamping each side keeps the bitmap from being
    // empty or huge: 0 becomes 1, and 10000 becomes 4096.
    if (WriteFile(path, EncodePng(TestPicture(glm::clamp(size, 1, kLargestPictureSide)))))
        return std::nullopt;
    return path.string();
}

}  // namespace

// The two member pointers let the camera and the album share `AskForPicture` and differ only in
// which listener methods get the answer.
struct LocalAndroidPlugin::PictureRequest {
    Vec2i size;
    std::string fileName;
    void (Listener::*succeeded)(const std::string&);
    void (Listener::*canceled)();
};

bool LocalAndroidPlugin::init() { return Outcome() != StandIn::Outcome::Fail; }

void LocalAndroidPlugin::Inititialize() { Log::Info("The shared data of the maker's apps is ready."); }

Vec2i LocalAndroidPlugin::GetDeviceSize() { return {Screen::Width(), Screen::Height()}; }

int LocalAndroidPlugin::GetBannerHeightInPixel(AdSize adSize) {
    return static_cast<int>(std::lround(BannerHeightInDp(adSize) * PixelsPerDp()));
}

int64_t LocalAndroidPlugin::getPSS() {
    constexpr int64_t kKilobytesPerMegabyte = 1024;
    std::ifstream totals("/proc/self/smaps_rollup");
    std::string word;
    // Stops at the whole word "Pss:", so longer labels that begin alike are passed over, or at the
    // end of the file.
    while (totals >> word && word != "Pss:") {
    }
    // Stays 0 when the file cannot be opened or has no such label, so the answer is then 0 rather
    // than an error. A total of 153600 kB gives 150.
    int64_t kilobytes = 0;
    totals >> kilobytes;
    return kilobytes / kKilobytesPerMegabyte;
}

bool LocalAndroidPlugin::CanOpenURL(const std::string& url) { return Browser::CanOpen(url); }

void LocalAndroidPlugin::OpenURL(const std::string& url) { Browser::Open(url); }

void LocalAndroidPlugin::OpenStore(const std::string& appid) { Browser::ShowStorePage(appid); }

// The stand-in has one look, whatever the annotation and the size. The place is from the top left.
void LocalAndroidPlugin::makePlusOneButton(const std::string& url, int /*annotation*/, int /*size*/, int x,
                                           int y) {
    constexpr Vec2 kSize{64, 40};
    // `plusOneButton_` is the only handle to the button. Overwriting it without this call would
    // leave the old button in place with no way to remove it.
    removePlusOneButton();
    plusOneButton_ = SceneObject::Build("PlusOneButton", nullptr, [&](SceneObject& root) {
        root.AddComponent<Canvas>();
        // The caller's y grows downwards and the canvas's grows upwards, hence the sign: a y of
        // 100 is placed at -100.
        SceneObject& face =
            RectTransform::Add(root, "btnPlusOne", Vec2(x, -y), kSize, Pivot::kTopLeft).object();
        face.AddComponent<canvas::Image>("ui/rounded");
        // The address is captured by copy, since a click can come long after the caller's string
        // is gone.
        face.AddComponent<canvas::Button>().onClick.Add(Owner::Nobody(), [url] { Browser::Open(url); });
        RectTransform::AddFilling(face, "label")
            .object()
            .AddComponent<canvas::Text>("+1", 24.0f, Colors::kBlack);
    });
    plusOneButton_->KeepAcrossScenes();
}

void LocalAndroidPlugin::removePlusOneButton() {
    if (plusOneButton_) plusOneButton_->Destroy();
}

void LocalAndroidPlugin::setListener(std::shared_ptr<NativeInterfaceListener> listener) {
    listener_ = std::move(listener);
}

void LocalAndroidPlugin::showAlert(const std::string& title, const std::string& message,
                                   const std::string& positive, const std::string& negative) {
    SheetContent sheet{.name = "AlertSheet", .title = title, .body = message};
    // The listener is told the button's text, not which button it was, so two buttons with the
    // same text cannot be told apart.
    const auto addButton = [&](const char* name, const std::string& text) {
        sheet.buttons.push_back(
            {name, text, Reporting([text](Listener& listener) { listener.alertButtonClicked(text); })});
    };
    if (!negative.empty()) addButton(Sheet::kCancelButton, negative);
    addButton(Sheet::kOkButton, positive);
    // The negative button reports `alertButtonClicked` with its own text; `alertButtonCanceled`
    // comes only from this action, including when no sheet is shown.
    sheet.onCancel = Reporting(&Listener::alertButtonCanceled);
    ShowOrCancel(std::move(sheet));
}

void LocalAndroidPlugin::showShare(const std::string& title, const std::string& message) {
    const auto closed = [this](bool canceled) {
        return Reporting([canceled](Listener& listener) { listener.showShareClosed(canceled); });
    };
    Confirm({.name = "ShareSheet", .title = title, .notice = "Test share: nothing is sent", .body = message},
            "Share", closed(false), closed(true));
}

void LocalAndroidPlugin::takePhoto(int width, int height, const std::string& fileName) {
    AskForPicture({.name = "CameraSheet", .title = "Camera", .notice = "Test photo: no camera is used"},
                  "Take photo",
                  {{width, height}, fileName, &Listener::takePhotoSucceeded, &Listener::takePhotoCanceled});
}

void LocalAndroidPlugin::selectAlbum(int width, int height, const std::string& fileName) {
    AskForPicture(
        {.name = "AlbumSheet", .title = "Album", .notice = "Test picture: your own are not read"}, "Choose",
        {{width, height}, fileName, &Listener::selectAlbumSucceeded, &Listener::selectAlbumCanceled});
}

void LocalAndroidPlugin::grantPermission(const std::string& permission) {
    const auto answered = [this](int code) {
        return Reporting([code](Listener& listener) { listener.OnPermissionGranted(code); });
    };
    // Unlike a bare report, this action changes `granted_` and so needs this object when it runs,
    // hence the guard. The permission is recorded before the report goes out, so a listener that
    // asks `HasPermission` in reply finds it granted.
    const Action allow = Guarded(this, [this, permission, report = answered(kPermissionGranted)] {
        granted_.insert(permission);
        report();
    });
    // A permission granted earlier is reported again without a sheet, whatever the outcome setting
    // says.
    if (granted_.contains(permission)) return allow();
    // The body shows the last part of the permission's name: "android.permission.READ_CONTACTS"
    // becomes "read contacts". Without a dot, `rfind` gives `npos`, adding 1 wraps it to 0, and
    // the whole name is used.
    Confirm({.name = "PermissionSheet",
             .title = "Allow this?",
             .notice = "Test permission: nothing is really granted",
             .body = ReplaceAll(ToLower(permission.substr(permission.rfind('.') + 1)), "_", " ")},
            "Allow", allow, answered(kPermissionRequestable));
}

int LocalAndroidPlugin::HasPermission(const std::string& permission) {
    return granted_.contains(permission) ? kPermissionGranted : kPermissionRequestable;
}

Action LocalAndroidPlugin::Reporting(Report report) const {
    // The listener is captured when the action is made, not when it runs. A listener set while a
    // sheet is open therefore gets no answer to that sheet, and the old one is kept alive until it
    // has been told.
    return [listener = listener_, report = std::move(report)] {
        // With no listener at the time of the request, the action does nothing.
        if (listener) StandIn::AnswerOnAnotherThread([listener, report] { report(*listener); });
    };
}

void LocalAndroidPlugin::AskForPicture(SheetContent sheet, const std::string& confirmLabel,
                                       const PictureRequest& request) const {
    // The picture is drawn and written inside the report, so the work happens on the answering
    // thread, and without a listener no file is made. The request is copied because the reference
    // does not outlive this call. A failed write is reported as a cancellation.
    const auto deliver = [request](Listener& listener) {
        if (const auto path = WriteTestPicture(request.size, request.fileName)) {
            (listener.*request.succeeded)(*path);
        } else {
            (listener.*request.canceled)();
        }
    };
    Confirm(std::move(sheet), confirmLabel, Reporting(deliver), Reporting(request.canceled));
}

}  // namespace pinloop
