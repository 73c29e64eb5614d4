// The client of the maker's control center, which hands out the user-level word and gift messages.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/registry.h"

namespace pinloop {

struct PushMessage;

class ControlCenter final {
public:
    // A missing member is the empty text.
    struct Msg {
        // Also the preference key that marks the message as used.
        std::string idx;
        // Both URL-escaped.
        std::string title;
        std::string desc;
        std::string item;
        std::string amount;
        std::string needAck;
        std::string url;
    };

    struct Data {
        std::string protocolVer;
        int userLv = 0;
        std::vector<Msg> message;
    };

    static constexpr const char* protocolVersion = "2.1";

    static void Describe(TypeInfo& type);

    // Starts a query, unless the device is offline or in the EU or one is under way.
    static void GetControlCenterInfo();
    static bool IsDataDownLoading();
    static std::optional<Data> ParseControlCenterInfo(const std::string& json);
    // Drops the messages that are empty, refused or already used.
    static void ValidateMessage(Data& data);

    // While one is set, the handler gets every message in place of the alert.
    static void SetOnMessageArrived(std::function<void(const Msg&)> handler);
    static void InvokeMessageCallback(const Msg& msg);
    static void ShowAlert(const Msg& msg);
    // Grants the gift and marks the message, in one save.
    static void UseMessage(const Msg& msg);
    // Grants the rewards of the shop item that "<id>_pkg" stands for. False when it stands for none.
    static bool HandlePackageItem(const std::string& inventoryItemId, int count, const Msg& msg);
    // Main thread only.
    static void OnPushMessageReceived(const PushMessage& message);
};

}  // namespace pinloop
