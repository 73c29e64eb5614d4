/*
 * Checks how a change of theme by name reaches text, sprites and buttons, and how lookups behave
 * when a theme or collection is lacking. The fixture loads two themes into the shared ZTTheme
 * instance, and each themed component is given its own entries under the same names. A theme
 * without an entry leaves the component as it was.
 */
#include "engine/render/camera.h"
#include "support/game_test.h"
#include "ui/items/sprite_color_up_down.h"
#include "ui/themes/theme_components.h"
#include "ui/themes/zt_theme.h"

namespace pinloop {
namespace {

class ThemeTest : public GameTest {
protected:
    ThemeTest() {
        // Overwrites the shared instance through the reference, so components that ask for the
        // instance see these themes. Day has two collections and night has one, which leaves the
        // second without a counterpart.
        themes = ZTTheme(R"({"themeInfos": [
            {"themeName": "day", "collections": [{"tile": "ui/tile_open"}, {}]},
            {"themeName": "night", "collections": [{"tile": "ui/tile_locked"}]}]})");
    }

    // `configure` runs before the component wakes.
    template <class Themed, class Configure>
    static Themed& Add(Configure configure) {
        // The themed component is added before configure adds its siblings, such as the sprite or
        // text, so it cannot count on them until it wakes.
        const auto build = [&](SceneObject& object) { configure(object, object.AddComponent<Themed>()); };
        return *SceneObject::Build("themed", nullptr, build).template GetComponent<Themed>();
    }

    auto Collection(size_t theme, size_t position) const {
        // A wrong index throws here instead of reading past the end.
        return themes.themeInfos.at(theme).collections.at(position);
    }

    ZTTheme& themes = ZTTheme::Instance();
};

TEST_F(ThemeTest, AnObjectFollowsTheThemesThatItHasEntriesForAlsoWhileHidden) {
    auto& themed = Add<ZTThemeText>([](SceneObject& object, ZTThemeText& text) {
        object.transform().SetLocalPosition({1, 1, 0});
        object.AddComponent<TextMesh>();
        text.useOffset = true;
        ThemeItem& day = text.AddItem("day");
        day.color = Colors::kRed;
        day.offset = {2, 0};
        text.AddItem("night").enabled = false;
    });
    EXPECT_EQ(themed.GetColor(), Colors::kRed);
    themed.SetColor(Colors::kBlue);
    // Day is already in force, so choosing it again must not repaint: the blue set by hand
    // survives. Night then hides the object through its disabled entry, and dusk, which has no
    // entry, keeps it hidden.
    ZTThemeHelper::SetThemeName("day");
    ZTThemeHelper::SetThemeName("night");
    ZTThemeHelper::SetThemeName("dusk");
    EXPECT_FALSE(themed.object().activeSelf());
    EXPECT_EQ(themed.GetColor(), Colors::kBlue);

    ZTThemeHelper::SetThemeName("day");
    EXPECT_TRUE(themed.object().activeSelf());
    EXPECT_EQ(themed.GetColor(), Colors::kRed);
    // The offset of 2 is added to the original x of 1. Applying day a second time must not add it
    // again, which would give 5.
    EXPECT_EQ(themed.transform().localPosition(), Vec3(3, 1, 0));

    themed.object().Destroy();
    Step();
    // The destroyed text must no longer be told about theme changes.
    ZTThemeHelper::SetThemeName("night");
    EXPECT_THAT(Errors(), testing::IsEmpty());
}

TEST_F(ThemeTest, ASpriteKeepsItsNameInTheNewCollection) {
    auto& themed = Add<ZTThemeSprite>([&](SceneObject& object, ZTThemeSprite& sprite) {
        object.AddComponent<Sprite>();
        ThemeItemSprite& day = sprite.AddItem("day");
        day.collection = Collection(0, 0);
        day.spriteName = "tile";
        // No sprite name is given for night, so the name tile is kept and looked up in night's
        // collection.
        sprite.AddItem("night").collection = Collection(1, 0);
    });
    themes.SetThemeName("night");
    EXPECT_EQ(themed.object().GetComponent<Sprite>()->picture()->name(), "ui/tile_locked");
    SceneObject::Create("Camera").AddComponent<Camera>();
    SaveScreenshot("theme_night");

    const ThemeItem plain;
    // A plain item is not a sprite item, so its slot becomes null while the others keep their
    // places. Changing the theme must step over that gap.
    themed.SetThemeItems({&plain, themed.ThemeItems()[1]});
    EXPECT_THAT(themed.ThemeItems(), testing::ElementsAre(nullptr, testing::NotNull()));
    EXPECT_TRUE(themed.Change("night"));
}

TEST_F(ThemeTest, AButtonIsRepaintedWithItsNewUpColor) {
    auto& themed = Add<ZTThemeColorUpDown>([](SceneObject& object, ZTThemeColorUpDown& button) {
        object.AddComponent<Sprite>();
        object.AddComponent<SpriteColorUpDown>();
        ThemeItemColorUpDown& night = button.AddItem("night");
        night.color = Colors::kBlue;
        night.downColor = Colors::kRed;
    });
    themes.SetThemeName("night");
    // The up colour is painted straight onto the sprite, without waiting for a press. The down
    // colour is stored for the next one.
    EXPECT_EQ(themed.object().GetComponent<Sprite>()->color, Colors::kBlue);
    EXPECT_EQ(themed.object().GetComponent<SpriteColorUpDown>()->downColor, Colors::kRed);
}

TEST_F(ThemeTest, ACollectionWithoutACounterpartStays) {
    EXPECT_EQ(themes.GetCollection("night", Collection(0, 0)), Collection(1, 0));
    // Night has nothing at position 1, so the collection itself comes back, as it does for an
    // unknown theme. The four lookups log a single message.
    EXPECT_EQ(themes.GetCollection("night", Collection(0, 1)), Collection(0, 1));
    EXPECT_EQ(themes.GetCollection("dusk", Collection(0, 0)), Collection(0, 0));
    EXPECT_EQ(themes.GetCollection("night", nullptr), nullptr);
    EXPECT_EQ(Logged("Can't find pair theme collection."), 1);
}

TEST_F(ThemeTest, UnreadableSettingsGiveNoThemes) {
    // Broken JSON, a wrong outer type and one bad entry among good ones. The last shows that a
    // text is rejected as a whole, since even its valid day is not kept. Each logs one error.
    for (const char* text : {"{", "[]", R"({"themeInfos": [{"themeName": "day"}, 3]})"}) {
        EXPECT_FALSE(ZTTheme(text).ContainsTheme("day")) << text;
    }
    EXPECT_EQ(Errors().size(), 3u);
}

}  // namespace
}  // namespace pinloop
