/*
 * Keeps the open flag in the model and drives the view's clips from it. A toggle press and a quiet
 * close both write the flag first and then call the view directly, as a model change by itself
 * updates nothing here. InitModel has to have run before either, since both use the model
 * unchecked.
 */
#include "cardgame/navbar/NavBarPresenter.h"

#include <memory>

#include "cardgame/navbar/INavBarComponent.h"
#include "cardgame/services/HapticFeedbackWrapperService.h"
#include "cardgame/services/InputService.h"
#include "cardgame/services/ServiceProvider.h"
#include "engine/core/GameObject.h"
#include "platform/audio/QuarloAudioController.h"
#include "platform/common/ActionUtilities.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"

void NavBarPresenter::Start() {
    AbstractPresenter::Start();
    Model->IsNavBarOpen = false;
}

void NavBarPresenter::InitModel() {
    Model = std::make_shared<GameNavBarModel>();
}

void NavBarPresenter::InitComponents(const std::any& context) {
    for (INavBarComponent* component :
         GameObject().GetComponentsInChildren<INavBarComponent>(engine::IncludeInactive::Yes))
        component->Init(context);
}

void NavBarPresenter::OpenOrCloseNavBar() {
    // Without a provider or its input service the touch check is passed over, and the bar still
    // toggles.
    ServiceProvider* provider = ServiceProvider::Instance();
    // A second finger on the screen is a pinch or a slip, not a tap.
    if (provider != nullptr && provider->InputService &&
        provider->InputService->GetNumberOfTouches() > 1)
        return;
    Model->IsNavBarOpen = !Model->IsNavBarOpen;
    if (QuarloAudioController* audio = QO::C().Audio())
        audio->PlaySound("OpenPopup");
    if (provider != nullptr && provider->hapticFeedbackWrapperService)
        provider->hapticFeedbackWrapperService->PlaySelection();
    if (GameNavBarView* view = View.Get())
        view->OpenOrCloseNavBar(Model->IsNavBarOpen);
}

void NavBarPresenter::CloseNavBar() {
    // Keeps the close clip from playing on a closed bar, as when a round ends with the bar
    // untouched.
    if (!Model->IsNavBarOpen)
        return;
    Model->IsNavBarOpen = false;
    if (GameNavBarView* view = View.Get())
        view->OpenOrCloseNavBar(false);
}

void NavBarPresenter::ResignButtonPressed() {
    ActionUtilities::SafeInvoke(PlayerPressedResignedButton);
}
