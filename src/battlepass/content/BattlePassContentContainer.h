#pragma once

#include <memory>
#include <utility>

#include "engine/assets/Template.h"
#include "platform/contract/QuarloContentContainerBase.h"

// The eleven templates of the battle pass content container, as the asset
// sets them; a template left unset is null.
struct BattlePassContentTemplates {
    using TemplatePtr = std::shared_ptr<engine::Template>;
    TemplatePtr battlePassPopupView;
    TemplatePtr passEndedPopup;
    TemplatePtr activatePopup;
    TemplatePtr purchaseSuccessfulPopup;
    TemplatePtr thankYouPopupRefPopup;
    TemplatePtr completedPopup;
    TemplatePtr rewardsPopup;
    TemplatePtr howToPlayPopup;
    TemplatePtr bonusBankClaimPoup;
    TemplatePtr passEndedRewardsPopup;
    TemplatePtr overlayWrapper;
};

// The battle pass's authored popup templates, fetched by the controller
// through the host's content-container adapter under "BattlePassContentContainer"
// and kept for the life of the process. A template left unset is null.
// Read-only once loaded. Main thread only.
class BattlePassContentContainer : public QuarloContentContainerBase,
                                   private BattlePassContentTemplates {
public:
    static constexpr const char* TypeName = "BattlePassContentContainer";
    using TemplatePtr = BattlePassContentTemplates::TemplatePtr;
    using Templates = BattlePassContentTemplates;

    BattlePassContentContainer() = default;
    explicit BattlePassContentContainer(Templates templates)
        : BattlePassContentTemplates(std::move(templates)) {}

    const TemplatePtr& MainPopup() const { return battlePassPopupView; }
    const TemplatePtr& PassPlanEndedPopup() const { return passEndedPopup; }
    const TemplatePtr& PurchaseActivatePopup() const { return activatePopup; }
    // May be left unset.
    const TemplatePtr& PurchaseSuccessfulPopup() const { return purchaseSuccessfulPopup; }
    const TemplatePtr& ThankYouPopup() const { return thankYouPopupRefPopup; }
    // No flow of the controller opens it.
    const TemplatePtr& CompletedPopup() const { return completedPopup; }
    const TemplatePtr& PostPurchaseRewardsPopup() const { return rewardsPopup; }
    const TemplatePtr& HowToPlayPopup() const { return howToPlayPopup; }
    const TemplatePtr& BonusBankRewardPopup() const { return bonusBankClaimPoup; }
    const TemplatePtr& PassEndedRewardPopup() const { return passEndedRewardsPopup; }
    // The overlay template; its root carries the popup handle's view.
    const TemplatePtr& OverlayWrapperTemplate() const { return overlayWrapper; }

private:
    friend void RegisterBattlePassTypes(engine::Types& types);
};
