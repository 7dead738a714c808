#pragma once

// A feature that may take the lobby's top-centre slot, which shows exactly
// one feature by priority: asked in priority order, the first that answers
// true stays and every other one is hidden.
class IPriorityFeature {
public:
    virtual ~IPriorityFeature() = default;
    // Whether the feature has something to show now.
    virtual bool ShouldShow() = 0;
    // Takes the feature out of the slot.
    virtual void HideFeature() = 0;

protected:
    IPriorityFeature() = default;
};
