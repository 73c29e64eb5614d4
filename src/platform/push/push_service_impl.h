// The facade through which `Push` reaches the push service, and a double of it that reaches nothing.
#pragma once

#include <memory>

#include "services/push/push_service.h"

namespace pinloop {

// The operations do nothing by default, so a variant overrides just those it supports. `DoAction`
// has an effect in the double alone.
class PushServiceImpl {
public:
    // The caller owns the result.
    static std::unique_ptr<PushServiceImpl> Create();

    // Virtual because variants are deleted through a pointer to this class.
    virtual ~PushServiceImpl() = default;
    virtual void Subscribe(const std::string& /*topic*/) {}
    virtual void UnSubscribe(const std::string& /*topic*/) {}
    virtual void RemoveMessageHandler(const Owner&) {}
    virtual void AddTokenReceivedEvent(const Owner&, const PushService::TokenHandler&) {}
    virtual void AddMessageHandler(const Owner&, const PushService::MessageHandler&) {}
    virtual void DoAction() {}
};

// Holds no state, so all instances share the subscriptions kept by `PushService`.
class PushServiceRuntimeImpl final : public PushServiceImpl {
public:
    void Subscribe(const std::string& topic) override;
    void UnSubscribe(const std::string& topic) override;
    void RemoveMessageHandler(const Owner& owner) override;
    void AddTokenReceivedEvent(const Owner& owner, const PushService::TokenHandler& handler) override;
    void AddMessageHandler(const Owner& owner, const PushService::MessageHandler& handler) override;
};

// Records topics and handlers in memory. It does not override `AddTokenReceivedEvent`, so token
// handlers are dropped and never called.
class PushServiceDummyImpl final : public PushServiceImpl {
public:
    void Subscribe(const std::string& topic) override { topics[topic] = true; }
    // The entry stays as false, which tells a topic that was left from one never mentioned.
    void UnSubscribe(const std::string& topic) override { topics[topic] = false; }
    void RemoveMessageHandler(const Owner& owner) override { handlers_.Remove(owner); }
    void AddMessageHandler(const Owner& owner, const PushService::MessageHandler& handler) override;
    // Delivers an empty message.
    void DoAction() override;

    // Whether each is subscribed.
    std::map<std::string, bool> topics;

private:
    // Raised by `DoAction`, and removed by owner.
    Event<const PushMessage&> handlers_;
};

}  // namespace pinloop
