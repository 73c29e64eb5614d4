/*
 * Teaches a pack's rule on its first level, with a text on a panel and the hint finger playing
 * over and over. Begin picks the lesson by pack and starts CoTutorial, which looks at the board
 * once a frame until the level is cleared or, in some lessons, the first dot is clicked.
 */
#include "screens/play/tutorial.h"

#include "engine/render/text_mesh.h"
#include "puzzle/board/board.h"
#include "screens/director/director.h"
#include "screens/play/hint_finger.h"
#include "screens/play/play_scene_handler.h"

namespace pinloop {
namespace {

// With ASET the lessons fall on packs 0, 2 and 4, otherwise on 0, 1 and 2.
constexpr int kDashPack = Director::ASET ? 2 : 1;
constexpr int kArrowPack = Director::ASET ? 4 : 2;

struct Lesson {
    int pack;
    std::string_view text;
};

constexpr std::array kLessons{
    Lesson{0, "Connect all the points\n at once"},
    Lesson{kDashPack, "The dash line must be\n filled twice."},
    Lesson{kArrowPack, "The line with the arrow\n Stroke is possible\n only in that direction"},
};

}  // namespace

Tutorial::Tutorial(PlaySceneHandler& screen, SceneObject& panel, TextMesh& text)
    : screen_(screen), tutoObj_(panel), txtTutorial_(text) {}

void Tutorial::Begin(int pack, int level) {
    const auto* lesson = std::ranges::find(kLessons, pack, &Lesson::pack);
    if (level != PlaySceneHandler::START_LEVEL || lesson == kLessons.end() || screen_->board->hints().empty())
        return;
    txtTutorial_->SetText(lesson->text);
    tutoObj_->SetActive(true);
    screen_->ShowMan(false);
    // Nothing distracts from the very first level.
    if (pack == 0) screen_->ScaleBars(0);
    // In the dash pack the finger goes on past the first dot, until the level is cleared.
    lesson_ = StartRoutine(CoTutorial(pack != kDashPack));
}

void Tutorial::End() {
    lesson_.Stop();
    tutoObj_->SetActive(false);
}

Routine Tutorial::CoTutorial(bool endsAtFirstDot) {
    screen_->hintFinger->Play();
    for (;;) {
        co_await NextFrame{};
        if (screen_->board->clearCondition()) co_return;
        if (endsAtFirstDot && screen_->IsClickDot()) break;
        // Plays again only once the last showing is over; a call in each frame would keep starting
        // it afresh.
        if (!screen_->hintFinger->onActiveHint()) screen_->hintFinger->Play();
    }
    // Brings back the bars that Begin scaled to nothing for pack 0.
    screen_->ScaleBars(1);
}

}  // namespace pinloop
