// The lessons on the first level of the packs that bring a new rule.
#pragma once

#include "engine/scene/component.h"

namespace pinloop {

class PlaySceneHandler;
class TextMesh;

class Tutorial final : public Component {
public:
    Tutorial(PlaySceneHandler& screen, SceneObject& panel, TextMesh& text);

    // The hint finger repeats for as long as this holds.
    bool onTutorial() const { return !lesson_.isDone(); }
    // Does nothing for a level without a lesson.
    void Begin(int pack, int level);
    // Also takes the text away, which otherwise stays for the rest of the level.
    void End();

private:
    Routine CoTutorial(bool endsAtFirstDot);

    Ref<PlaySceneHandler> screen_;
    Ref<SceneObject> tutoObj_;
    Ref<TextMesh> txtTutorial_;
    RoutineHandle lesson_;
};

}  // namespace pinloop
