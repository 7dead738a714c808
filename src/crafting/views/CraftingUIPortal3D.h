#pragma once

#include <cstdint>

#include "crafting/views/BaseCraftingUIPortal.h"

// The portal of the 3D village screen: every entry opens the village
// through the controller (which places the village object) and every leave
// destroys it. Created with the screen's elements hidden. The entry shows
// the elements, awaits OpenFeature(false, none), then raises
// OnEndEnterAnimation and starts the tier check (not awaited); an entry
// cancelled by a leave ends with nothing more. The leave ends with the
// elements hidden, the village object destroyed and OnEndLeaveAnimation.
//
// An Enter made while a leave waits wins: when that leave's wait ends it
// still raises OnEndLeaveAnimation, but neither hides the elements nor
// destroys the village the new entry placed. Main thread only.
class CraftingUIPortal3D : public BaseCraftingUIPortal {
public:
    void Enter() override;
    void Leave() override;

    // Shows or hides the elements of the 2D screen; other screens keep
    // theirs, and without a screen an Info line says so.
    void ShowElements(bool visible);

protected:
    void Created() override;

private:
    engine::Task<void> EnterTask();
    engine::Task<void> LeaveTask();

    // Counts the calls to Enter, so that a leave knows one came after it.
    uint64_t m_entries = 0;
};
