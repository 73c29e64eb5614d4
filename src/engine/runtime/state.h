// Where static facades keep their data: in the running engine, so that nothing outlives a game.
#pragma once

#include <memory>
#include <utility>

namespace pinloop {

namespace detail {
size_t NextStateSlot();
void* StateIn(size_t slot, std::shared_ptr<void> (*create)());

template <class Interface>
struct Provision {
    std::unique_ptr<Interface> implementation;
};
}  // namespace detail

// The running engine's one `T`, made on first use and destroyed, newest first, after every scene object.
// The look-up is safe on any of the engine's threads; guarding `T` itself is up to `T`.
template <class T>
T& State() {
    static const size_t slot = detail::NextStateSlot();
    return *static_cast<T*>(
        detail::StateIn(slot, [] { return std::shared_ptr<void>(std::make_shared<T>()); }));
}

// How a layer reaches one that is built on top of it: the lower one declares `Interface` and asks
// `Provided`; the upper one, or a test, calls `Provide`.
template <class Interface, class Implementation, class... Args>
Implementation& Provide(Args&&... args) {
    auto made = std::make_unique<Implementation>(std::forward<Args>(args)...);
    Implementation& implementation = *made;
    State<detail::Provision<Interface>>().implementation = std::move(made);
    return implementation;
}

// Null until something is provided.
template <class Interface>
Interface* Provided() {
    return State<detail::Provision<Interface>>().implementation.get();
}

// What was provided, or else the running engine's one `Fallback`.
template <class Interface, class Fallback = Interface>
Interface& ProvidedOr() {
    Interface* provided = Provided<Interface>();
    return provided ? *provided : State<Fallback>();
}

}  // namespace pinloop
