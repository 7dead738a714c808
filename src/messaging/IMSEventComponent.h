#pragma once

#include <memory>

class IMSEvent;

// Base of the parts of an in-app-message event (actions, decisions, dynamic
// content, zones, limits): each may know the event it belongs to. The event
// is held weakly, since the event owns its decisions; ImsEvent reads null
// until SetImsEvent was called or once the event is gone.
class IMSEventComponent {
public:
    virtual ~IMSEventComponent() = default;

    std::shared_ptr<IMSEvent> ImsEvent() const { return imsEvent.lock(); }
    virtual void SetImsEvent(const std::shared_ptr<IMSEvent>& event) = 0;

protected:
    std::weak_ptr<IMSEvent> imsEvent;
};
