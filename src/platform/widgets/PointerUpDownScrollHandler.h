#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/ui/EventHandlers.h"
#include "platform/common/QuarloEvent.h"

// A press inside a scroll view: OnPressStart at the press, OnPressEnd at the
// release only when the finger moved less than _minDragDistance pixels, so a
// press that became a scroll does not count as a tap. Drags go on to the
// scroll view. Positions are the first current touch's (the pointer's own
// position when no finger is down, as with a mouse).
class PointerUpDownScrollHandler : public engine::Component,
                                   public engine::IPointerDownHandler,
                                   public engine::IPointerUpHandler {
public:
    float _minDragDistance = 1;

    QuarloEvent& OnPressStart() { return m_onPressStart; }
    QuarloEvent& OnPressEnd() { return m_onPressEnd; }

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;

private:
    QuarloEvent m_onPressStart;
    QuarloEvent m_onPressEnd;
    engine::Vector3 _downPosition;
};
