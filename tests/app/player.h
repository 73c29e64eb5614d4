// The game as the program starts it, and a player who has nothing but a finger: no back key, no shortcuts.
#pragma once

#include "screens/whole_game.h"

namespace pinloop {

class Board;

// A step that finds no way on throws, and says where it was stuck.
class PlayerTest : public WholeGameTest {
protected:
    static Board& board();

    // Dismisses sheets, the consent dialog and popups, until a screen takes touches with nothing in front.
    void GetToBareScreen();
    // Dismisses everything but that popup.
    void GetToPopup(std::string_view popup);
    // From any screen, by the buttons that lead back.
    void GoToTitle();
    // From the title.
    void OpenFirstLevel();
    // Finds a solution of its own to the level on the board, and draws it.
    void Solve();
    // Waits for a button that comes late, and taps it.
    void TapWhenShown(std::string_view button);

    // Of the stored keys, those that a gift from outside could overwrite.
    static std::vector<std::string> UnprotectedKeys();

private:
    void DismissUntil(const std::function<bool()>& arrived);
    void DismissWhatIsInFront();
    void Follow(std::string_view button, std::string_view toScreen);
    [[noreturn]] void GiveUp(std::string_view why);
};

}  // namespace pinloop
