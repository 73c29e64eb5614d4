#include "services/push/push_service.h"

#include <algorithm>

#include "engine/data/files.h"
#include "engine/data/json_texts.h"
#include "engine/runtime/application.h"
#include "engine/runtime/log.h"
#include "engine/runtime/state.h"
#include "engine/runtime/threads.h"
#include "services/stand_in/kept_id.h"
#include "services/stand_in/stand_in.h"

namespace pinloop {
namespace {

constexpr size_t kTokenLength = 152;
constexpr size_t kMaxLoggedCharacters = 8;
constexpr float kPollSeconds = 1;

std::vector<std::filesystem::path> InboxFiles() {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    std::filesystem::directory_iterator entry(Application::DataFolder() / LocalPushService::kInboxFolder,
                                              error);
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        if (entry->path().extension() == ".json") files.push_back(entry->path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

PushMessage ReadMessage(const Json& json) {
    PushMessage message;
    if (const Json data = MemberOf(json, "data"); data.is_object()) message.data = MemberTexts(data);
    if (const Json notification = MemberOf(json, "notification"); notification.is_object()) {
        auto texts = MemberTexts(notification);
        message.notification = {texts["title"], texts["body"]};
    }
    return message;
}

}  // namespace

PushService& PushService::Get() { return ProvidedOr<PushService, LocalPushService>(); }

std::string PushService::Redacted(std::string_view token) {
    return std::string(token.substr(0, std::min(kMaxLoggedCharacters, token.size() / 4))) + "...";
}

void LocalPushService::AddTokenHandler(Owner owner, TokenHandler handler) {
    const std::lock_guard lock(mutex_);
    awaitingToken_.emplace_back(std::move(owner), std::move(handler));
    StartPolling();
}

void LocalPushService::RemoveTokenHandler(const Owner& owner) {
    const std::lock_guard lock(mutex_);
    std::erase_if(awaitingToken_, [&](const auto& waiting) { return waiting.first == owner; });
}

void LocalPushService::AddMessageHandler(Owner owner, MessageHandler handler) {
    const std::lock_guard lock(mutex_);
    messageReceived_.Add(std::move(owner), std::move(handler));
    StartPolling();
}

void LocalPushService::RemoveMessageHandler(const Owner& owner) {
    const std::lock_guard lock(mutex_);
    messageReceived_.Remove(owner);
}

void LocalPushService::Subscribe(const std::string& topic) {
    const std::lock_guard lock(mutex_);
    topics_.insert(topic);
}

void LocalPushService::Unsubscribe(const std::string& topic) {
    const std::lock_guard lock(mutex_);
    topics_.erase(topic);
}

void LocalPushService::StartPolling() {
    if (!std::exchange(polling_, true)) StandIn::AnswerOnAnotherThread([this] { Poll(); });
}

void LocalPushService::Poll() {
    Threads::PostToBackground([this] { Poll(); }, kPollSeconds);
    if (StandIn::OutcomeOf("push") != StandIn::Outcome::Succeed) return;

    const std::lock_guard lock(mutex_);
    AnnounceToken();
    if (!messageReceived_.empty()) EmptyInbox();
}

void LocalPushService::AnnounceToken() {
    for (const auto& [owner, handler] : std::exchange(awaitingToken_, {})) {
        if (owner.alive()) handler(KeptId("push_token.txt", kTokenLength));
    }
}

void LocalPushService::EmptyInbox() {
    for (const std::filesystem::path& file : InboxFiles()) {
        const auto json = ReadFile(file);
        // One that cannot be removed would arrive again every second.
        std::error_code error;
        if (json && std::filesystem::remove(file, error)) Deliver(*json);
    }
}

void LocalPushService::Deliver(const std::string& json) {
    const auto parsed = ParseJson(json);
    if (!parsed || !parsed->is_object()) {
        Log::Warning("A file in the push inbox is not a JSON object and was dropped.");
        return;
    }
    const std::string topic = MemberTexts(*parsed)["topic"];
    if (topic.empty() || topics_.contains(topic)) messageReceived_.Raise(ReadMessage(*parsed));
}

}  // namespace pinloop
