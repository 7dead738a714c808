/*
 * Polls the back key once a frame and raises BackButtonClicked; the claim in Created leaves a
 * single listener, so one press is not reported by two of them.
 */
#include "platform/app/QuarloAndroidBackButtonListener.h"

#include "engine/core/Destroy.h"
#include "engine/input/Input.h"
#include "platform/common/ActionUtilities.h"
#include "platform/locator/QO.h"
#include "platform/logging/QuarloLogger.h"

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
