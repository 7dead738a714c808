/*
 * Publishes the table scene's provider and drives its services through their life: Created sets
 * the shared reference, applies the offline switch and registers, Destroyed unregisters and then
 * withdraws the reference. Both passes depend on Instance(), since the socket service asks it for
 * the provider while they run.
 */
#include "cardgame/services/ServiceProvider.h"

#include "cardgame/services/CameraService.h"
#include "cardgame/services/DarkeningService.h"
#include "cardgame/services/ExternalParamsService.h"
#include "cardgame/services/GameStateService.h"
#include "cardgame/services/HapticFeedbackWrapperService.h"
#include "cardgame/services/IdleReporterService.h"
#include "cardgame/services/InputService.h"
#include "cardgame/services/SocketCommunicationService.h"
#include "cardgame/services/TaskService.h"
#include "cardgame/supporttexts/SupportTextService.h"
#include "engine/core/WorldScoped.h"
#include "engine/net/OfflineMode.h"

namespace {

// One reference for the whole process, emptied at the end of a world so that the next one does not
// start with an old provider.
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
    // Published first because SocketCommunicationService's Register reads MockConfiguration
    // through Instance() to choose its socket; for the same reason the offline switch below is set
    // before the services register.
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
    // Withdrawn last, as the socket service's UnRegister still asks Instance() whether the mock is
    // in use. The test matters when two providers overlap: if B is created before A is destroyed,
    // A leaves B's reference in place.
    if (Current().Get() == this)
        Current() = engine::Ref<ServiceProvider>();
}
