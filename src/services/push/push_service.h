// The push-messaging service, and its stand-in that delivers the files of push_inbox/ in the data folder.
#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/event.h"

namespace pinloop {

struct PushMessage {
    using Data = std::map<std::string, std::string, std::less<>>;
    struct Notification {
        std::string title;
        std::string body;
    };

    std::optional<Data> data;
    std::optional<Notification> notification;
};

// Safe on any thread, and the handlers run on a thread of the service's own.
class PushService {
public:
    using TokenHandler = std::function<void(const std::string& token)>;
    using MessageHandler = std::function<void(const PushMessage&)>;

    // The provided service, or else `State<LocalPushService>()`.
    static PushService& Get();
    // As much of a token as may go into a log.
    static std::string Redacted(std::string_view token);

    virtual ~PushService() = default;
    // A new handler is told the current token soon after.
    virtual void AddTokenHandler(Owner owner, TokenHandler handler) = 0;
    virtual void RemoveTokenHandler(const Owner& owner) = 0;
    // Messages wait until there is a handler.
    virtual void AddMessageHandler(Owner owner, MessageHandler handler) = 0;
    virtual void RemoveMessageHandler(const Owner& owner) = 0;
    virtual void Subscribe(const std::string& topic) = 0;
    virtual void Unsubscribe(const std::string& topic) = 0;
};

// A message is a file <any name>.json with the optional members "topic", "data" (an object of texts) and
// "notification" ("title" and "body"). The inbox is emptied once a second, in the order of the names.
class LocalPushService final : public PushService {
public:
    static constexpr const char* kInboxFolder = "push_inbox";

    void AddTokenHandler(Owner owner, TokenHandler handler) override;
    void RemoveTokenHandler(const Owner& owner) override;
    void AddMessageHandler(Owner owner, MessageHandler handler) override;
    void RemoveMessageHandler(const Owner& owner) override;
    void Subscribe(const std::string& topic) override;
    void Unsubscribe(const std::string& topic) override;

private:
    void StartPolling();
    void Poll();
    void AnnounceToken();
    void EmptyInbox();
    void Deliver(const std::string& json);

    std::recursive_mutex mutex_;
    std::vector<std::pair<Owner, TokenHandler>> awaitingToken_;
    Event<const PushMessage&> messageReceived_;
    std::set<std::string> topics_;
    bool polling_ = false;
};

}  // namespace pinloop
