#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Ref.h"

namespace engine {

class CanvasGroup;
class GameObject;
class Graphic;
class Transform;

// The property tracks of one clip bound to the objects they drive below an
// animating object, and sampled at a clip time. Track properties:
//   "localPosition", "localScale"   1 to 3 values (x, y, z)
//   "rotationZ"                     the local rotation about z, degrees
//   "anchoredPosition", "sizeDelta" 1 or 2 values of a RectTransform
//   "colorAlpha"                    the alpha of the object's Graphic
//   "canvasGroupAlpha"              the alpha of the object's CanvasGroup
//   "active"                        the object's active flag (a step: non-zero is active)
// Values are linear between keys and hold the first or last key outside
// them; a value only changes its target when it differs, so a clip that
// holds still makes no change. A path that finds nothing, an unknown
// property or a target without the needed component gives one Warn line per
// clip and path (the caller's `warned`); that track is left out.
class ClipTracks {
public:
    // Binds `clip` below `owner` (path "" is the owner itself). Binding the
    // clip already bound does nothing.
    void Bind(GameObject& owner, const AnimationClip& clip,
              std::unordered_set<std::string>& warned);
    // Drops the binding (the clip may be freed or moved afterwards).
    void Clear();
    const AnimationClip* Bound() const { return m_clip; }
    bool Empty() const { return m_bindings.empty(); }

    // Writes every track's value at clip time `time`. weight < 1 moves each
    // value only that part of the way from what it is now (a cross-fade).
    void Apply(float time, float weight = 1) const;

private:
    enum class Property {
        LocalPosition,
        LocalScale,
        RotationZ,
        AnchoredPosition,
        SizeDelta,
        ColorAlpha,
        CanvasGroupAlpha,
        Active
    };
    struct Binding {
        Property property = Property::LocalPosition;
        std::vector<AnimationTrack::Key> keys;  // sorted by time
        std::size_t width = 0;                  // values per key
        Ref<Transform> transform;
        Ref<Graphic> graphic;
        Ref<CanvasGroup> group;
    };

    // Up to 3 values at `time`; false when the track has no key.
    static bool Sample(const Binding& binding, float time, float out[3]);
    static void Write(const Binding& binding, const float value[3], float weight);

    const AnimationClip* m_clip = nullptr;
    std::vector<Binding> m_bindings;
};

}  // namespace engine
