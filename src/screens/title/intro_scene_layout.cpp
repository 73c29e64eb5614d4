/*
 * Builds the objects of the title screen and hands the handler references to some of them.
 * AddIntroScene creates the handler first, because the helpers hang their objects under it and
 * several fill its Ref fields as they go. Objects that get no field, such as the link buttons,
 * carry only a name here, so a renamed one must be renamed wherever it is looked up.
 */
#include "screens/title/intro_scene_layout.h"

#include "screens/menu/menu_widgets.h"
#include "screens/title/intro_scene_handler.h"
#include "ui/layout/banner_anchor.h"
#include "ui/layout/edge_anchor.h"
#include "ui/layout/member.h"

namespace pinloop {
namespace {

constexpr Vec3 kLogoAt{0, 4.2f, 0};
constexpr Color kShineColor = Color::Hex(0x8f9bff, 0.2f);
constexpr float kDistantSignAlpha = 0.4f;
constexpr float kLinksY = -8.3f;

// The shine is centred on the logo but lies at z 1, as the two signs do, while the logo itself
// stays at z 0. Only the shine's transform is kept for the handler.
void AddLogo(IntroSceneHandler& screen) {
    Sprite& shine = AddPicture(screen.object(), "shine", "rewards/shine", kLogoAt + Vec3(0, 0, 1), 15);
    shine.color = kShineColor;
    screen.shineTr = shine.transform();
    AddPicture(screen.object(), "leo", "signs/leo", {2.4f, 7, 1}, 3).color.a = kDistantSignAlpha;
    AddPicture(screen.object(), "scorpio", "signs/scorpio", {-3.6f, 1, 1}, 2.6f).color.a = kDistantSignAlpha;

    Sprite& logo = AddPicture(screen.object(), "logoImg", "brand/logo", kLogoAt, 10.4f);
    // The touch area takes the logo's own size, so it follows if the picture is resized.
    MakeButton(logo.object(), logo.size());
}

void AddStartButton(IntroSceneHandler& screen) {
    const ButtonParts start =
        AddButton(screen.object(), "btnStart", {0, -1.7f, 0},
                  {.text = "Continue", .icon = "icons/play", .size = {7.4f, 2.4f}, .textSize = 1});
    screen.sprContinue = start.label.object();
    screen.sprContinue->SetName("sprContinue");
    // The clone shares the first caption's parent, place and style, so the two captions lie on top
    // of each other and differ only in name and text. Style the first one before this line, or the
    // second will not match.
    screen.sprNewGame = screen.sprContinue->Clone(&start.object);
    screen.sprNewGame->SetName("sprNewGame");
    screen.sprNewGame->GetComponent<TextMesh>()->SetText("New Game");
}

// The handler places the ornaments, each of which lies outwards of its position.
void AddRedirect(IntroSceneHandler& screen) {
    SceneObject& line = screen.object().AddChild("redirect", {0, -3.5f, 0});
    screen.txtRedirect =
        AddLabel(line, "txtRedirect", "", {0.05f, 0, 0}, {.size = 0.52f, .color = look::kGold});
    const auto addOrnament = [&line](std::string name, float angle) -> SceneObject& {
        Sprite& ornament = AddPicture(line, std::move(name), "ui/ornament", {0, 0, 0}, 0.8f);
        // The pivot is the picture's right end, so at angle 0 it reaches left of its position, and
        // at 180 it swings round that end and reaches right.
        ornament.SetPivot(Pivot::kRight);
        ornament.transform().SetLocalAngle(angle);
        return ornament.object();
    };
    screen.leftClose = addOrnament("leftClose", 0);
    screen.rightClose = addOrnament("rightClose", 180);
}

void AddLinks(IntroSceneHandler& screen) {
    // The links hang from an anchor at the bottom edge rather than from the screen itself. Their
    // centres are 2.4 apart and they are 1.9 wide, which leaves 0.5 between neighbours.
    SceneObject& bottom = EdgeAnchor::Add(screen.object(), "bottom", Pivot::kBottom);
    AddRoundButton(bottom, "btnLeaderboard", {-2.4f, kLinksY, 0},
                   {.icon = "icons/leaderboard", .diameter = 1.9f});
    AddRoundButton(bottom, "btnAchievement", {0, kLinksY, 0}, {.icon = "icons/trophy", .diameter = 1.9f});
    AddRoundButton(bottom, "btnContact", {2.4f, kLinksY, 0}, {.icon = "icons/mail", .diameter = 1.9f});
}

void AddDeveloperButtons(IntroSceneHandler& screen) {
    screen.absetObj = AddButton(screen.object(), "abTest", {-4, 7.4f, 0},
                                {.face = ButtonLook::kSecondary, .size = {3.2f, 1.5f}})
                          .object;
    screen.btnEditor = AddRoundButton(screen.object(), "btnEditor", {4.9f, 7.4f, 0}, {.icon = "icons/edit"});
}

}  // namespace

void AddIntroScene() {
    auto& screen = Member::Add<IntroSceneHandler>(IntroSceneHandler::kName);
    AddLogo(screen);
    screen.txtCoin =
        AddTopBar(screen.object(), {.buttonName = "btnSetting", .icon = "icons/settings"}).txtCoin;
    AddStartButton(screen);
    AddRedirect(screen);
    AddButton(screen.object(), "btnPackages", {0, -5.3f, 0},
              {.text = "Packs", .icon = "icons/packs", .face = ButtonLook::kSecondary, .size = {5.6f, 1.8f}});
    AddLinks(screen);
    AddDeveloperButtons(screen);
    // Nothing rides on it: it also makes room for a banner while only videos run.
    screen.bannerAnchor = screen.object().AddChild("bannerAnchor").AddComponent<BannerAnchor>();
}

}  // namespace pinloop
