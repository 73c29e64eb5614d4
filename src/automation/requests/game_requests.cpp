// The requests that call into the game by name and report on it.
#include <fmt/format.h>

#include "automation/requests/commands.h"
#include "automation/server/server.h"
#include "engine/core/text.h"
#include "engine/data/json.h"
#include "engine/data/prefs.h"
#include "engine/runtime/application.h"
#include "foundation/diagnostics/debugger.h"
#include "monetisation/ads/configuration.h"
#include "monetisation/store/tillbox_context.h"
#include "platform/core/context.h"
#include "platform/native/native_interface.h"

namespace pinloop::requests {
namespace {

// The value is a text that holds JSON, not an object of the reply.
JobResponse EmbeddedJson(const char* name, const Json& value) {
    return StringResponse(JsonText({{name, value}}));
}

template <class T>
const T& Require(const T* found, const std::string& complaint) {
    if (!Debugger::Assert(found, complaint)) throw std::invalid_argument(complaint);
    return *found;
}

struct NumberFormat {
    std::string_view groupSeparator;
    char decimalSeparator;
};

NumberFormat DeviceNumberFormat() {
    const auto speaksOneOf = [](std::string_view languages) {
        return std::ranges::count(Split(languages, ' '), Application::Device().language) > 0;
    };
    if (speaksOneOf("da de el es id it nl pt ro tr vi")) return {".", ','};
    if (speaksOneOf("bg cs fi fr hu nb pl ru sk sv uk")) return {"\u00A0", ','};
    return {",", '.'};
}

std::string GroupedWithTwoDecimals(float number) {
    constexpr size_t kGroupSize = 3;
    const NumberFormat format = DeviceNumberFormat();
    std::string text = fmt::format("{:.2f}", std::abs(number));
    const size_t point = text.find('.');
    if (point == std::string::npos) return text;
    text[point] = format.decimalSeparator;
    for (size_t end = point; end > kGroupSize; end -= kGroupSize)
        text.insert(end - kGroupSize, format.groupSeparator);
    return (number < 0 ? "-" : "") + text;
}

}  // namespace

JobResponse CallStatic(const Params& params) {
    const std::string className = params.Text("class");
    const std::string methodName = params.Text("method");
    const TypeInfo& type = Require(Registry::Find(className), "type not found : " + className);
    const auto& method = Require(type.FindStatic(methodName), "method not found : " + methodName);
    std::vector<Any> arguments;
    for (size_t i = 1; i <= method.parameterCount; ++i)
        arguments.emplace_back(params.Text(fmt::format("p{}", i)));
    return StringResponse(ToText(method.call(arguments)));
}

JobResponse GetAllShopItems(const Params&) {
    std::string names;
    for (const ShopItem& item : Context::Tillbox()->shopItems) names += item.name + ",";
    return EmbeddedJson("items", names);
}

JobResponse GetPlatformPerformance(const Params&) {
    return EmbeddedJson("boottime", GroupedWithTwoDecimals(Prefs::GetFloat("boottime")));
}

JobResponse GetProfile(const Params&) {
    // For its effects: the zone list is refreshed and the remote one fetched.
    Configuration::GetConfig();
    return EmbeddedJson("memory", NativeInterface::GetUsedMemoryByMegabytes());
}

JobResponse GetEngineCommandList(const Params&) {
    std::string names;
    if (const Server* server = Server::Find()) {
        for (const std::string& name : server->requestCommands()) names += name + ", ";
    }
    return EmbeddedJson("commands", names);
}

}  // namespace pinloop::requests
