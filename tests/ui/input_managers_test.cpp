/*
 * Feeds touches, drags and back presses to the input managers and checks what their listeners
 * hear. Both managers sit on one camera object that the fixture builds. Listeners and patterns
 * append their notes to a shared string, which is emptied whenever it is read, so each expectation
 * covers only what came since the last one. The cases cover event order, debouncing, gesture
 * matching and the ownership of patterns.
 */
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/runtime/time.h"
#include "support/game_test.h"
#include "ui/input/input_manager.h"
#include "ui/input/input_pattern_manager.h"

namespace pinloop {
namespace {

class InputManagersTest : public GameTest {
protected:
    InputManagersTest() {
        object_.tag = Camera::kMainTag;
        // The camera stands off the origin, yet the touch events are expected to carry the x that
        // was pressed, 1 and 2.
        object_.transform().SetPosition({3, 4, -10});
        object_.AddComponent<Camera>();
        object_.AddComponent<InputManager>();
        object_.AddComponent<InputPatternManager>();
        Advance(1);
    }

    // A digit is the middle of that cell, and anything else a place between cells.
    static Vec2 PointOf(char place) {
        // '5' gives cell 4, column 1 and row 1, so 1.5 thirds of each side: the middle of the
        // screen. A '.' gives a negative cell and so the corner where four cells meet.
        const int cell = place - '1';
        if (cell < 0 || cell > 8) return Screen::Size() / 3.0f;
        return (Vec2(cell % 3, cell / 3) + 0.5f) * Screen::Size() / 3.0f;
    }

    void Register(const std::string& pattern, const Owner& owner, const std::string& note) {
        InputPatternManager::RegisterPattern(pattern, owner, [this, note] { heard_ += note; });
    }

    // The path must not be empty, since its first place is also where the touch begins. Returning
    // the notes clears them for the next drawing.
    std::string Draw(std::string_view path) {
        Press(PointOf(path.front()));
        for (const char place : path) MoveTo(PointOf(place));
        Release();
        return std::exchange(heard_, "");
    }

    SceneObject& object_ = SceneObject::Create("Input");
    std::string heard_;
};

TEST_F(InputManagersTest, TouchesBecomeEventsUnlessTimeStands) {
    const auto note = [this](const char* what) {
        return [this, what](Vec3 at) { heard_ += what + std::to_string(static_cast<int>(at.x)) + " "; };
    };
    InputManager::onMouseDown().Add(object_, note("down"));
    InputManager::onMousePress().Add(object_, note("press"));
    InputManager::onMouseDrag().Add(object_, note("drag"));
    InputManager::onMouseUp().Add(object_, note("up"));
    Press({1, 0});
    Step();
    MoveTo({2, 0});
    Release();
    // Each press carries x 1, even the one just before the drag to 2; the up carries the place of
    // release.
    EXPECT_EQ(std::exchange(heard_, ""), "down1 press1 drag1 press1 press1 drag2 up2 ");

    Time::SetTimeScale(0);
    // The listeners above are still attached, so the empty result covers plain touch events as
    // well as gestures.
    EXPECT_EQ(Draw("15"), "");
}

TEST_F(InputManagersTest, TheBackKeyIsDebounced) {
    int escapes = 0;
    InputManager::onEscape().Add(object_, [&escapes] { ++escapes; });
    // The third press comes 0.7 s after the first one counted but only 0.2 s after the ignored
    // one, so an ignored press must not restart the wait.
    for (const auto& [wait, total] : {std::pair(0.0f, 1), {0.5f, 1}, {0.2f, 2}, {0.7f, 3}}) {
        Advance(wait);
        PressBack();
        EXPECT_EQ(escapes, total);
    }
    Advance(1);
    // A full second has passed, so it is the reset alone that keeps the next press from counting.
    InputManager::Instance().ResetAndroidEscapeKeyState();
    PressBack();
    EXPECT_EQ(escapes, 3);
}

TEST_F(InputManagersTest, AGestureMustBeginAndEndOnACell) {
    for (const char* pattern : {"159", "15", "727"}) Register(pattern, object_, pattern);
    // Leaving the cells midway and returning to 5 does not spoil "15", a cell may be visited
    // twice, and "951" shows that direction matters.
    const std::pair<const char*, const char*> cases[] = {{"159", "159"}, {"15.5", "15"}, {"727", "727"},
                                                         {".159", ""},   {"159.", ""},   {"951", ""}};
    for (const auto& [path, expected] : cases) EXPECT_EQ(Draw(path), expected) << path;
}

TEST_F(InputManagersTest, APatternStaysWithItsFirstOwnerAndDiesWithTheManager) {
    SceneObject& other = SceneObject::Create("Other");
    Register("12", object_, "first");
    Register("12", other, "second");
    // Neither the second registration nor an unregistration by someone who is not the owner may
    // disturb the first entry.
    InputPatternManager::UnRegisterPattern("12", other);
    EXPECT_EQ(Draw("12"), "first");
    InputPatternManager::UnRegisterPattern("12", object_);
    Register("12", other, "second");
    EXPECT_EQ(Draw("12"), "second");

    // The pattern "12" is still registered here, so the manager's end must drop it along with its
    // own mouse listener.
    InputPatternManager::Instance().Destroy();
    Step();
    EXPECT_TRUE(InputManager::onMouseUp().empty());
    EXPECT_EQ(Draw("12"), "");
}

}  // namespace
}  // namespace pinloop
