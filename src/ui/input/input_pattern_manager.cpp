/*
 * Collects the digits of the grid cells that a finger passes and, when it lifts on a cell, runs
 * the callback registered for exactly that string. The input manager's down event starts a new
 * string, its drag events extend it and its up event looks it up. Registrations sit in one map
 * keyed by pattern.
 */
#include "ui/input/input_pattern_manager.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "foundation/diagnostics/debugger.h"
#include "ui/input/input_manager.h"

namespace pinloop {
namespace {

constexpr int kCellsAcross = 3;
// As a share of the view's width and height together.
constexpr float kCellRadius = 0.05f;

bool AssertPattern(const std::string& pattern) {
    return Debugger::Assert(!pattern.empty(), "InputPatternManager : the pattern is empty");
}

}  // namespace

void InputPatternManager::RegisterPattern(const std::string& pattern, Owner owner, Action callback) {
    if (!AssertPattern(pattern)) return;
    if (!Debugger::Assert(callback != nullptr, "InputPatternManager : the callback is null")) return;
    auto& map = Instance().map_;
    // Entries of owners that are gone are dropped first, because try_emplace below leaves an
    // existing entry in place.
    std::erase_if(map, [](const auto& entry) { return !entry.second.owner.alive(); });
    map.try_emplace(pattern, Registration{std::move(owner), std::move(callback)});
}

void InputPatternManager::UnRegisterPattern(const std::string& pattern, const Owner& owner) {
    if (!AssertPattern(pattern)) return;
    auto& map = Instance().map_;
    if (const auto found = map.find(pattern); found != map.end() && found->second.owner == owner)
        map.erase(found);
}

void InputPatternManager::Start() {
    if (!viewCamera) viewCamera = Camera::Main();
    InputManager::Instance().Idle();
    InputManager::onMouseDown().Add(this, &InputPatternManager::OnMouseDown);
    InputManager::onMouseDrag().Add(this, &InputPatternManager::OnMouseDrag);
    InputManager::onMouseUp().Add(this, &InputPatternManager::OnMouseUp);
}

std::optional<char> InputPatternManager::CellAt(Vec2 screenPosition) const {
    if (!viewCamera) return std::nullopt;
    const Rect view = viewCamera->worldRect();
    const Vec2 point = Vec2(viewCamera->ScreenToWorldPoint(screenPosition)) - view.min;
    const Vec2 cellSize = view.size() / static_cast<float>(kCellsAcross);
    const Vec2i cell = glm::clamp(Vec2i(point / cellSize), 0, kCellsAcross - 1);
    const float fromCenter = glm::distance(point, (Vec2(cell) + 0.5f) * cellSize);
    // In a view 9 wide and 11 high the radius is 1, while a cell is 3 by about 3.7, so a stroke
    // can pass between cells without touching them.
    if (fromCenter >= (view.width() + view.height()) * kCellRadius) return std::nullopt;
    // Column 2 of row 1 gives '1' + 3 + 2, which is '6'.
    return static_cast<char>('1' + cell.y * kCellsAcross + cell.x);
}

void InputPatternManager::OnMouseDown(Vec3 position) {
    pattern_.clear();
    if (const std::optional<char> cell = CellAt(position)) pattern_ = *cell;
}

void InputPatternManager::OnMouseDrag(Vec3 position) {
    const std::optional<char> cell = CellAt(position);
    // Resting on a cell adds nothing, but coming back to it after another does: 1, 5, 1 gives
    // "151".
    if (cell && !pattern_.empty() && *cell != pattern_.back()) pattern_ += *cell;
}

void InputPatternManager::OnMouseUp(Vec3 position) {
    // The exchange also empties the string for the next gesture. An empty one finds nothing, since
    // registration turns empty patterns away.
    const auto found = map_.find(std::exchange(pattern_, ""));
    if (found == map_.end() || !CellAt(position) || Input::PointerCanceled()) return;
    // The callback may unregister itself.
    const Registration registration = found->second;
    if (registration.owner.alive()) registration.callback();
}

}  // namespace pinloop
