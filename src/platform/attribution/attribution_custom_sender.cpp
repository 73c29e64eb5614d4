/*
 * Builds a cross-promotion report as a web address and sends it with a GET request. Both public
 * senders go through Send, which fills in fixed values, validates, builds the query and starts a
 * routine for the request. The routine checks connection and consent before anything leaves the
 * device.
 */
#include "platform/attribution/attribution_custom_sender.h"

#include <algorithm>
#include <array>

#include "engine/data/settings.h"
#include "engine/net/web_request.h"
#include "foundation/diagnostics/debugger.h"
#include "foundation/tasks/task_manager.h"
#include "platform/core/platform.h"
#include "platform/native/native_interface.h"
#include "platform/web/form_escape.h"
#include "services/stand_in/stand_in.h"

namespace pinloop {
namespace {

constexpr std::array kRequiredKeys{"appid",         "af_siteid",        "af_ad",         "pid",
                                   "af_cost_model", "af_cost_currency", "af_cost_value", "c"};

// Takes constant and mutable lists alike, and gives the end iterator when the key is absent.
auto Find(auto& parameters, std::string_view key) {
    return std::find_if(parameters.begin(), parameters.end(),
                        [key](const auto& entry) { return entry.first == key; });
}

void Set(TextPairs& parameters, const std::string& key, const std::string& value) {
    // Overwriting in place makes the sender's fixed values win over the caller's without adding
    // the key a second time.
    if (const auto found = Find(parameters, key); found != parameters.end()) {
        found->second = value;
    } else {
        parameters.emplace_back(key, value);
    }
}

std::string Query(const TextPairs& parameters) {
    // Dereferenced without a check, so ValidateParameters must have passed first.
    const std::string& appId = Find(parameters, "appid")->second;
    const bool hasDigit = appId.find_first_of("0123456789") != std::string::npos;
    std::string query =
        hasDigit ? "id" + FormEscape(appId) + "?&advertising_id=" : FormEscape(appId) + "?&idfa=";
    query += FormEscape(NativeInterface::StaticAdvertiserIdentifier());
    for (const auto& [key, value] : parameters) {
        // The app id already opens the query, so it is not repeated as a parameter.
        if (key != "appid") query += "&" + FormEscape(key) + "=" + FormEscape(value);
    }
    return query;
}

// Label and address are taken by value, because the routine can outlive the strings of its caller.
Routine CoSend(std::string label, std::string url) {
    // An event raised offline is dropped, not queued.
    if (!StandIn::IsOnline()) co_return;
    if (!Platform::ConsentAllows()) {
        Debugger::Log("VELTALight.SendLog GDPR not agreed");
        co_return;
    }
    const WebRequest request = WebRequest::Get(url);
    co_await request;
    Debugger::Log(label + " result : " + request.error());
}

void Send(const std::string& label, std::string_view endpointSetting, TextPairs parameters) {
    // The fixed values go in before validation, which requires them too.
    Set(parameters, "pid", "zentro");
    Set(parameters, "af_cost_model", "CPI");
    Set(parameters, "af_cost_currency", "USD");
    if (!AttributionCustomSender::ValidateParameters(parameters)) {
        Debugger::Log(label + " has invalid parameters");
        return;
    }
    const std::string query = Query(parameters);
    Debugger::Log(label + " : " + query);
    // The setting and the query are joined with nothing between them, so the setting must end
    // where the app id can follow.
    TaskManager::StartRoutine(CoSend(label, Settings::GetString(endpointSetting) + query));
}

}  // namespace

void AttributionCustomSender::SendCPClickEvent(TextPairs parameters) {
    Send("AttributionCustomSender.SendCPClickEvent", "host.attributionClicks", std::move(parameters));
}

void AttributionCustomSender::SendCPImpressionEvent(TextPairs parameters) {
    Send("AttributionCustomSender.SendCPImpressionEvent", "host.attributionImpressions",
         std::move(parameters));
}

bool AttributionCustomSender::ValidateParameters(const TextPairs& parameters) {
    for (const char* key : kRequiredKeys) {
        // Only presence is checked: a key with an empty value passes.
        if (Find(parameters, key) != parameters.end()) continue;
        Debugger::Log(std::string("AttributionCustomSender the parameters are invalid, missing : ") + key);
        return false;
    }
    return true;
}

}  // namespace pinloop
