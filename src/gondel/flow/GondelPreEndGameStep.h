#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "gondel/flow/ReviveDecision.h"
#include "gondel/flow/ReviveType.h"

class DTO;
class IGameDataProvider;
class IGameStep;
class PreEndGamePurchasingHandler;
class ReviveFlowView;

// The revive offer at a lost game ("GF"): keeps the offer as the match's
// revive model, opens the revive popup, sends the player's choice ("GG")
// and applies the server's answer, across a reconnect and a shop purchase.
// Not a step of the queue: the round step holds it and calls Init at each
// round start, StartReconnecting when the match starts reconnecting,
// OnReconnect during its own reconnect and UnRegister when it is
// destroyed. Main thread only.
class GondelPreEndGameStep : public engine::Component {
public:
    static constexpr const char* SERVER_ERROR_PLEASE_TRY_AGAIN = "Server Error,Please Try Again";
    static constexpr const char* SERVER_ERROR_INSUFFICIENT_FUNDS =
        "Insufficient Funds,Please Try Again";

    GondelPreEndGameStep();
    ~GondelPreEndGameStep() override;

    void Init(IGameStep* parentStep, IGameDataProvider* gameDataProvider);
    void Register();
    void UnRegister();
    void StartReconnecting();
    engine::Task<void> OnReconnect();

    void PreEndGameReceivedFromServer(std::shared_ptr<DTO> obj);
    engine::Task<void> StartReviveFlow();
    engine::Task<bool> TryCreateReviveView();
    void OnReviveRequested(ReviveDecision reviveDecision, ReviveType reviveType);
    void PlayerMadeChoiceInReviveView(ReviveDecision reviveDecision, ReviveType reviveType);
    void SendReviveCommand(ReviveDecision reviveDecision, ReviveType reviveType);
    void ReviveReceivedFromServer(std::shared_ptr<DTO> obj);
    void BadReviveReceivedFromServer(int statusId);
    void CardDrawnAfterRevive();

protected:
    void Start() override;
    void Destroyed() override;

private:
    IGameDataProvider* _gameDataProvider = nullptr;
    IGameStep* _parentStep = nullptr;
    engine::Ref<ReviveFlowView> _reviveView;
    std::unique_ptr<PreEndGamePurchasingHandler> _preEndGamePurchaseHandler;
};
