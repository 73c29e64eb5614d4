/*
 * Reads device facts out of a locale name and forwards the application's calls. Apart from the
 * version, these go to the engine that is current on the calling thread, and throw if there is
 * none.
 */
#include "engine/runtime/application.h"

#include "engine/backend/backend.h"
#include "engine/core/text.h"
#include "engine/runtime/engine.h"

namespace pinloop {

DeviceInfo DeviceInfo::FromLocale(std::string_view locale) {
    // Cuts off the encoding and the modifier: "de_AT.UTF-8" becomes "de_AT" and then "de" and
    // "AT".
    const std::vector<std::string> parts = Split(locale.substr(0, locale.find_first_of(".@")), '_');
    DeviceInfo device;
    // The length tests turn away names such as "C" and "POSIX", which leave the default language.
    if (parts[0].size() == 2 || parts[0].size() == 3) device.language = ToLower(parts[0]);
    if (parts.size() > 1 && parts[1].size() == 2) device.country = ToUpper(parts[1]);
    return device;
}

std::string_view Application::Version() { return PINLOOP_VERSION; }
const DeviceInfo& Application::Device() { return Engine::Current().config().device; }
std::string Application::GraphicsDeviceName() { return Engine::Current().backend().graphics().name(); }
const std::filesystem::path& Application::DataFolder() { return Engine::Current().config().dataFolder; }
bool Application::IsEditor() { return Engine::Current().config().editor; }
bool Application::IsPaused() { return Engine::Current().paused(); }
void Application::Quit() { Engine::Current().RequestQuit(); }
void Application::SetTargetFrameRate(int framesPerSecond) {
    Engine::Current().SetTargetFrameRate(framesPerSecond);
}
void Application::OpenUrl(const std::string& url) { Engine::Current().backend().OpenUrl(url); }

}  // namespace pinloop
