/*
 * Carries a paid revive from a press on the about-to-lose screen to the server's answer, keeping
 * that screen's loading view in step with the base flow. A payment that goes out leaves the
 * loading view on; a refusal turns it off, and an accepted answer closes the screen and then the
 * popup. The screen is optional, so each step looks it up and does without it when it is null.
 */
#include "gondel/flow/revive/ReviveFlowViewV2.h"

#include "cardgame/messages/ReviveCommand.h"
#include "cardgame/records/DTO.h"
#include "cardgame/records/ReviveCommandDTO.h"
#include "engine/tasks/Forget.h"
#include "gondel/rules/cards/DrawCard.h"
#include "platform/audio/QuarloHapticsController.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"
#include "platform/logging/QuarloLogger.h"

void ReviveFlowViewV2::PlayerClickedShowGemsReviveFromV2Screen() {
    // A second press during the wait or the close must not start another payment.
    if (IsChoiceWaiting() || IsClosing())
        return;
    engine::Forget(TryGemReviveV2(), "ReviveFlowViewV2.TryGemReviveV2");
}

engine::Task<void> ReviveFlowViewV2::TryGemReviveV2() {
    return Run(&ReviveFlowViewV2::TryGemReviveBody, this);
}

engine::Task<void> ReviveFlowViewV2::TryGemReviveBody() {
    QO::C().Haptics().PlayPreset(HapticPresetKind::LightImpact);
    if (IReviveAboutToLoseScreen* screen = _reviveAboutToLoseScreenViewV2.Get())
        screen->SetLoadingView(true);
    // False keeps the popup open, since the server can still refuse after the callback has run.
    const bool paid = co_await TryChooseGoodsRevive(false);
    if (paid) {
        DrawCard::OnCardsDrawAnimationStarted().Resubscribe(
            this, &ReviveFlowViewV2::DrawCardRequestPostRevive);
        co_return;
    }
    // Looked up again because the screen may have gone during the await above. Reached only when
    // no payment went out, so no server answer would end the loading.
    if (IReviveAboutToLoseScreen* screen = _reviveAboutToLoseScreenViewV2.Get())
        screen->SetLoadingView(false);
}

void ReviveFlowViewV2::ReviveReceivedFromServer(std::shared_ptr<DTO> record) {
    // The cast also gives null for a null record, which therefore takes this branch and never
    // reaches the base.
    if (std::dynamic_pointer_cast<ReviveCommandDTO>(record) == nullptr) {
        QuarloLogger::Info("ReviveFlowViewV2 dto is not of type ReviveCommandDTO");
        if (IReviveAboutToLoseScreen* screen = _reviveAboutToLoseScreenViewV2.Get())
            screen->SetLoadingView(false);
        return;
    }
    ReviveFlowView::ReviveReceivedFromServer(std::move(record));
}

void ReviveFlowViewV2::OnReviveAccepted() {
    engine::Forget(OnReviveSuccessfullTask(), "ReviveFlowViewV2.OnReviveSuccessfullTask");
}

engine::Task<void> ReviveFlowViewV2::OnReviveSuccessfullTask() {
    return Run(&ReviveFlowViewV2::SuccessBody, this);
}

engine::Task<void> ReviveFlowViewV2::SuccessBody() {
    // The popup's close waits until the screen's own close has finished.
    if (IReviveAboutToLoseScreen* screen = _reviveAboutToLoseScreenViewV2.Get())
        co_await screen->CloseRequested();
    CloseButtonPressed();
}

void ReviveFlowViewV2::DrawCardRequestPostRevive() {
    QO::C().Haptics().PlayPreset(HapticPresetKind::LightImpact);
}

void ReviveFlowViewV2::SetBadReviveFromServer(const std::string& errorText) {
    ReviveFlowView::SetBadReviveFromServer(errorText);
    if (IReviveAboutToLoseScreen* screen = _reviveAboutToLoseScreenViewV2.Get())
        screen->SetLoadingView(false);
}

engine::Task<void> ReviveFlowViewV2::OnCloseButtonClicked() {
    return Run(&ReviveFlowViewV2::CloseClickedBody, this);
}

engine::Task<void> ReviveFlowViewV2::CloseClickedBody() {
    UnsubscribeV2();
    if (IReviveAboutToLoseScreen* screen = _reviveAboutToLoseScreenViewV2.Get())
        screen->RequestReviveButtonInteractable(false);
    QO::C().Haptics().PlayPreset(HapticPresetKind::MediumImpact);
    auto base = ReviveFlowView::OnCloseButtonClicked();
    co_await base;
}

void ReviveFlowViewV2::Disabled() {
    UnsubscribeV2();
    PopupView::Disabled();
}

// Runs on a close click and again on disable, possibly with no payment made, so both removals must
// tolerate having nothing to remove.
void ReviveFlowViewV2::UnsubscribeV2() {
    StopListeningToRevive();
    DrawCard::OnCardsDrawAnimationStarted().Remove(this,
                                                   &ReviveFlowViewV2::DrawCardRequestPostRevive);
}
