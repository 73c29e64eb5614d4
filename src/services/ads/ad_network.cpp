/*
 * Keeps an ad's listeners and passes signals to them on the thread that raises them, and picks the
 * network in use.
 */
#include "services/ads/ad_network.h"

#include "engine/runtime/state.h"
#include "services/ads/local_ad_network.h"

namespace pinloop {

void NetworkAd::Subscribe(const void* subscriber, Listener listener) {
    const std::scoped_lock lock(mutex_);
    listeners_[subscriber] = std::move(listener);
}

void NetworkAd::Unsubscribe(const void* subscriber) {
    const std::scoped_lock lock(mutex_);
    listeners_.erase(subscriber);
}

void NetworkAd::Raise(AdSignal::Kind kind, const std::string& message) const {
    std::unique_lock lock(mutex_);
    // Calling from a copy, with the mutex free, lets a listener subscribe or unsubscribe without a
    // deadlock.
    const auto listeners = listeners_;
    lock.unlock();
    for (const auto& entry : listeners) entry.second({kind, this, message});
}

AdNetwork& AdNetwork::Get() { return ProvidedOr<AdNetwork, LocalAdNetwork>(); }

}  // namespace pinloop
