/*
 * Connects the facade to the push service, and gives its double a way to deliver a message by
 * itself. The runtime variant forwards each call and leaves the handlers with `PushService`; the
 * double keeps them and raises them in `DoAction`.
 */
#include "platform/push/push_service_impl.h"

#include "engine/runtime/log.h"

namespace pinloop {

// Gives the variant that reaches the real service; a double has to be constructed directly.
std::unique_ptr<PushServiceImpl> PushServiceImpl::Create() {
    return std::make_unique<PushServiceRuntimeImpl>();
}

void PushServiceRuntimeImpl::Subscribe(const std::string& topic) { PushService::Get().Subscribe(topic); }

void PushServiceRuntimeImpl::UnSubscribe(const std::string& topic) { PushService::Get().Unsubscribe(topic); }

void PushServiceRuntimeImpl::RemoveMessageHandler(const Owner& owner) {
    PushService::Get().RemoveMessageHandler(owner);
}

void PushServiceRuntimeImpl::AddTokenReceivedEvent(const Owner& owner,
                                                   const PushService::TokenHandler& handler) {
    PushService::Get().AddTokenHandler(owner, handler);
}

void PushServiceRuntimeImpl::AddMessageHandler(const Owner& owner,
                                               const PushService::MessageHandler& handler) {
    PushService::Get().AddMessageHandler(owner, handler);
}

void PushServiceDummyImpl::AddMessageHandler(const Owner& owner, const PushService::MessageHandler& handler) {
    handlers_.Add(owner, handler);
}

void PushServiceDummyImpl::DoAction() {
    // With no handler nothing is raised, and the log line is left out too.
    if (handlers_.empty()) return;
    handlers_.Raise({});
    Log::Info("call event handler");
}

}  // namespace pinloop
