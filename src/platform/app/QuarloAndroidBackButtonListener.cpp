#include "platform/startup/QuarloAndroidBackButtonListener.h"

#include "engine/core/Destroy.h"
#include "engine/input/Input.h"
#include "platform/foundation/ActionUtilities.h"
#include "platform/foundation/QuarloLogger.h"
#include "platform/startup/QO.h"

void QuarloAndroidBackButtonListener::Created() {
    if (!QO::C().Claim(this))
        engine::Destroy(&GameObject());
}

void QuarloAndroidBackButtonListener::Update() {
    if (!engine::Input::BackKeyDownThisFrame())
        return;
    QuarloLogger::Debug("Back button click detected");
    ActionUtilities::SafeInvoke(BackButtonClicked);
}
