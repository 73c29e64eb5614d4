/*
 * Listens to the push service and turns its data messages into gifts offered to subscribers.
 * `StartedListener` connects to the service once, on first use, and its handlers carry each token
 * and message over to the main thread. There a message with data is parsed into a `Msg` and raised
 * to the subscribers. Raising it does not touch the wallet; a gift is credited when
 * `ProcessGainItem` is called with the message.
 */
#include "platform/push/push.h"

#include "engine/core/text.h"
#include "engine/data/prefs.h"
#include "engine/runtime/state.h"
#include "foundation/diagnostics/debugger.h"
#include "foundation/tasks/task_manager.h"
#include "platform/control_center/gift_receiver.h"
#include "platform/events/analytics_helper.h"
#include "platform/events/velta_helper.h"
#include "platform/push/push_service_impl.h"

namespace pinloop {
namespace {

constexpr const char* kEnableKey = "push_noti";

// Serves as the owner of both subscriptions made in `StartedListener`.
struct Listener final : Trackable {
    std::unique_ptr<PushServiceImpl> impl;
    bool enable = false;
    Event<const Push::Msg&> onMsgReceived;
};

Listener& StartedListener() {
    Listener& listener = State<Listener>();
    if (listener.impl) return listener;

    // Must be set before `SetEnable` below, which calls this function again; with `impl` still
    // empty that would recurse without end.
    listener.impl = PushServiceImpl::Create();
    listener.impl->AddTokenReceivedEvent(listener, [](const std::string& token) {
        // Captured by copy, because the task may run after the handler's reference has ended.
        TaskManager::ExecuteOnMainThread([token] { Push::OnPushTokenReceived(token); });
    });
    listener.impl->AddMessageHandler(listener, [](const PushMessage& message) {
        TaskManager::ExecuteOnMainThread([message] { Push::OnPushMessageReceived(message); });
    });
    // Going through `SetEnable` also reports the setting to analytics at start. Any stored value
    // but 1 counts as off and is written back as 0.
    Push::SetEnable(Prefs::GetInt(kEnableKey) == 1);
    return listener;
}

// Tells why `ParseInt` failed: digits alone, with or without a sign, mean overflow. "+12" passes,
// while "12x" and a lone "-" do not.
bool IsWholeNumber(std::string_view text) {
    if (text.starts_with('-') || text.starts_with('+')) text.remove_prefix(1);
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// 0 for anything but a positive number.
int ReadAmount(std::string_view text) {
    const auto amount = ParseInt(text);
    if (!amount) {
        Debugger::Assert(false, IsWholeNumber(Trim(text)) ? "ZTCommon.Push _ amount value _ overflow"
                                                          : "ZTCommon.Push _ amount value _ wrong format");
        return 0;
    }
    return Debugger::Assert(*amount > 0, "ZTCommon.Push _ item amount <= 0") ? *amount : 0;
}

}  // namespace

// Takes a copy, so whatever `[]` does to the data leaves the caller's message alone.
Push::Msg::Msg(PushMessage::Data data) : title(data["title"]), desc(data["desc"]), item(data["item"]) {
    // For an item that the wallet does not hold, the amount is never read and stays 0, which
    // `IsWrong` reports.
    if (Debugger::Assert(GiftReceiver::Get().WalletHolds(item), "ZTCommon.Push _ itemKey is wrong")) {
        amount = ReadAmount(data["amount"]);
    }
}

void Push::Describe(TypeInfo& type) {
    type.Static("Enable", &Enable)
        .Static("GetNotificationValue", &GetNotificationValue)
        .Static("OnPushTokenReceived", &OnPushTokenReceived);
}

bool Push::Enable() { return StartedListener().enable; }

void Push::SetEnable(bool enable) {
    // Set first, since `GetNotificationValue` below reads it for analytics.
    StartedListener().enable = enable;
    Prefs::SetInt(kEnableKey, enable ? 1 : 0);
    AnalyticsHelper::SetUserProperty("noti", GetNotificationValue());
}

std::string Push::GetNotificationValue() { return Enable() ? "1" : "0"; }

void Push::AddMessageHandler(Owner owner, std::function<void(const Msg&)> handler) {
    StartedListener().onMsgReceived.Add(std::move(owner), std::move(handler));
}

void Push::RemoveMessageHandler(const Owner& owner) { StartedListener().onMsgReceived.Remove(owner); }

void Push::ProcessMessageData(const PushMessage::Data& data) {
    const Listener& listener = StartedListener();
    const Msg msg(data);
    // Subscribers never see a wrong message, so their handlers can count on a positive amount.
    if (Debugger::Assert(!msg.IsWrong(), "---- ZTCommon.Push _  Message is wrong format")) {
        listener.onMsgReceived.Raise(msg);
    }
}

void Push::ProcessGainItem(const Msg& msg) {
    StartedListener();
    // Callers can build a `Msg` themselves, so the amount is checked again before the wallet
    // changes.
    if (msg.IsWrong()) return;
    GiftReceiver::Get().Gain(msg.item, msg.amount, "");
    GiftReceiver::Get().SaveWallet();
}

void Push::OnPushMessageReceived(const PushMessage& message) {
    // A message without data carries no gift and is passed over.
    if (message.data) ProcessMessageData(*message.data);
}

void Push::OnPushTokenReceived(const std::string& token) {
    Debugger::Log("devicetoken : " + PushService::Redacted(token));
    VELTAHelper::logEvent("devicetoken", {token});
}

}  // namespace pinloop
