// What the level editor's buttons do.
#include <map>

#include "engine/core/text.h"
#include "engine/runtime/log.h"
#include "puzzle/editor/level_editor.h"
#include "puzzle/editor/level_files.h"
#include "puzzle/editor/level_reports.h"
#include "screens/editor/editor_scene_handler.h"
#include "screens/play/play_scene_handler.h"
#include "ui/items/sprite_ui_item.h"
#include "ui/scene/scene.h"

namespace pinloop {

// Turns a button's name into one action on the editor screen. The export button and the colour
// swatches are matched by parts of their names, the rest by an exact lookup in a table of lambdas.
// The actions share packName, targetLevel and the LevelEditor with the rest of the handler:
// stepping changes the location and then reloads through InvalidateLevel, the modes are flags on
// the LevelEditor, and outcomes are told through ShowStatus or the log. A name that matches
// nothing is ignored.
void EditorSceneHandler::OnClick(SpriteUIItem& item) {
    const std::string& button = item.name();
    if (Contains(button, "btnAuthorAllLevel")) {
        return Report(LevelFiles::ExportAll(), "Exported to Assets/Data/text/MASTER in the data folder",
                      "The export failed: see the log");
    }
    // A swatch carries its colour after the bar: "btnColor|x" selects "x". "btnResetColor" also
    // contains "Color" but has no bar, so it goes on to the table.
    if (Contains(button, "Color") && Contains(button, "|")) return SetEditorColor(Split(button, '|')[1]);

    // The match must be exact, since "btnPrev" is also the beginning of "btnPrevPack".
    const std::map<std::string_view, Action> actions{
        {"btnPrevPack", [this] { StepPack(-1); }},
        {"btnNextPack", [this] { StepPack(1); }},
        {"btnPrev", [this] { StepLevel(-1); }},
        {"btnNext", [this] { StepLevel(1); }},
        {"btnNew", [this] { StartNewLevel(); }},
        {"btnLoad", [this] { InvalidateLevel(); }},
        {"btnSave", [this] { SaveFile(); }},
        {"btnPlay", [this] { StartPlayTest(); }},
        {"btnUndo", [this] { editor->PlayUndo(); }},
        {"btnDotAdd", [this] { ToggleMode(editor->dotAdd); }},
        {"btnDotRemove", [this] { ToggleMode(editor->dotRemove); }},
        {"btnDotEditor", [this] { ToggleDragMode(); }},
        {"btnSelectLine", [this] { EditSelection(&LevelEditor::TrySelectLine); }},
        {"btnOneWay", [this] { EditSelection(&LevelEditor::TryOneWay); }},
        {"btnRemoveOneWay", [this] { EditSelection(&LevelEditor::TryRemoveOneWay); }},
        {"btnResetColor", [this] { editor->ResetColor(); }},
        {"btnDrawMode", [] { Log::Error("draw mode"); }},
        {"btnPinEditMode", [] { Log::Error("pin edit mode"); }},
        {"btnScoring", [this] { LogScoring(); }},
        {"btnLevelChecker", [this] { CheckAllLevels(); }},
    };
    if (const auto action = actions.find(button); action != actions.end()) action->second();
}

void EditorSceneHandler::StepPack(int step) {
    const std::vector<std::string> folders = LevelFiles::PackFolders();
    // A pack that is not in the list counts as standing just past its end, so a step back picks
    // the last folder and a step forward changes nothing. At the first folder a step back gives -1
    // and is refused.
    const ptrdiff_t position = std::ranges::find(folders, packName) - folders.begin() + step;
    if (position >= 0 && position < std::ssize(folders)) packName = folders[position];
    InvalidateLevel();
}

void EditorSceneHandler::StepLevel(int step) {
    // At either end the number stays, but the file is still read again and replaces the draft.
    targetLevel = std::clamp(targetLevel + step, 1, kLevelCount);
    InvalidateLevel();
}

// The pack and the level number are kept, so a later save writes the new drawing to the file
// already chosen.
void EditorSceneHandler::StartNewLevel() {
    editor->ClearBoard();
    editor->ResetOneWays();
}

void EditorSceneHandler::StartPlayTest() {
    editor->dotEditor = editor->dotAdd = editor->dotRemove = false;
    InvalidateEditorButtons();
    Scene::ChangeTo(PlaySceneHandler::kName);
}

void EditorSceneHandler::ToggleMode(bool& mode) {
    mode = !mode;
    InvalidateEditorButtons();
}

void EditorSceneHandler::ToggleDragMode() {
    ToggleMode(editor->dotEditor);
    // A change of mode must not cost the designer a drawing that is not saved.
    if (editor->draft().empty()) return InvalidateLevel();
    board->LoadLevel(targetLevel);
}

// The edits report by their result whether they could be applied; false brings up the hint.
void EditorSceneHandler::EditSelection(bool (LevelEditor::*edit)()) {
    if (!std::invoke(edit, *editor)) ShowStatus("First touch the middle of a rope to select it", true);
}

void EditorSceneHandler::LogScoring() {
    Log::Error(GetScoring(editor->draft()));
    ShowStatus("The answers are in the log", false);
}

void EditorSceneHandler::CheckAllLevels() {
    Report(CheckLevels(PlaySceneHandler::GetFileList), "Every level file is sound",
           "A level file is wrong or missing: see the log");
}

void EditorSceneHandler::Report(bool succeeded, std::string_view success, std::string_view failure) {
    ShowStatus(succeeded ? success : failure, !succeeded);
}

}  // namespace pinloop
