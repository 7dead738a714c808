/*
 * Turns a rotation from the value read at its beginning to an end worked out from Euler angles.
 * CaptureStart fixes the start and end for the chosen mode, At computes the rotation for each
 * eased progress, and ApplyEnd writes the stored end. CaptureStart has to run first, because the
 * other two use what it stores.
 */
#pragma once

#include <functional>
#include <utility>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/tween/RotateMode.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenMath.h"

namespace engine::detail {

// A rotation tween given by Euler angles (degrees), moving as its RotateMode
// says; a relative Fast or FastBeyond360 one adds the angles to the start's
// (the axis-add modes always add).
class RotationTween final : public TweenCore {
public:
    RotationTween(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                  Vector3 endEuler, RotateMode mode)
        : m_getter(std::move(getter)),
          m_setter(std::move(setter)),
          m_endEuler(endEuler),
          m_mode(mode) {}

private:
    void CaptureStart() override {
        m_start = m_getter();
        m_startEuler = m_start.EulerAngles();
        switch (m_mode) {
            case RotateMode::Fast:
                // A relative end is composed by multiplication, so it equals LocalAxisAdd's end;
                // only the way there differs, as At interpolates directly between the two
                // rotations.
                m_end = relative ? m_start * Quaternion::Euler(m_endEuler)
                                 : Quaternion::Euler(m_endEuler);
                break;
            case RotateMode::FastBeyond360:
                // The angles are kept because a quaternion loses whole turns: 720 about z is the
                // same orientation as 0.
                m_targetEuler = relative ? m_startEuler + m_endEuler : m_endEuler;
                m_end = Quaternion::Euler(m_targetEuler);
                break;
            case RotateMode::LocalAxisAdd:
                m_end = m_start * Quaternion::Euler(m_endEuler);
                break;
            case RotateMode::WorldAxisAdd:
                // The added turn stands on the left here, which makes it act about the parent's
                // axes; on the right it acts about the object's own.
                m_end = Quaternion::Euler(m_endEuler) * m_start;
                break;
        }
    }
    void ApplyProgress(float, float eased) override { m_setter(At(eased)); }
    // Writes the stored end instead of At(1), so no rounding from the interpolation remains.
    void ApplyEnd() override { m_setter(m_end); }

    Quaternion At(float eased) const {
        switch (m_mode) {
            case RotateMode::Fast:
                break;
            case RotateMode::FastBeyond360:
                // From 0 to 720 about z, eased 0.25 gives 180 degrees.
                return Quaternion::Euler(Interpolate(m_startEuler, m_targetEuler, eased));
            case RotateMode::LocalAxisAdd:
                // Scales the angles, not the finished rotation, so an added 720 still makes two
                // turns.
                return m_start * Quaternion::Euler(m_endEuler * eased);
            case RotateMode::WorldAxisAdd:
                return Quaternion::Euler(m_endEuler * eased) * m_start;
        }
        return Interpolate(m_start, m_end, eased);
    }

    std::function<Quaternion()> m_getter;
    std::function<void(Quaternion)> m_setter;
    Vector3 m_endEuler;
    RotateMode m_mode;
    Quaternion m_start, m_end;
    // m_targetEuler is set and read in FastBeyond360 only.
    Vector3 m_startEuler, m_targetEuler;
};

}  // namespace engine::detail
