#pragma once

#include <memory>

#include "cardgame/mock/MockConfiguration.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class AssetsService;
class CameraService;
class DarkeningService;
class ExternalParamsService;
class GameStateService;
class HapticFeedbackWrapperService;
class IdleReporterService;
class InputService;
class SocketCommunicationService;
class SupportTextService;
class TaskService;
class TimerService;

// The table scene's registry of services: a component on the scene's
// services object, whose fields the scene's template sets to the sibling
// service components and the offline-mode configuration. When it is created
// it publishes itself as Instance() and registers the services that need it,
// in a fixed order; when it is destroyed it unregisters those that have an
// unregistration, in their own order. Everything in a match reaches a
// service through Instance().
//
// A service field left empty is skipped, not dereferenced. Main thread only.
class ServiceProvider : public engine::Component {
public:
    // The provider of the current table scene: the one created last, while
    // it exists; null before the first and after the current one is gone.
    static ServiceProvider* Instance();

    engine::Ref<::TaskService> TaskService;
    // Works without registration.
    engine::Ref<::AssetsService> AssetsService;
    // Counts down on its own every frame; it needs no registration.
    engine::Ref<::TimerService> TimerService;
    std::shared_ptr<::MockConfiguration> MockConfiguration;

    engine::Ref<::SocketCommunicationService> SocketCommunicationService;
    engine::Ref<::CameraService> CameraService;
    engine::Ref<::GameStateService> GameStateService;
    engine::Ref<HapticFeedbackWrapperService> hapticFeedbackWrapperService;
    engine::Ref<::SupportTextService> SupportTextService;
    engine::Ref<::InputService> InputService;
    engine::Ref<::IdleReporterService> IdleReporterService;
    engine::Ref<::ExternalParamsService> ExternalParamsService;
    engine::Ref<DarkeningService> DarkenService;

protected:
    void Created() override;
    void Destroyed() override;
};
