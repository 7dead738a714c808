#pragma once

#include <cstdint>
#include <memory>

#include "messaging/IMSEventComponent.h"

// How often a zone or an action may be used: uses so far (Count) against
// uses allowed (Max). Offer views compute the remaining uses from it.
class IMSUseLimit : public IMSEventComponent {
public:
    IMSUseLimit(int32_t count, int32_t max) : count(count), max(max) {}

    int32_t Count() const { return count; }
    int32_t Max() const { return max; }
    void SetImsEvent(const std::shared_ptr<IMSEvent>& event) override { imsEvent = event; }

private:
    int32_t count;
    int32_t max;
};
