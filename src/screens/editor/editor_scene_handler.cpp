/*
 * Keeps three things in step: the chosen file, the draft held by the LevelEditor, and the board
 * that shows it. InvalidateLevel runs from file to draft to board, and SaveFile writes the draft
 * and then takes that same path again. Events from the LevelEditor bring changes back as a status
 * text, refreshed mode labels and an automatic save. The first entry stores the handler in State,
 * which switches editorMode on; later entries show the draft again without reading the file.
 */
#include "screens/editor/editor_scene_handler.h"

#include <fmt/format.h>

#include "engine/input/input.h"
#include "engine/runtime/state.h"
#include "puzzle/editor/level_editor.h"
#include "puzzle/editor/level_files.h"
#include "puzzle/rules/level_check.h"
#include "ui/items/sprite_ui_item.h"
#include "ui/layout/look.h"

namespace pinloop {
namespace {

constexpr Color kTroubleColor = Color::Hex(0xff8f96);

std::string LevelName(int number) { return fmt::format("level{}", number); }

}  // namespace

void EditorSceneHandler::Describe(TypeInfo& type) {
    IGameScene::Describe(type);
    type.Method("OnClick", &EditorSceneHandler::OnClick)
        .Method("InvalidateLevel", &EditorSceneHandler::InvalidateLevel);
}

EditorSceneHandler* EditorSceneHandler::Instance() { return State<Ref<EditorSceneHandler>>().get(); }

Color EditorSceneHandler::GetStrToRGB(std::string_view name) { return Palette::GetRGBColor(name); }

Color EditorSceneHandler::GetEditorRGBColor() const { return GetStrToRGB(editor->editorColor); }

// The sample sprite doubles as the check: a name it cannot show leaves the current colour as it
// was.
void EditorSceneHandler::SetEditorColor(const std::string& name) {
    if (colorRefRenderer->SetSprite(name)) editor->editorColor = name;
}

void EditorSceneHandler::Awake() {
    editor->onChanged.Add(this, [this] { ShowDraftStatus("Not saved"); });
    editor->onDotEdited.Add(this, &EditorSceneHandler::InvalidateEditorButtons);
    editor->onDotEdited.Add(this, &EditorSceneHandler::TrySaveExternal);
}

void EditorSceneHandler::OnEnterScene(const Any&) {
    if (editorMode()) {
        // Back from a play test, which must not cost the changes that were tried in it.
        board->LoadLevel(targetLevel);
    } else {
        State<Ref<EditorSceneHandler>>() = this;
        InvalidateLevel();
    }
    InvalidateEditorButtons();
}

void EditorSceneHandler::Update() {
    if (board->onUndo()) return;
    for (const Touch& touch : Input::Touches()) {
        // A new finger takes over from the one before, whose later touches then fail the
        // comparison below. Until a first touch is accepted fingerId_ is empty and equals no
        // finger.
        if (touch.phase == TouchPhase::Began && !board->onHover()) {
            fingerId_ = touch.fingerId;
            return board->OnDownButton(touch.position);
        }
        if (touch.fingerId != fingerId_) continue;
        if (touch.phase == TouchPhase::Moved) return board->OnHoldButton(touch.position);
        // There is no return here, so the test for a lifted finger still runs after the editor has
        // been told of the cancelling.
        if (touch.phase == TouchPhase::Canceled) editor->CancelTouch();
        if (touch.lifted()) return board->OnUpButton(touch.position);
    }
}

std::string EditorSceneHandler::CurrentFile() const { return packName + '/' + LevelName(targetLevel); }

void EditorSceneHandler::PointAtPack(Board& target) const {
    target.SetPackName(packName);
    // The list is rebuilt from "level1" to "level100", so that level n stands at index n - 1
    // whether or not its file exists.
    target.pack1.clear();
    for (int number = 1; number <= kLevelCount; ++number) target.pack1.push_back(LevelName(number));
}

void EditorSceneHandler::InvalidateLevel() {
    const std::optional<Level> level = LevelFiles::Read(CurrentFile());
    // A missing file is an ordinary new level; only one that exists and yet gives no level is
    // malformed. Both leave an empty draft.
    fileIsMalformed_ = !level && LevelFiles::Exists(CurrentFile());
    editor->SetDraft(level ? LevelDraft(*level) : LevelDraft());
    PointAtPack(*board);
    board->LoadLevel(targetLevel);
    InvalidateLocation();
    if (fileIsMalformed_) return ShowStatus(CurrentFile() + ".txt cannot be read: see the log", true);
    ShowDraftStatus(level ? "Loaded" : "No such file yet");
}

void EditorSceneHandler::SaveFile() {
    // Write fails both for an empty draft and for trouble with the file; the draft tells which
    // message fits.
    if (!LevelFiles::Write(CurrentFile(), editor->draft().GetLevelStr())) {
        return ShowStatus(
            editor->draft().empty() ? "An empty level is not saved" : "Saving failed: see the log", true);
    }
    // Reading the file back makes the draft and fileIsMalformed_ follow what is on disk. It also
    // sets its own status, so "Saved" has to come after it.
    InvalidateLevel();
    ShowDraftStatus("Saved");
}

// After a malformed file the draft starts out empty, so saving at the first edit would replace the
// file's contents with little more than that edit.
void EditorSceneHandler::TrySaveExternal() {
    if (autoDotMove && !fileIsMalformed_) SaveFile();
}

void EditorSceneHandler::LendLevelTo(Board& playBoard) const {
    PointAtPack(playBoard);
    playBoard.SetEditor(editor, EditorRole::PlayTest);
}

// For a draft with content this gives the pack and file, such as "pack2/level1".
std::string EditorSceneHandler::PlayTestTitle() const {
    return editor->draft().empty() ? "Clear" : CurrentFile();
}

void EditorSceneHandler::InvalidateLocation() {
    txtLocation->SetText("Resources/" + packName);
    txtFileName->SetText(LevelName(targetLevel) + ".txt");
}

void EditorSceneHandler::InvalidateEditorButtons() {
    const auto show = [](TextMesh& label, bool on, std::string_view onText, std::string_view offText) {
        label.SetText(on ? onText : offText);
        label.color = on ? look::kGold : Colors::kWhite;
    };
    show(*txtDotAdd, editor->dotAdd, "dot\nadd(x)", "dot\nadd");
    show(*txtDotRemove, editor->dotRemove, "dot\ndel(x)", "dot\ndel");
    show(*txtDotEditor, editor->dotEditor, "dotDrag\non", "dotDrag\noff");
}

// A saved level with a fault stops the next build, so the designer hears of it at once.
void EditorSceneHandler::ShowDraftStatus(std::string_view state) {
    const LevelDraft& draft = editor->draft();
    if (draft.empty())
        return ShowStatus(fmt::format("{}: drag from one dot to another to begin", state), false);
    // Reached only with a draft that has content, so a board not yet begun is not reported as
    // faulty. A fault is appended to the state, as in "Saved. Fault: ...", and turns the text to
    // the trouble colour.
    const std::optional<std::string> fault = FindFault(draft.ToLevel());
    ShowStatus(fault ? fmt::format("{}. Fault: {}", state, *fault) : std::string(state), fault.has_value());
}

void EditorSceneHandler::ShowStatus(std::string_view text, bool isTrouble) {
    txtStatus->SetText(text);
    txtStatus->color = isTrouble ? kTroubleColor : look::kText;
}

}  // namespace pinloop
