/*
 * Builds the editor's screen in code and hands its handler the parts that it needs later. The view
 * is widened first; then come the table with the board and its LevelEditor, and in front of them a
 * "controls" object that holds the steppers, tools, palette and button rows. Positions derive from
 * a few constants in view units, with the origin at the centre. The button names are the link to
 * EditorSceneHandler::OnClick, which chooses the action by them, so a name must change in both
 * places.
 */
#include "screens/editor/editor_scene_layout.h"

#include "puzzle/board/board_builder.h"
#include "puzzle/editor/level_editor.h"
#include "screens/editor/editor_scene_handler.h"
#include "ui/layout/member.h"
#include "ui/layout/widgets.h"

namespace pinloop {
namespace {

// A third larger than that of the game's screens, to hold the whole grid beside the tools.
constexpr Vec2 kViewSize{16, 28};
constexpr float kMargin = 0.25f, kGap = 0.1f;
// 15.5 units, so the content runs from -7.75 to 7.75.
constexpr float kInnerWidth = kViewSize.x - 2 * kMargin;

// The table spans -7.75 to 3.45 across and -7.6 to 12 upwards. The tools, 4.1 wide against the
// right margin, begin at 3.65 and so leave 0.2 between them.
constexpr Vec2 kTableCentre{-2.15f, 2.2f}, kTableSize{11.2f, 19.6f};
// Behind all that the board draws.
constexpr float kTableZ = 5;
// In front of it.
constexpr float kControlsZ = -10;

constexpr float kStepperY = 12.95f, kStatusY = -8.2f, kPaletteY = -9.45f, kFileRowY = -11.15f,
                kCheckRowY = -12.9f;
constexpr float kToolWidth = 4.1f, kButtonHeight = 1.6f, kCaptionHeight = 0.85f;
constexpr float kTextSize = 0.66f, kTwoLineTextSize = 0.5f;
constexpr float kSwatchSize = 1.15f;

// The name is what the click handler looks up, while the text is only what the button shows.
struct RowButton {
    std::string name, text;
    std::string_view face = ButtonLook::kSecondary;
};

// Stacks captions and buttons beside the table, from the top down.
class ToolColumn final {
public:
    explicit ToolColumn(SceneObject& parent) : parent_(parent) {}

    void AddCaption(const std::string& text) {
        AddLabel(parent_, "txt" + text, text, Take(kCaptionHeight),
                 {.size = look::kBodySize, .color = look::kMutedText});
    }
    TextMesh& AddTool(std::string name, std::string text, float textSize = kTextSize) {
        const ButtonLook look{.text = std::move(text),
                              .face = ButtonLook::kSecondary,
                              .size = {kToolWidth, kButtonHeight},
                              .textSize = textSize};
        return AddButton(parent_, std::move(name), Take(kButtonHeight + kGap), look).label;
    }

private:
    // Uses up a strip of the column and returns its centre. The first caption takes 12 down to
    // 11.15 and is centred at 11.575; the tool after it takes 1.7, down to 9.45, and is centred at
    // 10.3.
    Vec3 Take(float height) {
        top_ -= height;
        return {(kInnerWidth - kToolWidth) / 2, top_ + height / 2, 0};
    }

    SceneObject& parent_;
    float top_ = kTableCentre.y + kTableSize.y / 2;
};

void WidenView(SceneObject& screen) {
    // Inactive objects are searched too, so the camera is found even if the screen is not active
    // while it is being built.
    auto& camera = *screen.GetComponentInChildren<SpriteCamera>(Inactive::Include);
    camera.nativeResolution = kViewSize * kPixelsPerUnit;
    // The orthographic size is half the height of the view, here 14. It has to follow kViewSize
    // together with the resolution.
    camera.orthographicSize = kViewSize.y / 2;
}

void AddTable(EditorSceneHandler& screen) {
    AddBox(screen.object(), "table", "ui/panel_inset", {kTableCentre, kTableZ}, kTableSize);
    Board& board = BuildBoard(screen.object(), *Scene::GetCamera(&screen.object()));
    const Grid grid;
    // The mean of two opposite corner cells is the middle of the grid in the board's own
    // coordinates. Moving the board by the difference puts that middle on the centre of the table,
    // whatever the size of the grid.
    const Vec2 gridCentre((grid.GetPos({0, 0}) + grid.GetPos(grid.size - 1)) / 2.0f);
    board.transform().SetLocalPosition({kTableCentre - gridCentre, 0});
    screen.board = board;
    screen.editor = LevelEditor::AddTo(board);
}

// A label between the buttons "btnPrev<subject>" and "btnNext<subject>".
TextMesh& AddStepper(SceneObject& parent, std::string labelName, const std::string& subject, float left,
                     float right) {
    constexpr float kDiameter = 1.4f;
    const Vec3 centre{(left + right) / 2, kStepperY, 0};
    // The distance from the centre to the middle of each round button. From -7.75 to 1 it is (8.75
    // - 1.4) / 2 = 3.675, so the buttons sit at -7.05 and 0.3 and their outer edges touch the
    // given limits. The pill runs between the buttons' centres and the label fits between their
    // inner edges.
    const float reach = (right - left - kDiameter) / 2;
    AddBox(parent, "pill", "ui/pill", centre, {2 * reach, 1.1f});
    AddRoundButton(parent, "btnPrev" + subject, centre - Vec3(reach, 0, 0),
                   {.icon = "icons/back", .diameter = kDiameter});
    AddRoundButton(parent, "btnNext" + subject, centre + Vec3(reach, 0, 0),
                   {.icon = "icons/next", .diameter = kDiameter});
    return AddLabel(parent, std::move(labelName), "", centre,
                    {.size = kTextSize, .fitWidth = 2 * reach - kDiameter - kMargin});
}

// Three captions of 0.85 and ten tools of 1.7 take 19.55 of the table's 19.6, so one more entry
// would run below the table.
void AddTools(EditorSceneHandler& screen, SceneObject& parent) {
    ToolColumn column(parent);
    column.AddCaption("Path");
    column.AddTool("btnUndo", "Undo");
    // The three mode buttons start without text, because InvalidateEditorButtons writes it when
    // the screen is entered. Their captions have two lines, hence the smaller size.
    screen.txtDotAdd = column.AddTool("btnDotAdd", "", kTwoLineTextSize);
    screen.txtDotRemove = column.AddTool("btnDotRemove", "", kTwoLineTextSize);
    screen.txtDotEditor = column.AddTool("btnDotEditor", "", kTwoLineTextSize);
    column.AddCaption("Rope");
    column.AddTool("btnSelectLine", "Paint");
    column.AddTool("btnOneWay", "One-way");
    column.AddTool("btnRemoveOneWay", "Two-way");
    column.AddTool("btnResetColor", "All white");
    column.AddCaption("Log");
    column.AddTool("btnDrawMode", "Draw mode");
    column.AddTool("btnPinEditMode", "Pin mode");
}

void AddPalette(EditorSceneHandler& screen, SceneObject& parent) {
    auto ropes = std::make_shared<SpriteCollection>();
    Vec3 at{(kSwatchSize - kInnerWidth) / 2, kPaletteY, 0};
    for (const Palette::Entry& entry : Palette::colors) {
        const std::string name(entry.name);
        // One name serves as the key of the rope picture and as the end of the button's name, so
        // the colour that a click passes to SetEditorColor is found in the collection.
        ropes->emplace(name, "board/rope_" + name);
        Sprite& swatch = AddPicture(parent, "btnColor|" + name, "ui/circle", at, kSwatchSize - kGap);
        swatch.color = entry.color;
        // The button covers the full pitch of 1.15 though the circle is 0.1 smaller, which leaves
        // no dead strip between swatches.
        MakeButton(swatch.object(), Vec2(kSwatchSize));
        at.x += kSwatchSize;
    }

    // The sample gets what the swatches leave over. Twelve colours would leave 1.6, but thirteen
    // only 0.45, less than the two margins of 0.25 taken off below.
    const float wellWidth = kInnerWidth - kSwatchSize * Palette::colors.size() - kGap;
    SceneObject& well = AddBox(parent, "sample", "ui/panel_inset",
                               {(kInnerWidth - wellWidth) / 2, kPaletteY, 0}, {wellWidth, kSwatchSize})
                            .object();
    auto& sample = well.AddChild("colorRef").AddComponent<TiledSprite>();
    // The collection has to be there before a sprite is chosen from it by name, and the height is
    // read only after that choice.
    sample.SetCollection(std::move(ropes));
    sample.SetSprite(Palette::kDefaultName);
    sample.SetSize({wellWidth - 2 * kMargin, sample.size().y});
    screen.colorRefRenderer = sample;
}

// The buttons share the width of the view.
void AddRow(SceneObject& parent, float y, const std::vector<RowButton>& buttons) {
    // One gap is added because n buttons have only n - 1 gaps between them. Four buttons give a
    // pitch of 3.9 and a width of 3.8, with centres from -5.85 to 5.85, so the row ends exactly at
    // the margins.
    const float pitch = (kInnerWidth + kGap) / static_cast<float>(buttons.size());
    const Vec2 size{pitch - kGap, kButtonHeight};
    Vec3 at{(size.x - kInnerWidth) / 2, y, 0};
    for (const RowButton& button : buttons) {
        AddButton(parent, button.name, at,
                  {.text = button.text, .face = button.face, .size = size, .textSize = kTextSize});
        at.x += pitch;
    }
}

}  // namespace

void AddEditorScene() {
    auto& screen = Member::Add<EditorSceneHandler>(EditorSceneHandler::kName);
    WidenView(screen.object());
    AddTable(screen);

    SceneObject& controls = screen.object().AddChild("controls", {0, 0, kControlsZ});
    screen.txtLocation = AddStepper(controls, "txtLocation", "Pack", -kInnerWidth / 2, 1);
    // The empty subject yields "btnPrev" and "btnNext", which step through the levels; "Pack"
    // above yields the names that step through the packs.
    screen.txtFileName = AddStepper(controls, "txtFileName", "", 1 + kMargin, kInnerWidth / 2);
    screen.txtStatus = AddLabel(controls, "txtStatus", "", {0, kStatusY, 0}, {.fitWidth = kInnerWidth});
    AddTools(screen, controls);
    AddPalette(screen, controls);
    AddRow(controls, kFileRowY,
           {{"btnNew", "New", ButtonLook::kDanger},
            {"btnLoad", "Load"},
            {"btnSave", "Save", ButtonLook::kAccent},
            {"btnPlay", "Play", ButtonLook::kPrimary}});
    AddRow(
        controls, kCheckRowY,
        {{"btnScoring", "Answers"}, {"btnLevelChecker", "Check all"}, {"btnAuthorAllLevel", "Export all"}});
}

}  // namespace pinloop
