#pragma once

namespace engine {

class RectTransform;

// Reads the layout sizes of an object from its enabled ILayoutElement
// components (highest priority with an opinion wins, ties take the larger
// value; no opinion reads 0), and sets rectangles the way layout
// controllers do. Axis 0 is horizontal, 1 vertical.
class LayoutUtility {
public:
    static float GetMinSize(const RectTransform& rect, int axis);
    // Never below the minimum size.
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
    static float GetMinWidth(const RectTransform& rect) { return GetMinSize(rect, 0); }
    static float GetPreferredWidth(const RectTransform& rect) { return GetPreferredSize(rect, 0); }
    static float GetFlexibleWidth(const RectTransform& rect) { return GetFlexibleSize(rect, 0); }
    static float GetMinHeight(const RectTransform& rect) { return GetMinSize(rect, 1); }
    static float GetPreferredHeight(const RectTransform& rect) { return GetPreferredSize(rect, 1); }
    static float GetFlexibleHeight(const RectTransform& rect) { return GetFlexibleSize(rect, 1); }

    // Sets the size along `axis` keeping the anchors (the size delta takes
    // up the difference to the anchored part of the parent).
    static void SetSizeWithCurrentAnchors(RectTransform& rect, int axis, float size);
    // Anchors the rectangle to the parent's left (axis 0) or top (axis 1)
    // edge, `inset` pixels inside it, with the given size.
    static void SetInsetAndSizeFromParentEdge(RectTransform& rect, int axis, float inset,
                                              float size);
    // The same, keeping the current size along the axis.
    static void SetInsetFromParentEdge(RectTransform& rect, int axis, float inset);
};

}  // namespace engine
