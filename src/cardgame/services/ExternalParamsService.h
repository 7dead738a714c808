#pragma once

#include "engine/core/Component.h"

// Claims the deep-link bonus when deep-link parameters arrive during a
// match: silently (no reward overlay, no error popup) and without waiting.
// Main thread only.
class ExternalParamsService : public engine::Component {
public:
    virtual void Register();
    virtual void UnRegister();

    void ClaimDeepLinkBonus();
};
