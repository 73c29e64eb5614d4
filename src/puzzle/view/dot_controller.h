// One pin of the board, with its waves and its hint flag. It only shows things: the rules are in `Stroke`.
#pragma once

#include "engine/render/sprite.h"
#include "engine/render/text_mesh.h"
#include "puzzle/level/cell.h"

namespace pinloop {

class CircleWaveControl;

class DotController final : public Component {
public:
    static constexpr const char* kTemplate = "obj/Dot";
    static constexpr Color waveColor = Colors::kWhite;
    static constexpr Color standbyColor = Colors::kCyan;
    static constexpr Color kRefusalColor = Colors::kRed;

    static void Build(SceneObject& object);
    static void Describe(TypeInfo& type);

    // Names the object after the cell.
    void Init(Cell cell);
    Cell GetVec() const { return cell_; }
    int X() const { return cell_.x; }
    int Y() const { return cell_.y; }
    // "2,4..3": the cell, and the number of ropes that start here.
    std::string ToString() const;

    // Sends out a wave, and tints the spot under the nail.
    void OnSelect(Color color = waveColor);
    void SetColor(Color color);
    // A refusal is not stacked on a wave that still lives.
    void GenCircle(Color color);

    // The flag drops in, and stays until it is dismissed; then it fades.
    void SetFlag();
    void DismissFlag() { onSetFlag_ = false; }
    void HideFlag();

    Ref<Sprite> nailRenderer;
    Ref<Sprite> flag;
    Ref<TextMesh> txt;

private:
    Routine CoShowFlag();

    Cell cell_{0, 0};
    Ref<Sprite> spot_;
    Ref<CircleWaveControl> lastWave_;
    RoutineHandle flagRoutine_;
    bool onSetFlag_ = false;
};

}  // namespace pinloop
