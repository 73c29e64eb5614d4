#include <fmt/format.h>

#include "engine/render/camera.h"
#include "engine/render/text_mesh.h"
#include "screens/menu_test.h"
#include "ui/items/sprite_ui_item.h"
#include "ui/scene/scene.h"

namespace pinloop {
namespace {

// A note lies under its row's button until that is hidden.
bool IsCovered(const TextMesh& text) {
    return text.name() == "note" && !text.object().parent()->GetComponentsInChildren<SpriteUIItem>().empty();
}

class MenuLooksTest : public MenuTest, public testing::WithParamInterface<Vec2i> {
protected:
    // No text of the front screen or popup may cross another, or leave the view at the top or the bottom.
    void Inspect(const std::string& name, float settleSeconds = 2) {
        Advance(settleSeconds);
        SaveScreenshot(fmt::format("{}_{}", name, GetParam().x));
        SceneObject* front = Scene::IsPopupOpen() ? Scene::CurrentPopup() : Scene::CurrentScene();
        const Rect view = Scene::GetCamera(front)->worldRect();
        std::vector<Rect> taken;
        for (const TextMesh* text : front->GetComponentsInChildren<TextMesh>()) {
            if (text->text().empty() || IsCovered(*text)) continue;
            const Rect area{text->bounds().min, text->bounds().max};
            EXPECT_TRUE(area.min.y > view.min.y && area.max.y < view.max.y) << name << ": " << text->text();
            for (const Rect& other : taken) {
                const Vec2 shared = area.Intersection(other).size();
                EXPECT_EQ(shared.x * shared.y, 0) << name << ": " << text->text();
            }
            taken.push_back(area);
        }
    }

    void InspectPopup(const std::string& popup) {
        Scene::ShowPopup(popup);
        Inspect(popup);
        Scene::ClosePopup(popup);
        Settle();
    }
};

TEST_P(MenuLooksTest, TextsHaveRoom) {
    screenSize = GetParam();
    // The longest layouts: those of the EU and of the store that restores by a button.
    config.device.country = "DE";
    settings["app.storeType"] = std::string("AppleStore");
    BootInto("IntroScene", Cleared(8 * 30 + 21));
    Inspect("title");
    for (const char* popup : {"StorePopup", "DailyRewardPopup", "SettingsPopup", "StoreUpdatePopup"}) {
        InspectPopup(popup);
    }
    // The nine coins rise from the balance past the note that takes the button's place.
    Scene::ShowPopup("StorePopup");
    Settle();
    Click("btnItem|reward");
    WatchVideo();
    Inspect("StorePopup_free_coins", 0.45f);
    Scene::ClosePopup("StorePopup");
    Settle();
    Click("btnPackages");
    Inspect("packs");
    Drag(Vec2(screenSize) * 0.6f, Vec2(screenSize) * Vec2(0.2f, 0.6f));
    Inspect("packs_second_page");
    Click("btnPack8");
    Inspect("levels");
}

INSTANTIATE_TEST_SUITE_P(Sizes, MenuLooksTest,
                         testing::Values(Vec2i(540, 960), Vec2i(1080, 2400), Vec2i(900, 1200)));

}  // namespace
}  // namespace pinloop
