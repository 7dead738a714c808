/*
 * Keeps the parent step and the data provider that Init receives; the other calls leave this state
 * as it is.
 */
#include "gondel/flow/GondelPreEndGameStep.h"

#include "gondel/flow/PreEndGamePurchasingHandler.h"
#include "gondel/flow/ReviveFlowView.h"

// The revive flow itself is not wired yet: the round step can already hold,
// drive and tear down the component.
GondelPreEndGameStep::GondelPreEndGameStep() = default;
// The destructor is defined here, where PreEndGamePurchasingHandler is a complete type: the header
// only forward-declares it, and the unique_ptr needs the full type to delete it.
GondelPreEndGameStep::~GondelPreEndGameStep() = default;

// Both pointers are borrowed, not owned, and another Init overwrites them.
void GondelPreEndGameStep::Init(IGameStep* parentStep, IGameDataProvider* gameDataProvider) {
    _parentStep = parentStep;
    _gameDataProvider = gameDataProvider;
}

void GondelPreEndGameStep::Register() {}

void GondelPreEndGameStep::UnRegister() {}

void GondelPreEndGameStep::StartReconnecting() {}

// The co_return makes this a coroutine, so the caller gets a task it can await.
engine::Task<void> GondelPreEndGameStep::OnReconnect() {
    co_return;
}

void GondelPreEndGameStep::PreEndGameReceivedFromServer(std::shared_ptr<DTO>) {}

engine::Task<void> GondelPreEndGameStep::StartReviveFlow() {
    co_return;
}

// The awaited answer is false.
engine::Task<bool> GondelPreEndGameStep::TryCreateReviveView() {
    co_return false;
}

void GondelPreEndGameStep::OnReviveRequested(ReviveDecision, ReviveType) {}

void GondelPreEndGameStep::PlayerMadeChoiceInReviveView(ReviveDecision, ReviveType) {}

void GondelPreEndGameStep::SendReviveCommand(ReviveDecision, ReviveType) {}

void GondelPreEndGameStep::ReviveReceivedFromServer(std::shared_ptr<DTO>) {}

void GondelPreEndGameStep::BadReviveReceivedFromServer(int) {}

void GondelPreEndGameStep::CardDrawnAfterRevive() {}

void GondelPreEndGameStep::Start() {}

void GondelPreEndGameStep::Destroyed() {}
