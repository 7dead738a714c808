#pragma once

#ifdef GONDEL_DEV_TOOLS

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/InputField.h"

// The general panel of the cheats popup: two entry fields set in its template, and the reset of
// the device. Development builds only.
class GondelGeneralCheatsView : public engine::Component {
public:
    engine::Ref<engine::InputField> userBalanceInput;
    engine::Ref<engine::InputField> userLevelInput;

    // Deletes every stored setting of the device, then asks the application to quit.
    void ClearStoredSettings();
};

#endif  // GONDEL_DEV_TOOLS
