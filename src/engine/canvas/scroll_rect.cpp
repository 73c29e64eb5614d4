/*
 * Moves a content under a window by drag, glide and spring. The pointer events only set or clear
 * the grip and place the content, while LateUpdate measures the velocity during a drag, glides
 * after it and raises `onValueChanged`. Positions are the content's `anchoredPosition`, and
 * RestingRange gives the limits that dragging, gliding and the normalized position share.
 * PlaceContent makes each move, so a locked axis stays where it is.
 */
#include "engine/canvas/scroll_rect.h"

#include "engine/render/renderer.h"
#include "engine/runtime/time.h"

namespace pinloop::canvas {
namespace {

// The share of its velocity that a glide has left after a second.
constexpr float kGlideRetention = 0.135f;
// Per second: how fast the velocity follows the finger, and how fast an overrun fades.
constexpr float kVelocityResponse = 20;
// Used as exp(-rate * seconds): a frame of 1/60 second leaves about 78% of an overrun.
constexpr float kSpringRate = 15;
// At first, the content follows this share of a pull beyond its end.
constexpr float kRubberGive = 0.55f;
// In canvas units per second, and in canvas units.
constexpr float kRestingSpeed = 1;
constexpr float kRestingOverrun = 0.1f;

// Stays below the view's size however far the pull.
Vec2 Stretch(Vec2 pull, Vec2 viewSize) {
    const Vec2 give = pull * kRubberGive;
    // A pull of 100 in a view of 400 gives 55 / (55 / 400 + 1), about 48. The lower bound of 1
    // avoids a division by zero in an empty view.
    return give / (glm::abs(give) / glm::max(viewSize, Vec2(1)) + 1.0f);
}

}  // namespace

bool ScrollRect::OnPointer(const PointerEvent& event) {
    switch (event.type) {
        case PointerEventType::PotentialDrag: OnInitializePotentialDrag(event); return true;
        case PointerEventType::BeginDrag: OnBeginDrag(event); return true;
        case PointerEventType::Drag: OnDrag(event); return true;
        case PointerEventType::EndDrag: OnEndDrag(event); return true;
        // Down is left untaken, so it rises on to the parents. PotentialDrag still arrives when a
        // control inside the content takes the Down, so any press stops a glide.
        default: return false;
    }
}

Vec2 ScrollRect::normalizedPosition() const {
    if (!content) return {0, 0};
    const Rect range = RestingRange();
    // Scrolling up lowers the content: with 1000 units in a view of 400 the range is 600, and 150
    // below its maximum is 0.25. An elastic overrun gives values outside 0 to 1.
    const Vec2 scrolled = range.max - content->anchoredPosition;
    return {range.width() > 0 ? scrolled.x / range.width() : 0,
            range.height() > 0 ? scrolled.y / range.height() : 0};
}

void ScrollRect::OnInitializePotentialDrag(const PointerEvent&) { StopMovement(); }

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
    // Measured when the drag begins, not at the press, so the content doesn't jump by the drag
    // threshold.
    if (content) grip_ = content->anchoredPosition - LocalPointer(event);
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    if (!grip_ || !content) return;
    // Built from the grip rather than from deltas, so a pull beyond the end unwinds exactly as the
    // finger returns.
    const Vec2 wanted = LocalPointer(event) + *grip_;
    const Vec2 overrun = Overrun(wanted);
    const bool elastic = movementType == MovementType::Elastic;
    PlaceContent(wanted - overrun + (elastic ? Stretch(overrun, viewRect().size()) : Vec2(0)));
}

void ScrollRect::OnEndDrag(const PointerEvent&) { grip_.reset(); }

void ScrollRect::LateUpdate() {
    if (auto* clip = object().GetComponent<ClipRegion>()) clip->area = viewRect();
    if (!content) return;
    const float seconds = Time::UnscaledDeltaTime();
    if (!grip_) {
        Glide(seconds);
    } else if (lastPose_ && seconds > 0) {
        // Measured from where the content really went, so a pull against a clamped end builds up
        // no speed.
        const Vec2 fingerVelocity = (content->anchoredPosition - lastPose_->position) / seconds;
        velocity_ = Lerp(velocity_, fingerVelocity, kVelocityResponse * seconds);
    }
    const Pose pose{content->anchoredPosition, content->rect().size(), viewRect().size()};
    // An empty `lastPose_` differs from any pose, so the first frame with a content raises the
    // event too.
    if (std::exchange(lastPose_, pose) != pose) onValueChanged.Raise(normalizedPosition());
}

// A disabled component is sent no EndDrag, so the grip has to be dropped here.
void ScrollRect::OnDisable() {
    grip_.reset();
    StopMovement();
}

void ScrollRect::OnCopied(const CopyMap& copies) {
    copies.Relink(content);
    grip_.reset();
}

Rect ScrollRect::viewRect() const {
    const auto* view = object().GetComponent<RectTransform>();
    return view ? view->rect() : Rect();
}

Vec2 ScrollRect::LocalPointer(const PointerEvent& event) const {
    return transform().InverseTransformPoint({event.position, 0});
}

// A content smaller than the view rests where its pivot puts it.
Rect ScrollRect::RestingRange() const {
    const Rect view = viewRect();
    // The content's rectangle in the view's space, as it would lie with `anchoredPosition` at
    // zero.
    const Rect atZero =
        content->rect().Moved(view.At(glm::mix(content->anchorMin, content->anchorMax, content->pivot)));
    const Vec2 slack = glm::max(view.size() - atZero.size(), Vec2(0));
    // Here the bottom left corners meet. With centred pivots and anchors, a content of 1000 in a
    // view of 400 gives -200 + 500 = 300, and the range is -300 to 300. A content of 100 has a
    // slack of 300 and gives -200 + 50 + 150 = 0, its only position.
    const Vec2 highest = view.min - atZero.min + slack * content->pivot;
    return {highest - glm::max(atZero.size() - view.size(), Vec2(0)), highest};
}

Vec2 ScrollRect::Overrun(Vec2 position) const {
    if (movementType == MovementType::Unrestricted) return {0, 0};
    const Rect range = RestingRange();
    return position - glm::clamp(position, range.min, range.max);
}

void ScrollRect::PlaceContent(Vec2 position) {
    // The free axes are 1 or 0, so each axis takes either the new position or its old one. The
    // callers have checked that there is a content.
    content->anchoredPosition = glm::mix(content->anchoredPosition, position, freeAxes());
}

void ScrollRect::Glide(float seconds) {
    // The power makes the slowdown independent of the frame rate.
    velocity_ *= std::pow(kGlideRetention, seconds);
    // Only the speed is dropped, so an overrun still springs back below when `inertia` is off.
    if (!inertia || glm::length(velocity_) < kRestingSpeed) StopMovement();
    Vec2 position = content->anchoredPosition + velocity_ * seconds;
    const Vec2 overrun = Overrun(position);
    const float kept = movementType == MovementType::Elastic ? std::exp(-kSpringRate * seconds) : 0;
    for (const int axis : {0, 1}) {
        if (overrun[axis] == 0) continue;
        velocity_[axis] *= kept;
        // At 1/60 second an overrun of 40 shrinks to about 31. The last bit goes in one step, as a
        // decay alone would keep moving the content and raising the event.
        position[axis] -= overrun[axis] * (std::abs(overrun[axis]) < kRestingOverrun ? 1 : 1 - kept);
    }
    PlaceContent(position);
}

}  // namespace pinloop::canvas
