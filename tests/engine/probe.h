// A component that writes down the hooks that it gets and runs whatever a test hangs on them.
#pragma once

#include "engine/scene/world.h"

namespace pinloop {

// The journal is borrowed and may be null; a test that passes one must keep it alive for as long
// as the probe can still get hooks. Without one, only the update count and the callback work.
class Probe final : public Component {
public:
    // SendMessage finds methods by the names given here, so the scene tests depend on these
    // strings.
    static void Describe(TypeInfo& type) {
        type.Method("Note", &Probe::Note)
            .Method("CoNoteLater", &Probe::CoNoteLater)
            .Property("friend", &Probe::other);
    }

    explicit Probe(std::vector<std::string>* journal = nullptr) : journal_(journal) {}

    void Note(const std::string& what) {
        if (journal_) journal_->push_back(name() + "." + what);
    }

    // The text is taken by value because the routine's frame has to hold it across the wait; a
    // reference could dangle by the next frame.
    Routine CoNoteLater(std::string what) {
        co_await NextFrame{};
        Note(what);
    }

    Action onUpdate;
    Ref<SceneObject> other;
    int updates = 0;

private:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }
    // Points the link at the copied object if its target was copied too; a target outside the copy
    // stays as it is.
    void OnCopied(const CopyMap& copies) override { copies.Relink(other); }
    void Update() override {
        // Counted before the callback runs, so a callback sees 1 in the first update.
        ++updates;
        if (onUpdate) onUpdate();
    }

    std::vector<std::string>* journal_;
};

}  // namespace pinloop
