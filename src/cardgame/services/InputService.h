#pragma once

#include "engine/core/Component.h"
#include "engine/events/Event.h"

// The primary pointer's press and release as world-scoped class-wide
// events, raised once per frame (down first when both happened) while the
// service is registered. Main thread only.
class InputService : public engine::Component {
public:
    static engine::Event<>& OnPointerDown();
    static engine::Event<>& OnPointerUp();

    virtual void Register() { _isInitialized = true; }
    virtual void UnRegister() { _isInitialized = false; }

    // The touches the engine reports this frame.
    int GetNumberOfTouches() const;

protected:
    void Update() override;

private:
    bool _isInitialized = false;
};
