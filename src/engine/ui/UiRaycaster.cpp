/*
 * Flattens the canvas trees of the current world into batches that each share one sorting canvas,
 * sorts them topmost first, and tests a screen point against them. SortedCanvases gathers and
 * orders, RaycastAll walks the result and filters, and Raycast takes the first hit. Nothing is
 * cached: each call walks the hierarchy again.
 */
#include "engine/ui/UiRaycaster.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UiRegistry.h"

namespace engine {

namespace {

// The graphics that draw in one canvas's order, in draw order.
struct SortingUnit {
    Canvas* canvas = nullptr;
    int group = 0;  // 0 overlay, 1 camera or world
    float depth = 0;
    int order = 0;
    float distance = 0;  // from a perspective camera
    int sequence = 0;    // walk order: later units win ties
    std::vector<Graphic*> graphics;
};

Canvas* EnabledCanvasOn(const GameObject& object) {
    for (Canvas* canvas : object.GetComponents<Canvas>()) {
        if (canvas->IsEnabled())
            return canvas;
    }
    return nullptr;
}

// Walks depth first, adding an object's own graphics before its children's, which gives draw
// order. The unit is passed as an index because push_back may reallocate the vector and leave a
// reference dangling. It is also a by-value copy, so after a child canvas with its own sorting,
// the next sibling goes on in the parent's unit.
void Collect(GameObject& object, std::size_t unit, std::vector<SortingUnit>& units, bool isRoot) {
    if (!isRoot) {
        if (Canvas* canvas = EnabledCanvasOn(object); canvas && canvas->OverrideSorting()) {
            SortingUnit next;
            next.canvas = canvas;
            next.sequence = static_cast<int>(units.size());
            units.push_back(std::move(next));
            unit = units.size() - 1;
        }
    }
    for (Graphic* g : object.GetComponents<Graphic>())
        units[unit].graphics.push_back(g);
    for (Transform* child : object.Transform().Children()) {
        if (child->GameObject().ActiveSelf())
            Collect(child->GameObject(), unit, units, false);
    }
}

// Starts at the object itself, so a mask on the graphic's own object clips it too, and climbs to
// the top of the hierarchy; one failing mask is enough to reject the point.
bool InsideMasks(const GameObject& object, Vector2 screen, const Camera* camera) {
    for (const Transform* t = &object.Transform(); t; t = t->Parent()) {
        for (RectMask2D* mask : t->GameObject().GetComponents<RectMask2D>()) {
            if (mask->IsEnabled() && !mask->IsRaycastLocationValid(screen, camera))
                return false;
        }
    }
    return true;
}

}  // namespace

std::vector<UiRaycaster::CanvasBatch> UiRaycaster::SortedCanvases() {
    std::vector<CanvasBatch> batches;
    if (!World::HasCurrent())
        return batches;
    UiRegistry* registry = World::Current().FindSystem<UiRegistry>();
    if (!registry)
        return batches;

    std::vector<SortingUnit> units;
    for (Canvas* canvas : registry->Canvases()) {
        // Nested canvases are skipped here because Collect reaches them from their root; taking
        // them twice would list their graphics twice.
        if (!canvas->IsRootCanvas() || !canvas->GameObject().ActiveInHierarchy())
            continue;
        SortingUnit root;
        root.canvas = canvas;
        root.sequence = static_cast<int>(units.size());
        units.push_back(std::move(root));
        Collect(canvas->GameObject(), units.size() - 1, units, true);
    }
    for (SortingUnit& u : units) {
        const Camera* camera = u.canvas->EventCamera();
        // A camera-space canvas that has no camera is ranked with the overlays.
        const bool overlay =
            u.canvas->RenderMode() == RenderMode::ScreenSpaceOverlay ||
            (u.canvas->RenderMode() == RenderMode::ScreenSpaceCamera && camera == nullptr);
        u.group = overlay ? 0 : 1;
        u.depth = camera ? camera->Depth() : 0;
        u.order = u.canvas->SortingOrder();
        // Planes seen in perspective cover each other by distance.
        u.distance = camera && !camera->Orthographic() && u.group == 1
                         ? camera->ViewDepth(u.canvas->GameObject().Transform().Position())
                         : 0;
    }
    // Each key decides only when those before it tie. An overlay of order 0 comes before a camera
    // canvas of order 100, since the group is compared first. Camera depth counts only in group 1,
    // and a smaller distance is nearer, so it goes first. Sequences are unique, so two units never
    // compare equal: a root with sequence 0 and its nested canvas with sequence 1, otherwise tied,
    // put the nested one on top.
    std::stable_sort(units.begin(), units.end(), [](const SortingUnit& a, const SortingUnit& b) {
        if (a.group != b.group)
            return a.group < b.group;
        if (a.group == 1 && a.depth != b.depth)
            return a.depth > b.depth;
        if (a.order != b.order)
            return a.order > b.order;
        if (a.distance != b.distance)
            return a.distance < b.distance;
        return a.sequence > b.sequence;
    });
    batches.reserve(units.size());
    for (SortingUnit& u : units)
        batches.push_back({u.canvas, std::move(u.graphics)});
    return batches;
}

std::vector<UiRaycaster::Hit> UiRaycaster::RaycastAll(Vector2 screen) {
    std::vector<Hit> hits;
    for (const CanvasBatch& u : SortedCanvases()) {
        const Camera* camera = u.canvas->EventCamera();
        // A layer drawn into a render texture is not on the screen to press.
        if (camera && camera->TargetTexture())
            continue;
        // Graphics are stored in draw order, so the last drawn is tested first. Batches include
        // disabled graphics, which is why that is checked here. A graphic that fails any test is
        // passed over and those below it are still tried.
        for (auto it = u.graphics.rbegin(); it != u.graphics.rend(); ++it) {
            Graphic* g = *it;
            if (!g->IsEnabled() || !g->RaycastTarget())
                continue;
            if (!g->Raycast(screen, camera))
                continue;
            if (!InsideMasks(g->GameObject(), screen, camera))
                continue;
            if (!CanvasGroup::AllowsRaycasts(g->GameObject()))
                continue;
            hits.push_back({g, &g->GameObject(), u.canvas});
        }
    }
    return hits;
}

GameObject* UiRaycaster::Raycast(Vector2 screen) {
    const std::vector<Hit> hits = RaycastAll(screen);
    return hits.empty() ? nullptr : hits.front().object;
}

}  // namespace engine
