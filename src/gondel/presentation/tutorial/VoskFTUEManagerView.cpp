/*
 * Sends a lesson's analytics events and takes the player back to the lobby. The events all pass
 * through Send, which adds the active scene's name (empty without a scene) and, on request, the
 * counter that EventStep advances.
 */
#include "gondel/presentation/tutorial/VoskFTUEManagerView.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/tasks/Forget.h"
#include "platform/analytics/AnalyticsEvent.h"
#include "platform/analytics/QuarloPlatformAnalytics.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"
#include "platform/scenes/QuarloSceneManager.h"

void VoskFTUEManagerView::Start() {
    EventStartLesson();
}

void VoskFTUEManagerView::Send(const char* name, bool withStep) {
    const engine::Scene* scene = engine::SceneManager::ActiveScene();
    AnalyticsEvent::ParameterMap parameters{{"SceneName", scene != nullptr ? scene->Name() : ""}};
    if (withStep)
        parameters["StepIndex"] = std::to_string(lessonStep);
    QO::C().Analytics().SendEvent(AnalyticsEvent(name, "Game", std::move(parameters)), false);
}

void VoskFTUEManagerView::EventStartLesson() {
    Send(START_LESSON, false);
}

void VoskFTUEManagerView::EventEndLesson() {
    Send(END_LESSON, false);
}

void VoskFTUEManagerView::EventStep() {
    // Sent before the increment: the first step reports "1" and leaves 2, so going back to the
    // lobby right afterwards reports "2".
    Send(STEP, true);
    ++lessonStep;
}

void VoskFTUEManagerView::EventBackToLobby() {
    Send(BACK_TO_LOBBY, true);
}

void VoskFTUEManagerView::EndScreenContinueButtonClicked() {
    BackToLobby();
}

void VoskFTUEManagerView::QuitButtonClicked() {
    BackToLobby();
}

void VoskFTUEManagerView::BackToLobby() {
    // The event goes first because Send reads the active scene's name, which the Single load
    // replaces.
    EventBackToLobby();
    engine::Forget(QO::C().SceneManager().LoadSceneAsync(LOBBY_SCENE, engine::LoadMode::Single),
                   "VoskFTUEManagerView: LoadSceneAsync Lobby");
}
