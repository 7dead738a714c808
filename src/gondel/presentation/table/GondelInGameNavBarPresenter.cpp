/*
 * Turns each button press into a selection haptic followed by its event. The haptic is skipped
 * when the provider or its haptic service is absent, and the event still goes out.
 */
#include "gondel/presentation/table/GondelInGameNavBarPresenter.h"

#include "cardgame/services/HapticFeedbackWrapperService.h"
#include "cardgame/services/ServiceProvider.h"
#include "gondel/presentation/table/GondelInGameNavBarView.h"
#include "platform/common/ActionUtilities.h"

namespace {

void PlaySelectionHaptic() {
    ServiceProvider* provider = ServiceProvider::Instance();
    if (provider != nullptr && provider->hapticFeedbackWrapperService)
        provider->hapticFeedbackWrapperService->PlaySelection();
}

}  // namespace

void GondelInGameNavBarPresenter::PlayerPressResignButton() {
    PlaySelectionHaptic();
    ResignButtonPressed();
}

void GondelInGameNavBarPresenter::HowToPlayPressed() {
    PlaySelectionHaptic();
    ActionUtilities::SafeInvoke(HowToPlayButtonPressed, std::string());
}

GondelInGameNavBarView* GondelInGameNavBarPresenter::NavBarView() const {
    // The checked cast gives null for an unset view as well as for one of another type.
    return dynamic_cast<GondelInGameNavBarView*>(View.Get());
}
