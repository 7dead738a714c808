#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "gondel/flow/revive/ReviewViewCreatorByABTest.h"
#include "gondel/flow/revive/ReviveDecision.h"
#include "gondel/flow/revive/ReviveType.h"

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

    // Keeps both (not owned; they outlive the component) and registers.
    void Init(IGameStep* parentStep, IGameDataProvider* gameDataProvider);
    // "GF", the accepted and the refused "GG", each held once however often
    // this runs, and the purchase handler's purchase events.
    void Register();
    // The three command subscriptions; the purchase events stay.
    void UnRegister();
    // Unregisters and closes an open revive popup without a choice.
    void StartReconnecting();
    // Registers again, waits for a shop purchase in progress to end, then
    // sends a revive bought meanwhile, or offers the revive again unless a
    // rewarded video shows.
    engine::Task<void> OnReconnect();

    // "GF": every popup closed, the match's new revive model, the Game
    // queue released, and the revive popup opened (not awaited).
    void PreEndGameReceivedFromServer(std::shared_ptr<DTO> obj);
    // Opens the revive popup unless one is open; without one an Info line
    // and no offer.
    engine::Task<void> StartReviveFlow();
    // True when the A/B creator made a popup, which is kept.
    engine::Task<bool> TryCreateReviveView();
    // The choice as "GG", then in-app-message event "26" (deleted after it
    // ran): the popup's and the purchase handler's callback.
    void OnReviveRequested(ReviveDecision reviveDecision, ReviveType reviveType);
    // The choice as "GG" alone.
    void PlayerMadeChoiceInReviveView(ReviveDecision reviveDecision, ReviveType reviveType);
    // "GG" [decision, type] as decimal text on the table's socket.
    void SendReviveCommand(ReviveDecision reviveDecision, ReviveType reviveType);
    // An accepted revive: the first good's balance (an Error line and no
    // change without goods), and the Game queue released after the next
    // drawn cards were shown.
    void ReviveReceivedFromServer(std::shared_ptr<DTO> obj);
    // A refused revive: its text on the open popup and the Game queue
    // released; the popup stays for another choice.
    void BadReviveReceivedFromServer(int statusId);
    // Once per accepted revive: the Game queue released.
    void CardDrawnAfterRevive();

protected:
    void Start() override;
    void Destroyed() override;

private:
    // The handler, made on first need: the round may Init (and so Register)
    // before the component's Start has run.
    PreEndGamePurchasingHandler& PurchaseHandler();
    engine::Task<void> OnReconnectBody();
    engine::Task<void> StartReviveFlowBody();
    engine::Task<bool> TryCreateReviveViewBody();
    void StopWaitingForDrawnCards();

    IGameDataProvider* _gameDataProvider = nullptr;
    IGameStep* _parentStep = nullptr;
    engine::Ref<ReviveFlowView> _reviveView;
    std::unique_ptr<PreEndGamePurchasingHandler> _preEndGamePurchaseHandler;
    ReviewViewCreatorByABTest _reviewViewCreatorByAbTest;
    // The purchase handler sent a bought revive since the reconnect began.
    bool m_boughtReviveSent = false;
};
