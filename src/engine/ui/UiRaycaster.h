#pragma once

#include <vector>

#include "engine/core/Vector2.h"

namespace engine {

class Graphic;
class GameObject;
class Canvas;

// The UI hit test: which graphics lie under a screen point, topmost first.
//
// A graphic is hit when it is a RaycastTarget, enabled, on an active object
// under an enabled canvas, the point is inside its rectangle and inside
// every enclosing enabled RectMask2D, no enclosing CanvasGroup blocks
// raycasts, and its canvas's camera does not draw into a render texture (it
// is not on the screen). Canvases are ordered: overlay canvases above camera (and world)
// canvases; among overlays a higher SortingOrder first; among the others a
// higher camera Depth, then a higher SortingOrder; ties go to the canvas
// enabled later. Within a canvas, later siblings and children are above
// (reverse draw order). Nested canvases draw in their parent's order unless
// they override sorting.
class UiRaycaster {
public:
    struct Hit {
        Graphic* graphic = nullptr;
        GameObject* object = nullptr;
        Canvas* canvas = nullptr;  // the sorting canvas
    };

    // Every graphic hit, topmost first. Pointers stay valid until the
    // destroy phase.
    static std::vector<Hit> RaycastAll(Vector2 screen);
    // The object of the topmost graphic hit, or nullptr.
    static GameObject* Raycast(Vector2 screen);

    // The graphics that draw in one sorting canvas's order, in draw order
    // (disabled graphics included; inactive subtrees left out).
    struct CanvasBatch {
        Canvas* canvas = nullptr;
        std::vector<Graphic*> graphics;
    };
    // The batches of the current world in hit-test order, topmost first;
    // the renderer draws them reversed, so that drawing and hit tests agree.
    // Pointers stay valid until the destroy phase.
    static std::vector<CanvasBatch> SortedCanvases();
};

}  // namespace engine
