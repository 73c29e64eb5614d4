// The whole game, headless, with the steps that journeys through it are made of.
#pragma once

#include <map>
#include <string>
#include <variant>

#include "support/game_test.h"

namespace pinloop {

// A test fails when it leaves an error or a failed assertion in the log; `ClearLog` drops expected ones.
class WholeGameTest : public UnstartedGameTest {
protected:
    using Stored = std::map<std::string, std::variant<int, std::string>>;

    // The stored progress of a player who has cleared that many levels, in order.
    static Stored Cleared(int levels);

    // A fresh install: it stops at the consent dialog.
    void Launch();
    // A player who has agreed to the terms and has those preferences; it ends on the first screen.
    void Boot(const Stored& stored = {});
    // A screen is up, nothing opens or closes, and the screen or its popup takes touches.
    static bool TakesTouches();
    // Waits until that is so, or a sheet is up.
    void Settle();

    // Each settles afterwards. A name is looked up in the current popup, or else in the current screen.
    void Click(std::string_view nameOrPath);
    // Waits until the back key counts again.
    void Back();
    // Taps the back button of each screen on the way from a level to the title, until that screen is up.
    void WalkBackTo(const std::string& screen);
    // Changes screens without a touch, to get to where a test begins.
    void GoTo(const std::string& screen, Any param = {});
    // For the video that is starting.
    void WatchVideo();
    void SkipVideo();

    // Empty when there is none.
    static std::string ScreenName();
    static std::string PopupName();
    // Active or not; looked up like the name of a click. Throws when there is none.
    static SceneObject& Part(std::string_view nameOrPath);
    static bool Shows(std::string_view nameOrPath) { return Part(nameOrPath).activeInHierarchy(); }
    // Of the part's first text.
    static std::string TextOf(std::string_view nameOrPath);

    static int Coins();
    // Saves them too.
    static void SetCoins(int count);
    // The analytics events whose names start so, each as "name v1=… v2=…".
    std::vector<std::string> Events(std::string_view prefix) const;

    void TearDown() override;
};

}  // namespace pinloop
