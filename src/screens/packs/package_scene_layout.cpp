/*
 * Builds the pack screen and fills in the references that PackageSceneHandler works with. The top
 * bar and the notice hang on the screen itself, while the list, the time attack and the daily
 * challenge hang on choicesObj, so the handler can swap them for the notice with one switch. Packs
 * lie in pages of six, side by side in one horizontal list. Texts and pictures that depend on
 * progress are left blank or provisional here and set when the screen is entered.
 */
#include "screens/packs/package_scene_layout.h"

#include "engine/core/text.h"
#include "engine/data/resources.h"
#include "screens/menu/menu_widgets.h"
#include "screens/packs/btn_daily_challenge.h"
#include "screens/packs/package_scene_handler.h"
#include "screens/packs/package_widget.h"
#include "screens/packs/packs.h"
#include "screens/packs/page_turner.h"
#include "ui/feedback/button_scaler.h"
#include "ui/layout/member.h"

namespace pinloop {
namespace {

constexpr int kColumns = 2, kRows = 3, kTilesPerPage = kColumns * kRows;
// Wide enough that a tablet shows nothing of the other page.
constexpr float kPageWidth = 14;
// With the pitch below, tiles are 0.2 apart across and 0.1 apart down.
constexpr Vec2 kTileSize{5.2f, 4.5f};
// From the left edge of a page.
constexpr Vec2 kFirstTile{4.3f, 5.6f}, kTilePitch{5.4f, -4.6f};
// Wider than any view.
constexpr Rect kListTouchArea{{-2 * kPageWidth, -6.7f}, {2 * kPageWidth, 8.1f}};
constexpr float kPageDotsY = -6.35f, kModesY = -8.05f, kCaptionDrop = 1.5f;
constexpr LabelLook kCaption{.size = look::kCaptionSize, .color = look::kGold};

// Pack 9 is on page 1, in column 9 % 2 = 1 and row 9 % 6 / 2 = 1. That gives x = 14 + 4.3 + 5.4 =
// 23.7 and y = 5.6 - 4.6 = 1. The z of -1 is what MakeListButton asks for.
Vec3 TilePosition(int pack) {
    const int page = pack / kTilesPerPage;
    const Vec2 pageOffset(kPageWidth * static_cast<float>(page), 0);
    // The column can be taken from the pack number directly because a page holds a whole number of
    // rows.
    const Vec2 cell(pack % kColumns, pack % kTilesPerPage / kColumns);
    return {pageOffset + kFirstTile + kTilePitch * cell, -1};
}

PackageWidget& AddTile(SceneObject& list, int pack) {
    const std::string number = std::to_string(pack);
    auto& tile = list.AddChild("pack" + number, TilePosition(pack)).AddComponent<PackageWidget>();
    tile.sprites = {Resources::LoadPicture("ui/card_open"), Resources::LoadPicture("ui/card_locked"),
                    Resources::LoadPicture("ui/card_cleared")};
    tile.btnSprite = AddBox(tile.object(), "btnPack" + number, "ui/card_open", {0, 0, 0}, kTileSize);

    SceneObject& card = tile.btnSprite->object();
    // The card takes the touch and sends it to the tile, where the PackageWidget is. The handler's
    // IndexOfTile relies on the card being a direct child of the tile.
    MakeListButton(card, kTileSize, tile.object());
    // The picture, texts and badges are children of the card rather than of the tile, so they
    // shrink with it when it is pressed.
    tile.constellationSpr = AddPicture(card, "sign", "signs/aries", {0, 0.8f, 0}, 2.6f);
    tile.txtTitle = AddLabel(card, "txtTitle", "", {0, -0.78f, 0}, {.size = 0.54f, .fitWidth = 4.5f});
    tile.txtInfo = AddLabel(card, "txtInfo", "", {0, -1.58f, 0}, {.size = 0.48f});
    tile.imgClear = AddPicture(card, "imgClear", "rewards/clear_badge", {1.85f, 1.55f, 0}, 1.05f).object();
    tile.sprMedal = AddPicture(card, "sprMedal", "rewards/medal", {-1.9f, 1.5f, 0}, 0.9f).object();
    tile.sprCurtain = AddBox(card, "sprCurtain", "ui/card_veil", {0, 0, 0}, kTileSize).transform();
    return tile;
}

void AddPackList(PackageSceneHandler& screen) {
    const int packCount = Selection::Get().PackCount();
    // Rounds up, so 13 packs take (13 + 5) / 6 = 3 pages. Without packs the division gives 0, and
    // the list still gets one page.
    const int pageCount = std::max(1, (packCount + kTilesPerPage - 1) / kTilesPerPage);

    // The list starts half a page left of the centre, which puts the first page in the middle of
    // the view: its two columns are at -7 + 4.3 = -2.7 and at 2.7.
    SpriteScrollableArea& area = AddScrollArea(*screen.choicesObj, {-kPageWidth / 2, 0}, kListTouchArea);
    area.scrollAxes = SpriteScrollableArea::Axes::XAxis;
    area.SetVisibleAreaLength(kPageWidth);
    area.SetContentLength(kPageWidth * static_cast<float>(pageCount));
    area.object().AddComponent<PageTurner>(area, pageCount);
    screen.area = area;

    for (int pack = 0; pack < packCount; ++pack) {
        // Both vectors grow together, so one index means the same pack in each. The handler takes
        // a tile's position in `packages` as its pack index, so the tiles have to be added in pack
        // order.
        screen.constellationSprs.push_back(Resources::LoadPicture("signs/" + ToLower(ShownPackName(pack))));
        screen.packages.emplace_back(AddTile(*area.contentContainer, pack));
    }
    // The left dot has to come first, since the handler lights index 0 at the start of the list.
    screen.pages = {AddPicture(*screen.choicesObj, "page0", "ui/circle", {-0.3f, kPageDotsY, 0}, 0.3f),
                    AddPicture(*screen.choicesObj, "page1", "ui/circle", {0.3f, kPageDotsY, 0}, 0.3f)};
}

void AddTimeAttackButton(PackageSceneHandler& screen) {
    // The pulse has an object of its own, because a press scales the button.
    SceneObject& pulse = screen.choicesObj->AddChild("timeAttack", {0, kModesY, 0});
    screen.scaler = pulse.AddComponent<ButtonScaler>();
    screen.scaler->targetScale = 1.04f;
    AddButton(
        pulse, "BtnTimeAttack", {0, 0, 0},
        {.text = "Time Attack", .icon = "icons/stopwatch", .face = ButtonLook::kAccent, .size = {6.6f, 2}});
    // The text hangs on choicesObj and not on the pulse, so it keeps still while the button grows
    // and shrinks.
    screen.txtBest = AddLabel(*screen.choicesObj, "txtBest", "", {0, kModesY - kCaptionDrop, 0}, kCaption);
}

void AddDailyChallengeButton(SceneObject& parent) {
    Sprite& calendar = AddPicture(parent, "btnDailyChallenge", "ui/calendar", {4.5f, kModesY, 0}, 1.6f);
    SceneObject& button = calendar.object();
    // The button is its own receiver, because the BtnDailyChallenge that handles the tap is added
    // to the same object.
    MakeButton(button, calendar.size()).sendMessageTarget = button;
    button.AddComponent<BtnDailyChallenge>().txtDay =
        AddLabel(button, "txtDay", "", {0, -0.23f, 0}, {.size = 0.75f, .fitWidth = 1.1f});
    // As a child the caption goes away with the button. It ends up at y -8.05 - 1.5 = -9.55, level
    // with the best score.
    AddLabel(button, "caption", "Daily", {0, -kCaptionDrop, 0}, kCaption);
}

SceneObject& AddNoLevelsNotice(SceneObject& screen) {
    SceneObject& panel = AddBox(screen, "noLevels", "ui/panel", {0, 0, 0}, {10.6f, 7.6f}).object();
    AddPicture(panel, "picture", "illustrations/exit", {0, 1.3f, 0});
    AddLabel(panel, "txtNoLevels", "The levels could not be loaded.\nPlease reinstall Pinloop.",
             {0, -1.9f, 0}, {.fitWidth = 9.2f});
    return panel;
}

}  // namespace

void AddPackageScene() {
    auto& screen = Member::Add<PackageSceneHandler>(PackageSceneHandler::kName);
    screen.txtCoin = AddTopBar(screen.object(), {.title = "Packs"}).txtCoin;
    screen.noLevelsObj = AddNoLevelsNotice(screen.object());
    // This object has to exist before the three calls below, which all attach to it.
    screen.choicesObj = screen.object().AddChild("choices");
    AddPackList(screen);
    AddTimeAttackButton(screen);
    AddDailyChallengeButton(*screen.choicesObj);
}

}  // namespace pinloop
