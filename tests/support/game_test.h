// The fixtures that tests derive from.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/test_game.h"

namespace pinloop {

// The test sets up what it needs and calls `Start` itself.
class UnstartedGameTest : public testing::Test, public TestGame {
protected:
    // Quits while the members of the derived fixture, which the game may refer to, still exist.
    void TearDown() override { Quit(); }
};

// Begins with an empty, running engine.
class GameTest : public UnstartedGameTest {
protected:
    GameTest() { Start(); }
};

// Matches a Vec2 or Vec3 within a tolerance.
MATCHER_P2(IsNear, expected, tolerance, "") { return glm::distance(arg, expected) <= tolerance; }
MATCHER_P(IsNear, expected, "") { return glm::distance(arg, expected) <= 1e-3f; }

}  // namespace pinloop

namespace glm {
inline void PrintTo(const vec2& v, std::ostream* out) { *out << '(' << v.x << ", " << v.y << ')'; }
inline void PrintTo(const vec3& v, std::ostream* out) {
    *out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}
}  // namespace glm
