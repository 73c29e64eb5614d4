/*
 * Decides which view shows which object, and converts points between screen and world. Views
 * register as they wake, and the lists of enabled views and claimed scopes are refilled from that
 * register on request. The tree walk and the search for an object's front view use the same
 * claims, so they agree on which subtree belongs to which view.
 */
#include "engine/render/view.h"

#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/runtime/state.h"
#include "engine/scene/world.h"

namespace pinloop {
namespace {

struct Views {
    // In the order in which they woke.
    std::vector<Ref<View>> awake;
    // This list and the next are refilled in place, so a reference to either shows new contents
    // after the next request.
    std::vector<View*> enabled;
    std::vector<const SceneObject*> claimed;
};

// A disabled view keeps its claim: what it would show is hidden, not handed to another.
const std::vector<const SceneObject*>& ClaimedObjects() {
    auto& views = State<Views>();
    views.claimed.clear();
    for (const Ref<View>& view : views.awake) {
        if (view && view->scope && view->scope->activeInHierarchy())
            views.claimed.push_back(view->scope.get());
    }
    return views.claimed;
}

bool Holds(const std::vector<const SceneObject*>& objects, const SceneObject* object) {
    return std::ranges::find(objects, object) != objects.end();
}

// For layer 3 the mask moves right by 3 and its lowest bit decides. The `& 31` keeps the shift
// within the mask's 32 bits.
bool InMask(uint32_t mask, const SceneObject& object) { return (mask >> (object.layer & 31) & 1) != 0; }

struct Walk {
    void Visit(SceneObject& object, Rect clip) const {
        // Skips the first component, so every visited object must have at least one.
        for (const auto& component : std::span(object.components()).subspan(1)) {
            // Comparing the exact type is enough for the cast below, because `ClipRegion` is
            // final.
            if (&component->type() != &clipType || !component->isActiveAndEnabled()) continue;
            const Rect& area = static_cast<const ClipRegion&>(*component).area;
            const Bounds world = object.transform().localToWorld()(Bounds{{area.min, 0}, {area.max, 0}});
            clip = clip.Intersection({world.min, world.max});
        }
        // The mask hides just this object; its children are still walked, with the narrowed clip.
        if (InMask(mask, object)) visit(object, clip);
        VisitUnclaimed(object.children(), clip);
    }

    void VisitUnclaimed(const std::vector<SceneObject*>& objects, const Rect& clip) const {
        for (SceneObject* object : objects) {
            // A claimed object ends the walk here together with its whole subtree.
            if (object->activeInHierarchy() && !Holds(claimed, object)) Visit(*object, clip);
        }
    }

    const View::Visitor& visit;
    uint32_t mask;
    const std::vector<const SceneObject*>& claimed = ClaimedObjects();
    const TypeInfo& clipType = TypeOf<ClipRegion>();
};

}  // namespace

void View::Awake() {
    auto& awake = State<Views>().awake;
    std::erase_if(awake, [](const Ref<View>& view) { return !view; });
    awake.emplace_back(this);
}

const std::vector<View*>& View::All() {
    auto& views = State<Views>();
    views.enabled.clear();
    for (const Ref<View>& view : views.awake) {
        if (!view || !view->isActiveAndEnabled()) continue;
        // Inserting after equal orders keeps them in waking order: orders 1, 0, 1 list the second
        // view, then the first, then the third.
        views.enabled.insert(std::ranges::upper_bound(views.enabled, view->drawOrder(), {}, &View::drawOrder),
                             view.get());
    }
    return views.enabled;
}

View* View::Showing(const SceneObject& object) {
    const auto& claimed = ClaimedObjects();
    // Climbs to the nearest claimed object, starting with the object itself. Null means unclaimed,
    // which matches the views without a scope.
    const SceneObject* scope = &object;
    while (scope && !Holds(claimed, scope)) scope = scope->parent();

    View* front = nullptr;
    for (View* view : All()) {
        // The views come back to front, so the last match is the front-most. If the claiming view
        // is disabled, nothing matches and the result is null.
        if (view->scope.get() == scope && InMask(view->cullingMask, object)) front = view;
    }
    return front;
}

void View::ForEachShown(const Visitor& visit) const {
    const Walk walk{visit, cullingMask};
    if (!scope) {
        walk.VisitUnclaimed(World::Roots(), worldRect());
    } else if (scope->activeInHierarchy()) {
        // Visits the scope directly, as `VisitUnclaimed` would skip it for being claimed by this
        // very view.
        walk.Visit(*scope, worldRect());
    }
}

Vec3 View::ScreenToWorldPoint(Vec2 screenPoint) const {
    return ViewportToWorldPoint(screenPoint / Screen::Size());
}

Vec3 View::ViewportToWorldPoint(Vec2 viewportPoint) const {
    return {worldRect().At(viewportPoint), transform().position().z};
}

Vec2 View::WorldToScreenPoint(Vec3 worldPoint) const {
    const Rect view = worldRect();
    // Points outside the view are not clamped. One in its middle gives (500, 1000) on a screen of
    // 1000 by 2000.
    return (Vec2(worldPoint) - view.min) / view.size() * Screen::Size();
}

}  // namespace pinloop
