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
    // Samples per curved segment of the arc-length table (at least 1).
    void SetResolution(int samples) { m_resolution = samples < 1 ? 1 : samples; }
    // Called with each waypoint index the move reaches (0 for its start;
    // the start added in front of the given points counts), every index
    // once and in order, also when one step passes several.
    void SetOnWaypointChange(std::function<void(int)> callback) {
        m_onWaypoint = std::move(callback);
    }
    // The waypoints of the path built at begin, an added start included;
    // 0 before it began.
    int WaypointCount() const { return static_cast<int>(m_points.size()); }

    // The point at arc-length fraction f (0..1) of the path built at begin.
    Vector3 PointAt(float f) const;

private:
    void CaptureStart() override;
    void ApplyProgress(float t, float eased) override;
    void ApplyEnd() override;
    // The curve at parameter u in 0..segments.
    Vector3 Curve(float u) const;
    void Look(float f);
    // The curve parameter at arc-length fraction f.
    float ParamAt(float f) const;
    void ReachWaypoints(int index);

    std::function<Vector3()> m_getter;
    std::function<void(Vector3)> m_setter;
    std::function<void(Quaternion)> m_rotate;
    std::vector<Vector3> m_given;
    PathType m_type;
    PathMode m_mode;
    std::optional<float> m_lookAhead;
    int m_resolution = 16;
    std::function<void(int)> m_onWaypoint;
    int m_lastWaypoint = -1;
    std::vector<Vector3> m_points;  // the start, then the given points
    std::vector<float> m_params;    // samples of u ...
    std::vector<float> m_lengths;   // ... and the path length up to each
};

}  // namespace engine::detail
