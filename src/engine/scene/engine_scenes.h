// Engine scenes: named sets of root objects that are loaded and unloaded as a whole.
#pragma once

#include <memory>
#include <string>

#include "engine/core/ref.h"

namespace pinloop {

enum class LoadMode { Single, Additive };

// A load under way. `co_await` waits for its end.
class SceneLoad final {
public:
    // Where the progress stops while the activation is held.
    static constexpr float kLoadedProgress = 0.9f;

    struct Status {
        float progress = 0;
        bool allowActivation = true;
        bool done = false;
    };

    explicit SceneLoad(std::shared_ptr<Status> status) : status_(std::move(status)) {}

    float progress() const { return status_->progress; }
    bool isDone() const { return status_->done; }
    void SetAllowActivation(bool allow) const { status_->allowActivation = allow; }

private:
    std::shared_ptr<Status> status_;
};

class EngineScenes final {
public:
    // `build` creates the scene's objects. They wake together, parents first, when it has returned.
    static void Register(std::string name, Action build);
    static bool Exists(const std::string& name);

    // The scene appears at the start of a later frame. `Single` replaces every loaded scene and makes the new
    // one active. An unknown name is logged, and its load ends without a scene.
    static SceneLoad Load(std::string name, LoadMode mode = LoadMode::Single);
    // A scene can be loaded twice over; this unloads the older one.
    static void Unload(const std::string& name);
    static bool IsLoaded(const std::string& name);

    // The scene that new root objects join.
    static std::string Active();
    static void SetActive(const std::string& name);

    // The engine's own: moves the loads on.
    static void Advance();
    static bool AnyPending();
};

}  // namespace pinloop
