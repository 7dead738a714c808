/*
 * Holds the one current service provider and drives its services' registration. Created makes this
 * object the current one and then registers the services in a fixed order; Destroyed unregisters
 * in an order of its own and gives the current place up. Instance hands out the current provider,
 * or null when there is none. A service field left empty in the scene is skipped.
 */
#include "cardgame/ServiceProvider.h"

#include "cardgame/CameraService.h"
#include "cardgame/DarkeningService.h"
#include "cardgame/ExternalParamsService.h"
#include "cardgame/GameStateService.h"
#include "cardgame/HapticFeedbackWrapperService.h"
#include "cardgame/IdleReporterService.h"
#include "cardgame/InputService.h"
#include "cardgame/SocketCommunicationService.h"
#include "cardgame/SupportTextService.h"
#include "cardgame/TaskService.h"
#include "engine/core/WorldScoped.h"
#include "engine/net/OfflineMode.h"

namespace {

// The slot is a function-local static, so it exists from the first use on. The callback given to
// ResetWithWorld empties it, so that a provider of one world is not handed out in the next.
engine::Ref<ServiceProvider>& Current() {
    static engine::Ref<ServiceProvider> current;
    engine::ResetWithWorld<ServiceProvider>([] { Current() = engine::Ref<ServiceProvider>(); });
    return current;
}

}  // namespace

ServiceProvider* ServiceProvider::Instance() {
    return Current().Get();
}

void ServiceProvider::Created() {
    // Set before the first Register call, so Instance() already answers with this provider while
    // the services register.
    Current() = engine::Ref<ServiceProvider>(this);
    // An offline run has no game server: its tables always play on the mock.
    if (engine::OfflineMode::IsOn() && MockConfiguration)
        MockConfiguration->UseMockSocket = true;
    // The registration order; later services take their places in it.
    if (SocketCommunicationService)
        SocketCommunicationService->Register();
    if (CameraService)
        CameraService->Register();
    if (GameStateService)
        GameStateService->Register();
    if (hapticFeedbackWrapperService)
        hapticFeedbackWrapperService->Register();
    if (SupportTextService)
        SupportTextService->Register();
    if (TaskService)
        TaskService->Register();
    if (InputService)
        InputService->Register();
    if (IdleReporterService)
        IdleReporterService->Register();
    if (ExternalParamsService)
        ExternalParamsService->Register();
    if (DarkenService)
        DarkenService->Register();
}

void ServiceProvider::Destroyed() {
    // The unregistration order; later services take their places in it.
    if (SocketCommunicationService)
        SocketCommunicationService->UnRegister();
    if (GameStateService)
        GameStateService->UnRegister();
    if (SupportTextService)
        SupportTextService->UnRegister();
    if (InputService)
        InputService->UnRegister();
    if (IdleReporterService)
        IdleReporterService->UnRegister();
    if (ExternalParamsService)
        ExternalParamsService->UnRegister();
    if (DarkenService)
        DarkenService->UnRegister();
    // Only the provider that is still current clears the slot. If a second one was created
    // meanwhile, it has taken the slot over, and the end of the first must not remove it.
    if (Current().Get() == this)
        Current() = engine::Ref<ServiceProvider>();
}
