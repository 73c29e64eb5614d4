// The user's push setting, and gifts that arrive as push data messages, for whoever subscribes.
#pragma once

#include "engine/runtime/registry.h"
#include "services/push/push_service.h"

namespace pinloop {

// Main thread only. It starts listening to the push service when any member is first used.
class Push final {
public:
    class Msg final {
    public:
        // A fault in the data fails an assertion and leaves the message wrong.
        explicit Msg(PushMessage::Data data);

        bool IsWrong() const { return amount <= 0; }

        std::string title;
        std::string desc;
        std::string item;
        int amount = 0;
    };

    static void Describe(TypeInfo& type);

    static bool Enable();
    static void SetEnable(bool enable);
    // "1" or "0".
    static std::string GetNotificationValue();

    static void AddMessageHandler(Owner owner, std::function<void(const Msg&)> handler);
    static void RemoveMessageHandler(const Owner& owner);
    static void ProcessMessageData(const PushMessage::Data& data);
    static void ProcessGainItem(const Msg& msg);

    static void OnPushMessageReceived(const PushMessage& message);
    static void OnPushTokenReceived(const std::string& token);
};

}  // namespace pinloop
