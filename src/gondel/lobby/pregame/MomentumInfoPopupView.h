#pragma once

#include "ui/PopupView.h"

// The momentum info popup ("GondelMomentumInfo"): opens from its first pose
// with its own entry feedback and sound, which its close stops. Main thread
// only.
class MomentumInfoPopupView : public PopupView {
public:
    static constexpr const char* ENTRY_SOUND = "MomentumInfoEntry";

    // Bound to the close control: stops the entry sound, then closes as the
    // close button does.
    void Close() override;

protected:
    void Enabled() override;
};
