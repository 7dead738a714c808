#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/tween/PathType.h"
#include "engine/tween/TweenCore.h"

namespace engine::detail {

// A move along a path from the value's start through the given points, at
// constant speed (progress is measured along the path's length) and ending
// exactly on the last point. With a look-ahead set, the rotation setter
// turns the object towards the point that far ahead in progress. A path
// with fewer than two points is refused by Tweens::Path before it gets here.
class PathTween final : public TweenCore {
public:
    PathTween(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
              std::function<void(Quaternion)> rotate, std::vector<Vector3> points, PathType type,
              PathMode mode);

    // Progress 0..1 ahead of the current one that the object looks at;
    // nullopt (the default) leaves the rotation alone.
    void SetLookAhead(float lookAhead) { m_lookAhead = lookAhead; }

    // The point at arc-length fraction f (0..1) of the path built at begin.
    Vector3 PointAt(float f) const;

private:
    void CaptureStart() override;
    void ApplyProgress(float t, float eased) override;
    void ApplyEnd() override;
    // The curve at parameter u in 0..segments.
    Vector3 Curve(float u) const;
    void Look(float f);

    std::function<Vector3()> m_getter;
    std::function<void(Vector3)> m_setter;
    std::function<void(Quaternion)> m_rotate;
    std::vector<Vector3> m_given;
    PathType m_type;
    PathMode m_mode;
    std::optional<float> m_lookAhead;
    std::vector<Vector3> m_points;  // the start, then the given points
    std::vector<float> m_params;    // samples of u ...
    std::vector<float> m_lengths;   // ... and the path length up to each
};

}  // namespace engine::detail
