// The bases of classes of which one instance serves the whole game.
#pragma once

#include "engine/runtime/log.h"
#include "engine/runtime/state.h"
#include "engine/scene/world.h"

namespace pinloop {

// A component: the one placed in the scene, or else a temporary one made on first use. A second one removes
// itself when it wakes.
template <class T>
class SceneSingleton : public Component {
public:
    static T& Instance() {
        Ref<T>& instance = State<Slot>().instance;
        if (!instance) instance = World::FindComponent<T>();
        if (!instance) instance = CreateTemporary();
        return *instance;
    }

    bool IsValid() const { return &Instance() == this; }
    // Lets a caller say that it only wants the instance to exist.
    void Idle() const {}

protected:
    void Awake() override {
        Ref<T>& instance = State<Slot>().instance;
        if (instance && instance.get() != this) {
            Log::Error("Destory for SceneSingleton<" + TypeName(typeid(T)) + ">");
            Destroy();
            return;
        }
        instance = static_cast<T*>(this);
        Init();
    }

    void OnApplicationQuit() override { State<Slot>().instance = nullptr; }
    virtual void Init() {}

private:
    struct Slot {
        Ref<T> instance;
    };

    static T& CreateTemporary() {
        const std::string type = TypeName(typeid(T));
        Log::Warning("No instance of " + type + ", a temporary one is created.");
        return SceneObject::Create("Temp Instance of " + type).template AddComponent<T>();
    }
};

// A plain class, made on first use.
template <class T>
class Singleton {
public:
    static T& Instance() { return State<T>(); }
};

}  // namespace pinloop
