#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"

namespace engine {

class Camera;

// Clips everything below it to its object's rectangle: hit tests outside
// the rectangle miss every graphic of the subtree, so a button scrolled out
// of a viewport cannot be pressed. (Drawing clips too, in the renderer.)
// A disabled mask clips nothing.
class RectMask2D : public Component {
public:
    // Both tell the renderer that its draw list is out of date.
    RectMask2D();
    ~RectMask2D() override;

    // Whether the screen point falls inside the mask's rectangle.
    bool IsRaycastLocationValid(Vector2 screen, const Camera* camera) const;

    // The Transform::StampNow of its last enabling or disabling (its
    // rectangle is its transform's).
    uint64_t ChangeStamp() const { return m_stamp; }

protected:
    void Enabled() override;
    void Disabled() override;

private:
    uint64_t m_stamp = Transform::StampNow();
};

}  // namespace engine
