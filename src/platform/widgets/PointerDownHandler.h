#pragma once

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"
#include "platform/common/QuarloEvent.h"

// Invokes OnPress when a pointer goes down over its rectangle (or a child's).
class PointerDownHandler : public engine::Component, public engine::IPointerDownHandler {
public:
    QuarloEvent& OnPress() { return m_onPress; }

    void OnPointerDown(engine::PointerEventData& data) override;

private:
    QuarloEvent m_onPress;
};
