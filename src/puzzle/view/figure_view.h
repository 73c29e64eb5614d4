// Shows a figure and a stroke on it: dots, guide lines, one-way markers and ropes. It decides nothing.
#pragma once

#include "engine/render/line_renderer.h"
#include "puzzle/rules/stroke.h"
#include "puzzle/view/dot_controller.h"
#include "puzzle/view/grid.h"
#include "puzzle/view/rope_control.h"

namespace pinloop {

class FigureView final : public Component {
public:
    static constexpr const char* kGuideTemplate = "obj/LineDotted";
    static constexpr const char* kMarkerTemplate = "obj/ForbiddenObj";

    struct Guide {
        Move move;
        Ref<LineRenderer> line;
    };
    struct Rope {
        Move move;
        Ref<RopeControl> control;
    };

    static void BuildGuide(SceneObject& object);
    static void BuildMarker(SceneObject& object);

    // Replaces everything that is shown.
    void ShowFigure(const Figure& figure, const Grid& grid);
    // The cell is empty.
    DotController& AddDot(Cell cell);
    void HideGuides();

    // Leaves exactly one rope for each move of the stroke. Every cell of the stroke has a dot.
    void ShowStroke(const Stroke& stroke);
    // Lets the last rope wind back, where `ShowStroke` would remove it at once.
    void Disconnect();
    bool IsShrinking() const { return static_cast<bool>(shrinkingRope_); }

    // The loose rope that follows the finger.
    void ShowTrailingRope(DotController& from, Vec3 worldPoint);
    void HideTrailingRope();

    const Grid& grid() const { return grid_; }
    // Null for an empty cell.
    DotController* DotAt(Cell cell) const;
    const std::vector<Ref<DotController>>& dots() const { return dots_; }
    const std::vector<Guide>& guides() const { return guides_; }
    const std::vector<Ref<SceneObject>>& markers() const { return markers_; }
    // In the order of the stroke.
    const std::vector<Rope>& ropes() const { return ropes_; }

private:
    void Clear();
    // Each draws one part: a guide line, a one-way marker, a rope.
    void SetAllowNext(const Move& move, bool isDouble);
    void SetAngleForbidden(const Move& move, size_t index);
    void DrawLine(const Move& move, const Figure& figure);
    SceneObject& StartOf(const Move& move) const;
    Vec2 Reach(const Move& move) const { return Vec2(grid_.GetPos(move.to) - grid_.GetPos(move.from)); }

    Grid grid_;
    std::vector<Ref<DotController>> dots_;
    std::vector<Guide> guides_;
    std::vector<Ref<SceneObject>> markers_;
    std::vector<Rope> ropes_;
    Ref<RopeControl> shrinkingRope_;
    Ref<RopeControl> trailingRope_;
};

}  // namespace pinloop
