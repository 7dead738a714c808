#pragma once

#include "crafting/views/BaseCraftingUIPortal.h"

// The portal of the 2D village screen: it shows and hides the screen's
// elements and never opens or destroys the village object. The entry ends
// with OnEndEnterAnimation, the elements shown and the tier check started
// (not awaited); an entry cancelled by a leave ends with nothing more. The
// leave ends with OnEndLeaveAnimation.
//
// While enabled it shows the elements again when the village object is
// placed while the village is shown. Main thread only.
class CraftingUIPortal : public BaseCraftingUIPortal {
public:
    void Enter() override;
    void Leave() override;

    // While the village is shown, makes the 2D screen's elements visible.
    void ToggleElementsIfNeeded();

protected:
    void Enabled() override;
    void Disabled() override;

private:
    engine::Task<void> EnterTask();
    engine::Task<void> LeaveTask();

    engine::ScopedSubscription m_villageInstantiated;
};
