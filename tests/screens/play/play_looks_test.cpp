// Opens everything of the play screen on three shapes of screen. PINLOOP_SCREENSHOTS keeps the pictures.
#include <fmt/format.h>

#include "engine/render/camera.h"
#include "engine/render/text_mesh.h"
#include "puzzle/flow/selection.h"
#include "screens/message/message_popup_handler.h"
#include "screens/packs/package_scene_handler.h"
#include "screens/play/play_test.h"
#include "ui/items/sprite_ui_item.h"
#include "ui/scene/scene.h"

namespace pinloop {
namespace {

// The parameter is the size of the screen. Every test runs once for each shape and compares no
// pictures: Look checks the layout by its bounds.
class PlayLooks : public PlayTest, public testing::WithParamInterface<Vec2i> {
protected:
    // Set in the constructor because the size must be in place before a test body boots the game.
    PlayLooks() { screenSize = GetParam(); }

    // Every text and button is inside the view, and no two texts overlap.
    void Look(const std::string& name) {
        // The width keeps the pictures of the three shapes apart, so no two shapes may share one.
        SaveScreenshot(fmt::format("{}_{}", name, screenSize.x));
        // An open popup is judged alone, with its own camera. The scene behind it may well be
        // covered by it.
        SceneObject& front = Scene::IsPopupOpen() ? *Scene::CurrentPopup() : *Scene::CurrentScene();
        const Rect view = Scene::GetCamera(&front)->worldRect();
        const auto inView = [&](const Bounds& box) {
            // Two opposite corners inside the view mean that the whole box is inside.
            return view.Contains(box.min) && view.Contains(box.max);
        };
        for (const SpriteUIItem* button : front.GetComponentsInChildren<SpriteUIItem>()) {
            EXPECT_TRUE(inView(Scene::GetRenderBound(button->object()))) << name << ' ' << button->name();
        }
        std::vector<Rect> taken;
        for (const TextMesh* text : front.GetComponentsInChildren<TextMesh>()) {
            const Rect area{text->bounds().min, text->bounds().max};
            EXPECT_TRUE(inView(text->bounds())) << name << ' ' << text->text();
            // Each text is held against those before it, so every pair is compared once. Texts
            // that only touch share an area of zero and pass.
            for (const Rect& other : taken) {
                const Rect shared = area.Intersection(other);
                EXPECT_EQ(shared.width() * shared.height(), 0) << name << ' ' << text->text();
            }
            taken.push_back(area);
        }
    }
};

TEST_P(PlayLooks, LevelsAndClears) {
    // 349 cleared levels lead to level 20 of pack 11, a milestone, so the clear brings the star
    // and its coin.
    BootAfter(349);
    DrawMoves(9);
    Advance(0.3f);
    Look("play");
    // Just the price of one hint, so it is shown without an offer.
    SetCoins(3);
    Click("btnHint");
    Advance(0.2f);
    Look("hint");
    ClearLevel();
    Advance(1.9f);
    Look("milestone_star");
    Advance(2);
    Look("milestone");
    Click("btnClear");
    Back();
    Look("pause");
    Click("btnContinue");
    Click("btnUndo");
    Advance(1);
    ClearLevel();
    Advance(2);
    Look("clear");
    Back();

    // These packs open with a lesson on their first level.
    for (const int pack : {0, 2, 4}) {
        Selection::Get().selectPackageIdx = pack;
        GoTo(PlaySceneHandler::kName, 1);
        Advance(0.9f);
        Look(fmt::format("tutorial{}", pack));
    }
    // The loop ends on the first level of pack 4, which was cleared long ago, so this popup is the
    // one for a replay.
    ClearLevel();
    Advance(2);
    Look("replay");
}

TEST_P(PlayLooks, MessagesAndTimeAttack) {
    BootAfter(4);
    // Counts through the enum's numbers, so it relies on them having no gaps. A type added after
    // KNOTFIELD_CP2 would not be looked at until the bound is moved.
    for (int type = 0; type <= static_cast<int>(POPUP_TYPE::KNOTFIELD_CP2); ++type) {
        // Empty until the callback has run, and new for each type, so an answer from the type
        // before cannot pass for this one.
        std::optional<CLICK_INFO> answer;
        MessagePopupHandler::Ask({.type = static_cast<POPUP_TYPE>(type), .packIdx = 4},
                                 [&](const PopupParam& param) { answer = param.clickInfo; });
        Settle();
        Look(fmt::format("message{}", type));
        Back();
        EXPECT_EQ(answer, CLICK_INFO::CLOSE);
    }
    Scene::ShowPopup("ExitPopup");
    Settle();
    Look("exit");
    Back();

    PackageSceneHandler::StartTimeAttack();
    Await(MessagePopupHandler::kName);
    Click("btnCenter");
    Look("time_attack");
    // Only the ends of a run are looked at, its first level and its last.
    for (const int cleared : {0, Selection::timeAttackMaxLevel - 1}) {
        Selection::Get().timeAttackIdx = cleared;
        // ClearLevel does not serve here, as it waits for "ClearPopup" and a time attack ends in a
        // popup of its own.
        DrawAnswer(*this, board());
        Await("TimeAttackClearPopup");
        Advance(2);
        Look(fmt::format("time_attack_result{}", cleared));
        Click("btnRetry");
        Click("btnCenter");
    }
    // The bonus rises from the clock past the level's number.
    Await("TimeAttackClearPopup");
    // No line was drawn since the last retry, so this popup comes from the run ending by itself.
    // The video lets the run go on.
    Click("btnReward");
    WatchVideo();
    Advance(0.6f);
    Look("time_attack_continued");
}

TEST_P(PlayLooks, CoinsFromAVideoRiseClearOfTheLongestName) {
    // Eight full packs and 21 levels more lead to level 22 of pack 8, so a two-digit number
    // follows the name. With 1 coin the hint has to offer the video.
    BootAfter(8 * 30 + 21);
    SetCoins(1);
    Click("btnHint");
    Settle();
    Click("btnRight");
    WatchVideo();
    // Catches the coins while they are still rising past the label.
    Advance(1.4f);
    Look("video_coins");
}

// In width to height these are 9:16, the narrow 9:20 and the broad 3:4.
INSTANTIATE_TEST_SUITE_P(Screens, PlayLooks,
                         testing::Values(Vec2i{540, 960}, Vec2i{1080, 2400}, Vec2i{900, 1200}));

}  // namespace
}  // namespace pinloop
