// Handles that read as null once their object is gone, and callbacks that die with their owner.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <stdexcept>

namespace pinloop {

using Action = std::function<void()>;

// The base of everything that a `Ref` can point to and that can own a callback. A copy has a life of its own.
class Trackable {
public:
    Trackable() = default;
    Trackable(const Trackable&) {}
    Trackable& operator=(const Trackable&) = delete;
    virtual ~Trackable() = default;

    std::weak_ptr<void> life() const { return life_; }

protected:
    // Turns every handle null ahead of the destructor.
    void EndLife() { life_.reset(); }

private:
    std::shared_ptr<void> life_ = std::make_shared<char>();
};

class MissingObject final : public std::runtime_error {
public:
    MissingObject() : std::runtime_error("The object does not exist or has been destroyed.") {}
};

// A non-owning handle. `->` and `*` on a null one throw `MissingObject`, which the frame loop logs.
// `T` may be an interface, as long as the object behind it is `Trackable`.
template <class T>
class Ref final {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* object) : object_(object) {
        if (object) life_ = dynamic_cast<const Trackable&>(*object).life();
    }

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& object) : Ref(&object) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : Ref(other.get()) {}

    T* get() const { return life_.expired() ? nullptr : object_; }
    explicit operator bool() const { return !life_.expired(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (life_.expired()) throw MissingObject();
        return *object_;
    }

    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    T* object_ = nullptr;
    std::weak_ptr<void> life_;
};

// Whose life a subscription, a tween or a callback shares. Pass `this`, an object or a `Ref`.
class Owner final {
public:
    Owner(const Trackable* object) : object_(object), mortal_(true) {}
    Owner(const Trackable& object) : Owner(&object) {}
    template <class T>
    Owner(const Ref<T>& object) : Owner(dynamic_cast<const Trackable*>(object.get())) {}

    // For callbacks that capture nothing that can die before the engine does.
    static Owner Nobody() { return {}; }

    bool alive() const { return !mortal_ || object_; }
    bool operator==(const Owner&) const = default;

private:
    Owner() = default;

    Ref<const Trackable> object_;
    bool mortal_ = false;
};

// Wraps a callback so that calling it does nothing once `owner` is gone.
template <class Callback>
auto Guarded(Owner owner, Callback callback) {
    return [owner = std::move(owner), callback = std::move(callback)](auto&&... arguments) {
        if (owner.alive()) callback(std::forward<decltype(arguments)>(arguments)...);
    };
}

}  // namespace pinloop
