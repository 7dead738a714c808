#include "engine/tween/PathTween.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine::detail {

namespace {

constexpr float kRadToDeg = 180.0f / 3.14159265358979f;

Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float s) {
    const float s2 = s * s;
    const float s3 = s2 * s;
    return (p1 * 2 + (p2 - p0) * s + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * s2 +
            (p1 * 3 - p0 - p2 * 3 + p3) * s3) *
           0.5f;
}

}  // namespace

PathTween::PathTween(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                     std::function<void(Quaternion)> rotate, std::vector<Vector3> points,
                     PathType type, PathMode mode)
    : m_getter(std::move(getter)),
      m_setter(std::move(setter)),
      m_rotate(std::move(rotate)),
      m_given(std::move(points)),
      m_type(type),
      m_mode(mode) {}

void PathTween::CaptureStart() {
    m_points.clear();
    const Vector3 start = m_getter();
    if (m_given.empty() || !(m_given.front() == start))
        m_points.push_back(start);
    m_points.insert(m_points.end(), m_given.begin(), m_given.end());

    const int segments = static_cast<int>(m_points.size()) - 1;
    const int perSegment = m_type == PathType::Linear ? 1 : m_resolution;
    m_lastWaypoint = -1;
    m_params.assign(1, 0.0f);
    m_lengths.assign(1, 0.0f);
    Vector3 previous = m_points.front();
    for (int i = 0; i < segments * perSegment; ++i) {
        const float u = static_cast<float>(i + 1) / perSegment;
        const Vector3 p = Curve(u);
        m_params.push_back(u);
        m_lengths.push_back(m_lengths.back() + (p - previous).Magnitude());
        previous = p;
    }
}

Vector3 PathTween::Curve(float u) const {
    const int segments = static_cast<int>(m_points.size()) - 1;
    if (segments <= 0)
        return m_points.empty() ? Vector3{} : m_points.front();
    u = std::clamp(u, 0.0f, static_cast<float>(segments));
    const int i = std::min(static_cast<int>(u), segments - 1);
    const float s = u - i;
    const Vector3 p1 = m_points[i];
    const Vector3 p2 = m_points[i + 1];
    if (m_type == PathType::Linear)
        return p1 + (p2 - p1) * s;
    // The ends are mirrored so that the curve starts and ends along its
    // first and last segments.
    const Vector3 p0 = i > 0 ? m_points[i - 1] : p1 * 2 - p2;
    const Vector3 p3 = i + 2 <= segments ? m_points[i + 2] : p2 * 2 - p1;
    return CatmullRom(p0, p1, p2, p3, s);
}

float PathTween::ParamAt(float f) const {
    const float last = m_params.empty() ? 0.0f : m_params.back();
    if (m_lengths.size() < 2 || !(m_lengths.back() > 0))
        return last;
    const float target = std::clamp(f, 0.0f, 1.0f) * m_lengths.back();
    auto it = std::lower_bound(m_lengths.begin(), m_lengths.end(), target);
    if (it == m_lengths.begin())
        return 0.0f;
    if (it == m_lengths.end())
        return last;
    const std::size_t k = it - m_lengths.begin();
    const float span = m_lengths[k] - m_lengths[k - 1];
    const float w = span > 0 ? (target - m_lengths[k - 1]) / span : 1.0f;
    return m_params[k - 1] + (m_params[k] - m_params[k - 1]) * w;
}

Vector3 PathTween::PointAt(float f) const {
    if (m_lengths.size() < 2 || !(m_lengths.back() > 0))
        return m_points.empty() ? Vector3{} : m_points.back();
    return Curve(ParamAt(f));
}

void PathTween::ReachWaypoints(int index) {
    index = std::min(index, static_cast<int>(m_points.size()) - 1);
    while (m_lastWaypoint < index) {
        ++m_lastWaypoint;
        if (m_onWaypoint)
            m_onWaypoint(m_lastWaypoint);
    }
}

void PathTween::Look(float f) {
    if (!m_lookAhead || !m_rotate)
        return;
    constexpr float kMinStep = 0.001f;
    const float ahead = std::max(*m_lookAhead, kMinStep);
    Vector3 from = PointAt(f);
    Vector3 to = PointAt(std::min(1.0f, f + ahead));
    if (f + kMinStep > 1) {
        // At the end: keep facing along the last piece of the path.
        from = PointAt(1 - kMinStep);
        to = PointAt(1);
    }
    const Vector3 d = to - from;
    const float length = d.Magnitude();
    if (!(length > 1e-6f))
        return;
    switch (m_mode) {
        case PathMode::Full3D: {
            const float yaw = std::atan2(d.x, d.z) * kRadToDeg;
            const float pitch = -std::asin(std::clamp(d.y / length, -1.0f, 1.0f)) * kRadToDeg;
            m_rotate(Quaternion::Euler(pitch, yaw, 0));
            break;
        }
        case PathMode::TopDown2D:
            m_rotate(Quaternion::Euler(0, 0, std::atan2(d.y, d.x) * kRadToDeg - 90));
            break;
        case PathMode::Sidescroller2D:
            m_rotate(Quaternion::Euler(0, 0, std::atan2(d.y, d.x) * kRadToDeg));
            break;
    }
}

void PathTween::ApplyProgress(float, float eased) {
    m_setter(PointAt(eased));
    Look(eased);
    // The waypoint passed last: the whole part of the curve parameter.
    ReachWaypoints(static_cast<int>(std::floor(ParamAt(eased) + 1e-4f)));
}

void PathTween::ApplyEnd() {
    m_setter(m_points.back());
    Look(1);
    ReachWaypoints(static_cast<int>(m_points.size()) - 1);
}

}  // namespace engine::detail
