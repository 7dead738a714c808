#pragma once

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"
#include "platform/common/QuarloEvent.h"

// Invokes OnUp when a pointer that pressed it is released. It takes the
// press (the up goes to whoever took the down) and the drags that start on
// it, doing nothing with them, so that an enclosing scroll view does not
// scroll under it.
class PointerUpHandler : public engine::Component,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler,
                         public engine::IDragHandler {
public:
    QuarloEvent& OnUp() { return m_onUp; }

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;

private:
    QuarloEvent m_onUp;
};
