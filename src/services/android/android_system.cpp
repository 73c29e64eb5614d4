/*
 * Answers questions about the phone from the program's own settings, screen and data folder, and
 * from the operating system for memory. Most calls compute their answer on the spot and keep
 * nothing; the advertising id lives in a file, and the memory listener in a field. Sharing opens a
 * sheet, while a memory warning combines the level with the plugin's memory figure and reaches the
 * listener on another thread.
 */
#include "services/android/android_system.h"

#include <unistd.h>

#include "engine/data/files.h"
#include "engine/data/settings.h"
#include "engine/render/screen.h"
#include "engine/runtime/random.h"
#include "engine/runtime/state.h"
#include "services/android/android_plugin.h"
#include "services/stand_in/sheet.h"
#include "services/stand_in/stand_in.h"

namespace pinloop {

AndroidSystem& AndroidSystem::Get() { return ProvidedOr<AndroidSystem, LocalAndroidSystem>(); }

std::string LocalAndroidSystem::GetCountry() { return Application::Device().country; }

std::string LocalAndroidSystem::GetPackageName() { return Settings::GetString("app.packageName"); }

std::string LocalAndroidSystem::GetVersionName() { return std::string(Application::Version()); }

std::string LocalAndroidSystem::GetAdvertisingId() {
    // Each outcome but success throws, before the kept file is looked at, so an id from an earlier
    // run does not hide the failure.
    if (StandIn::OutcomeOf("advertisingId", /*needsNetwork=*/false) != StandIn::Outcome::Succeed) {
        throw std::runtime_error("The device has no advertising-id client.");
    }
    const std::filesystem::path file = Application::DataFolder() / "advertising_id.txt";
    // An empty file counts as no id, and a new one is made and written over it.
    if (const auto kept = ReadFile(file); kept && !kept->empty()) return *kept;
    std::string id = Random::Guid();
    // The id is returned only once it is written; otherwise the next run would give a different
    // one.
    if (const std::error_code error = WriteFile(file, id)) throw std::system_error(error, file.string());
    return id;
}

Vec2i LocalAndroidSystem::GetRootViewSize() { return {Screen::Width(), Screen::Height()}; }

AndroidSystem::DisplayMetrics LocalAndroidSystem::GetDisplayMetrics() {
    constexpr float kDpiWhenUnknown = 160;
    // The fallback keeps the density above zero. At 160 dpi one dp is one pixel, so sizes computed
    // from it stay usable.
    const float dpi = Screen::Dpi() > 0 ? Screen::Dpi() : kDpiWhenUnknown;
    return {Screen::Width(), Screen::Height(), dpi, dpi};
}

bool LocalAndroidSystem::HasSystemFeature(const std::string& feature) {
    return feature == "android.hardware.camera" || feature == "android.hardware.touchscreen" ||
           feature == "android.hardware.screen.portrait";
}

int64_t LocalAndroidSystem::GetTotalMemoryMegabytes() {
    constexpr int64_t kBytesPerMegabyte = 1 << 20;
    // For example, 2,097,152 pages of 4,096 bytes give 8,192 megabytes.
    return sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / kBytesPerMegabyte;
}

void LocalAndroidSystem::SetListener(std::shared_ptr<MemoryListener> listener) {
    memoryListener_ = std::move(listener);
}

void LocalAndroidSystem::StartActivity(const SendIntent& intent) {
    SheetContent sheet{.name = "ShareSheet",
                       .title = intent.title,
                       .notice = "Test share: nothing is sent",
                       .body = intent.text};
    if (intent.stream) sheet.rows.push_back({"Attached", intent.stream->filename().string()});
    Sheet::ShowMessage(std::move(sheet));
}

void LocalAndroidSystem::TrimMemory(int level) const {
    if (!memoryListener_) return;
    // The lambda holds its own share of the listener, so a later `SetListener` neither destroys
    // nor replaces the one being told. The memory figure is read here, on the caller's thread,
    // before the answer is handed over.
    StandIn::AnswerOnAnotherThread(
        [listener = memoryListener_, level, pss = std::to_string(AndroidPlugin::Get().getPSS())] {
            listener->onTrimMemory(level, pss);
        });
}

}  // namespace pinloop
