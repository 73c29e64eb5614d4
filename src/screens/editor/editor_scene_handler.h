// The level editor's screen: it chooses, loads and saves the level file, and answers the buttons.
#pragma once

#include <optional>
#include <string>

#include "engine/core/color.h"
#include "engine/scene/scene_object.h"
#include "puzzle/screen_names.h"
#include "ui/scene/handlers.h"

namespace pinloop {

class Board;
class LevelEditor;
class Sprite;
class SpriteUIItem;
class TextMesh;

class EditorSceneHandler final : public Component, public IGameScene {
public:
    static constexpr const char* kName = screen_name::kEditor;
    static constexpr int kLevelCount = 100;

    static void Describe(TypeInfo& type);
    // Null until the screen has been entered.
    static EditorSceneHandler* Instance();
    // From then on the play screen serves for play tests only.
    static bool editorMode() { return Instance() != nullptr; }
    static Color GetStrToRGB(std::string_view name);

    Color GetEditorRGBColor() const;
    void SetEditorColor(const std::string& name);
    // Loads the current file, in place of whatever was not saved.
    void InvalidateLevel();

    // Makes another board play the edited level as it stands.
    void LendLevelTo(Board& playBoard) const;
    // What the play screen shows in place of the pack and the level.
    std::string PlayTestTitle() const;

    std::string packName = "pack2";
    int targetLevel = 1;
    // Saves after a dot is added, removed or dragged.
    bool autoDotMove = true;

    Ref<Board> board;
    Ref<LevelEditor> editor;
    Ref<Sprite> colorRefRenderer;
    Ref<TextMesh> txtLocation, txtFileName, txtStatus;
    Ref<TextMesh> txtDotEditor, txtDotAdd, txtDotRemove;

private:
    void Awake() override;
    void Update() override;
    void DoDataExchange() override {}
    void OnEnterScene(const Any& param) override;
    void OnLeaveScene() override {}

    // The buttons: editor_scene_buttons.cpp.
    void OnClick(SpriteUIItem& item);
    void ToggleMode(bool& mode);
    void ToggleDragMode();
    void StepLevel(int step);
    void StepPack(int step);
    void StartNewLevel();
    void StartPlayTest();
    void EditSelection(bool (LevelEditor::*edit)());
    void LogScoring();
    void CheckAllLevels();
    void Report(bool succeeded, std::string_view success, std::string_view failure);

    std::string CurrentFile() const;
    void PointAtPack(Board& target) const;
    void SaveFile();
    void TrySaveExternal();
    void InvalidateLocation();
    void InvalidateEditorButtons();
    void ShowDraftStatus(std::string_view state);
    void ShowStatus(std::string_view text, bool isTrouble);

    // The finger that drives the board.
    std::optional<int> fingerId_;
    // Only the save button may replace such a file.
    bool fileIsMalformed_ = false;
};

}  // namespace pinloop
