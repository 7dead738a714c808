#pragma once

#include "engine/core/GameObject.h"

namespace engine {

class RectTransform;

// Runs layout rebuilds. A change to anything that affects layout marks its
// layout root dirty (the topmost rectangle reached through parents that
// carry an enabled layout group); the layout phase of the frame rebuilds
// every dirty root, outer roots first, so layout settles within the frame of
// the change. Enabled layout groups are also checked once per frame for
// changes the hierarchy makes without telling anyone (children added,
// removed, activated, deactivated or resized; the group's own size).
//
// A rebuild computes sizes bottom-up (children before parents), then places
// top-down, horizontal before vertical; self controllers (ContentSizeFitter)
// of an object run before its group. Main thread only.
class LayoutRebuilder {
public:
    // Marks the layout root above `rect` for the next layout phase. Does
    // nothing when neither `rect` nor a parent group controls layout.
    static void MarkLayoutForRebuild(RectTransform& rect);
    // Rebuilds `rect`'s subtree now (not the parents). IncludeInactive::Yes
    // also lays out inactive parts of the subtree (an inactive child still
    // takes no part in its parent's group). Clears a pending mark of `rect`.
    static void ForceRebuildLayoutImmediate(RectTransform& rect,
                                            IncludeInactive include = IncludeInactive::No);
};

}  // namespace engine
