#pragma once

#ifdef GONDEL_DEV_TOOLS

#include "engine/core/Component.h"

// The development menus' way to the in-app-message data viewer: a button of
// the lobby cheats panels calls Open. Development builds only; main thread
// only.
class IMSDataViewOpener : public engine::Component {
public:
    // Shows "QuarloIMSDataView" over the current popups (one at a time);
    // nothing without a popups manager.
    void Open();
};

#endif  // GONDEL_DEV_TOOLS
