#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "gondel/flow/revive/IReviveAboutToLoseScreen.h"
#include "gondel/flow/revive/ReviveFlowView.h"

// The revive popup whose offer is the about-to-lose screen with its price:
// a payment puts that screen into its loading look until the server's
// answer, and an accepted revive closes the popup after the screen's own
// close (the price's trail). With no such screen in the template the popup
// closes at once where it would wait for it.
class ReviveFlowViewV2 : public ReviveFlowView {
public:
    // Set in the template.
    engine::Ref<IReviveAboutToLoseScreen> _reviveAboutToLoseScreenViewV2;

    // Bound to the about-to-lose screen's request button.
    void PlayerClickedShowGemsReviveFromV2Screen();
    engine::Task<void> TryGemReviveV2();
    // The accepted revive: the screen's close, then the popup's.
    engine::Task<void> OnReviveSuccessfullTask();
    void DrawCardRequestPostRevive();
    engine::Task<void> OnCloseButtonClicked() override;
    // As the base, and the screen's loading look ends.
    void SetBadReviveFromServer(const std::string& errorText) override;

protected:
    void Disabled() override;
    void ReviveReceivedFromServer(std::shared_ptr<DTO> record) override;
    void OnReviveAccepted() override;

private:
    void UnsubscribeV2();
    engine::Task<void> TryGemReviveBody();
    engine::Task<void> SuccessBody();
    engine::Task<void> CloseClickedBody();
};
